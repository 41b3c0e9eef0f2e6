#include "FileListBox.h"

#include <QDir>

namespace velnora {

FileListBox::FileListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { Q_EMIT fileChosen(item->text()); });
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { Q_EMIT fileChosen(item->text()); });
}

void FileListBox::setPath(const QString &folder)
{
    m_folder = folder;
    refresh();
}

void FileListBox::refresh()
{
    const QString selected = fileName();
    clear();
    if (m_folder.isEmpty())
        return;
    // Hidden files are listed too: a title the user typed may begin with a dot.
    const QStringList names =
        QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    addItems(names);
    if (!selected.isEmpty()) {
        const QList<QListWidgetItem *> same = findItems(selected, Qt::MatchExactly);
        if (!same.isEmpty())
            setCurrentItem(same.first());
    }
}

QString FileListBox::fileName() const
{
    const QList<QListWidgetItem *> items = selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

QString FileListBox::filePath(const QString &name) const
{
    return QDir(m_folder).filePath(name);
}

} // namespace velnora
