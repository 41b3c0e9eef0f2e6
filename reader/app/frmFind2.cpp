#include "frmFind2.h"

#include "ColourTheme.h"
#include "DialogService.h"
#include "FindHistory.h"
#include "RichTextBox.h"
#include "ScopeGuards.h"
#include "TwipScale.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velnora {

namespace {

QStringList entries(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

void addEntry(QComboBox *list, const QString &text)
{
    if (!FindHistory::holds(entries(list), text))
        list->addItem(text);
}

} // namespace

frmFind2::frmFind2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFind2"));
    setWindowTitle(QStringLiteral("Find and Replace"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    const double dpi = logicalDpiX();
    auto place = [dpi](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(twipsToPixels(left, dpi), twipsToPixels(top, dpi), twipsToPixels(width, dpi),
                       twipsToPixels(height, dpi));
    };
    setFixedSize(twipsToPixels(4515, dpi), twipsToPixels(2325, dpi));

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    place(frame, 120, 0, 2895, 2250);
    auto *label1 = new QLabel(QStringLiteral("Find..."), frame);
    label1->setObjectName(QStringLiteral("Label1"));
    place(label1, 240, 200, 2415, 255);
    m_cboFind = new QComboBox(frame);
    m_cboFind->setObjectName(QStringLiteral("cboFind"));
    m_cboFind->setEditable(true);
    m_cboFind->setInsertPolicy(QComboBox::NoInsert);
    place(m_cboFind, 120, 480, 2415, 315);
    label1->setBuddy(m_cboFind);
    auto *selection = new QPushButton(QStringLiteral("."), frame);
    selection->setObjectName(QStringLiteral("cmdSelection0"));
    selection->setToolTip(QStringLiteral("Get selected text"));
    selection->setAutoDefault(false);
    place(selection, 2560, 480, 255, 315);
    m_chCase = new QCheckBox(QStringLiteral("Match Case"), frame);
    m_chCase->setObjectName(QStringLiteral("ChCase"));
    place(m_chCase, 240, 1440, 2415, 255);
    m_chWord = new QCheckBox(QStringLiteral("Whole word"), frame);
    m_chWord->setObjectName(QStringLiteral("ChWord"));
    place(m_chWord, 240, 1800, 2415, 255);

    // The replace history is kept in a list that this dialog never shows.
    m_cboReplace = new QComboBox(this);
    m_cboReplace->setObjectName(QStringLiteral("cboReplace"));
    m_cboReplace->setEditable(true);
    m_cboReplace->hide();

    m_cmdFindNext = new QPushButton(QStringLiteral("Find Next"), this);
    m_cmdFindNext->setObjectName(QStringLiteral("cmdFindNext"));
    m_cmdFindNext->setDefault(true);
    place(m_cmdFindNext, 3120, 120, 1275, 375);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    place(cancel, 3120, 600, 1275, 375);

    for (const QString &text : FindHistory::load(FindHistory::List::Find))
        addEntry(m_cboFind, text);
    for (const QString &text : FindHistory::load(FindHistory::List::Replace))
        addEntry(m_cboReplace, text);
    m_cboFind->setEditText(QString());
    m_cboReplace->setEditText(QString());
    m_cmdFindNext->setEnabled(false);

    connect(m_cboFind, &QComboBox::editTextChanged, this, &frmFind2::findTextChanged);
    connect(m_cmdFindNext, &QPushButton::clicked, this, &frmFind2::findNext);
    connect(selection, &QPushButton::clicked, this, &frmFind2::getSelectedText);
    connect(cancel, &QPushButton::clicked, this, &frmFind2::unload);
    backprocess(this);
}

frmFind2::~frmFind2() = default;

void frmFind2::setTarget(RichTextBox *box)
{
    m_target = box;
    if (!box)
        return;
    const QColor background = box->palette().color(QPalette::Base);
    for (QComboBox *list : {m_cboFind, m_cboReplace}) {
        QPalette p = list->palette();
        p.setColor(QPalette::Base, background);
        list->setPalette(p);
    }
}

void frmFind2::findTextChanged()
{
    m_cmdFindNext->setEnabled(!m_cboFind->currentText().trimmed().isEmpty());
    m_searchStart = 0;
}

void frmFind2::getSelectedText()
{
    if (m_target)
        m_cboFind->setEditText(m_target->selText());
}

void frmFind2::findNext()
{
    const QString text = m_cboFind->currentText();
    if (!m_target || text.trimmed().isEmpty())
        return;
    RichTextBox::FindOptions options;
    if (m_chWord->isChecked())
        options |= RichTextBox::WholeWord;
    if (m_chCase->isChecked())
        options |= RichTextBox::MatchCase;
    {
        // Adding the first entry would select it and count as an edit of the find text.
        const QSignalBlocker quiet(m_cboFind);
        addEntry(m_cboFind, text);
        m_cboFind->setEditText(text);
    }

    int found = -1;
    {
        const UpdateSuspender still(m_target->window());
        found = m_target->find(text, m_searchStart, -1, options);
    }
    if (found < 0) {
        m_searchStart = 0;
        dialogs().message(QStringLiteral("End of search reached."), QString(),
                          MessageIcon::Information, MessageButtons::Ok, this);
        return;
    }
    m_searchStart = found + int(text.size());
    m_target->setFocus();
}

void frmFind2::saveHistories()
{
    if (m_saved)
        return;
    m_saved = true;
    FindHistory::save(FindHistory::List::Find, entries(m_cboFind));
    FindHistory::save(FindHistory::List::Replace, entries(m_cboReplace));
}

void frmFind2::unload()
{
    close();
}

void frmFind2::closeEvent(QCloseEvent *event)
{
    saveHistories();
    event->accept();
    QDialog::closeEvent(event);
}

void frmFind2::reject()
{
    // Esc: hidden with its lists, options and search start, nothing stored.
    hide();
}

} // namespace velnora
