#include "frmChro.h"

#include "DataControl.h"
#include "LanguageConnection.h"
#include "NamedWidgets.h"
#include "Recordset.h"
#include "RevelationOrder.h"
#include "TwipScale.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "Velnora2Navigator.h"
#include "WindowRegistry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace velnora {

frmChro::frmChro(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChro"));
    setWindowTitle(QStringLiteral("Chronological Sequence of Revelations"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);
    const double dpi = logicalDpiX();
    auto px = [dpi](double twips) {
        return twipsToPixels(twips, dpi);
    };

    auto *label1 =
        named(new QLabel(QStringLiteral("Chronological Sequence of Revelations"), this), "Label1");
    QFont heading(QStringLiteral("Times New Roman"));
    heading.setPointSizeF(14.25);
    heading.setBold(true);
    label1->setFont(heading);
    label1->setAlignment(Qt::AlignCenter);
    auto *label2 = new QLabel(
        QStringLiteral("Double click from the below Revelation sequence to start the Sura"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    QFont note(QStringLiteral("Arial"));
    note.setPointSizeF(9.75);
    label2->setFont(note);
    label2->setGeometry(px(360), px(600), width() - px(720), px(300));

    for (int i = 0; i < revelationListCount; ++i) {
        auto *list = named(new QListWidget(this), QStringLiteral("rvList(%1)").arg(i));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(list, &QListWidget::itemClicked, this, &frmChro::pick);
        m_lists.append(list);
    }
    fill();

    // Every entry in view: the lists grow to their entries where the fonts in use are
    // larger than the design's.
    int left = px(360);
    int bottom = 0;
    for (int i = 0; i < revelationListCount; ++i) {
        QListWidget *list = m_lists[i];
        const int frame = 2 * list->frameWidth() + 4;
        const int width = std::max(px(1455), list->sizeHintForColumn(0) + frame);
        const int designHeight = px(i == revelationListCount - 1 ? 2430 : 4110);
        const int height = std::max(designHeight, list->count() * list->sizeHintForRow(0) + frame);
        list->setGeometry(left, px(1080), width, height);
        left += width + px(105);
        bottom = std::max(bottom, px(1080) + height);
    }
    setFixedSize(std::max(px(9990), left + px(255)), std::max(px(5610), bottom + px(240)));
    label1->setGeometry(0, px(120), width(), px(420));
}

void frmChro::fill()
{
    QList<QPair<int, int>> pairs;
    DataControl suras;
    connectToLanguage(&suras);
    suras.setRecordSource(QStringLiteral(
        "Select ChOrder, RvOrder from SuraTable where ChOrder between 1 and 114 and RvOrder "
        "between 1 and 114 order by RvOrder"));
    if (suras.refresh()) {
        Recordset *rows = suras.recordset();
        for (bool row = rows->moveFirst(); row && rows->hasCurrentRow(); row = rows->moveNext())
            pairs.append({int(vbVal(rows->text(QStringLiteral("RvOrder")))),
                          int(vbVal(rows->text(QStringLiteral("ChOrder"))))});
    }
    // Without the database's order the chart shows its fixed entries.
    if (pairs.isEmpty())
        pairs = fixedRevelationPairs();
    const QList<QStringList> lists = revelationLists(pairs);
    for (int i = 0; i < revelationListCount; ++i)
        m_lists[i]->addItems(lists[i]);
}

void frmChro::pick(QListWidgetItem *item)
{
    const int sura = item ? suraOfRevelationEntry(item->text()) : 0;
    if (sura == 0)
        return;
    hide();
    for (QListWidget *list : std::as_const(m_lists))
        list->clearSelection();
    Velnora2 *window = currentMainWindow();
    if (!window)
        return;
    focusCurrentMainWindow();
    window->navigator()->selectSuraEntry(sura);
}

void frmChro::keyPressEvent(QKeyEvent *event)
{
    // Esc leaves the chart open, as its other keys do.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace velnora
