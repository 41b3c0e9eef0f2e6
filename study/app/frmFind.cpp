#include "frmFind.h"

#include "ColourTheme.h"
#include "DialogService.h"
#include "FindDialogs.h"
#include "FindReplace.h"
#include "RichTextBox.h"
#include "ScopeGuards.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

namespace velnora {

namespace {

// Replace All on the article box: each match is replaced in the format it had.
class BoxTarget : public ReplaceTarget
{
public:
    explicit BoxTarget(RichTextBox *box) : m_box(box) {}

    qsizetype find(const QString &what, qsizetype from, TextFindOptions options) override
    {
        if (!m_box)
            return -1;
        RichTextBox::FindOptions flags;
        if (options.wholeWord)
            flags |= RichTextBox::WholeWord;
        if (options.matchCase)
            flags |= RichTextBox::MatchCase;
        return m_box->find(what, int(from), -1, flags);
    }
    void replace(qsizetype position, qsizetype length, const QString &replacement) override
    {
        if (!m_box)
            return;
        m_box->select(int(position), int(length));
        m_box->textCursor().insertText(replacement);
    }

private:
    QPointer<RichTextBox> m_box;
};

// The replacement goes in as the text typed, never read as RTF.
void replaceSelection(RichTextBox *box, const QString &replacement)
{
    QTextCursor cursor = box->textCursor();
    cursor.insertText(replacement);
    box->setTextCursor(cursor);
}

} // namespace

frmFind::frmFind(QWidget *parent) : QDialog(parent)
{
    const FindDialogForm form = buildFindDialogForm(this, QStringLiteral("frmFind"), true);
    m_cboFind = form.cboFind;
    m_cboReplace = form.cboReplace;
    m_chCase = form.ChCase;
    m_chWord = form.ChWord;
    m_cmdFindNext = form.cmdFindNext;
    m_cmdReplace = form.cmdReplace;
    m_cmdReplaceAll = form.cmdReplaceAll;
    findTextChanged();

    connect(m_cboFind, &QComboBox::editTextChanged, this, &frmFind::findTextChanged);
    connect(m_cmdFindNext, &QPushButton::clicked, this, &frmFind::findNext);
    connect(m_cmdReplace, &QPushButton::clicked, this, &frmFind::replace);
    connect(m_cmdReplaceAll, &QPushButton::clicked, this, &frmFind::replaceAll);
    connect(form.cmdCancel, &QPushButton::clicked, this, &frmFind::cancel);
    connect(form.cmdSelection0, &QPushButton::clicked, this, [this] { getSelectedText(0); });
    connect(form.cmdSelection1, &QPushButton::clicked, this, [this] { getSelectedText(1); });
    backprocess(this);
}

frmFind::~frmFind() = default;

void frmFind::setTarget(RichTextBox *box)
{
    m_target = box;
    if (!box)
        return;
    for (QComboBox *list : {m_cboFind, m_cboReplace})
        matchBackground(list, box);
}

void frmFind::showFor(QWidget *owner)
{
    showOwned(this, owner);
    if (!m_placed) {
        m_placed = true;
        centreOnOwner(this, owner);
    }
}

void frmFind::findTextChanged()
{
    const bool text = !m_cboFind->currentText().trimmed().isEmpty();
    m_cmdFindNext->setEnabled(text);
    m_cmdReplace->setEnabled(text);
    m_cmdReplaceAll->setEnabled(text);
    m_searchStart = 0;
}

void frmFind::getSelectedText(int index)
{
    if (m_target)
        (index == 0 ? m_cboFind : m_cboReplace)->setEditText(m_target->selText());
}

int frmFind::findNextMatch(const QString &text)
{
    const int found =
        findNextInBox(m_target, text, findOptions(m_chWord, m_chCase), &m_searchStart, this);
    m_cmdReplace->setEnabled(found >= 0);
    return found;
}

void frmFind::findNext()
{
    const QString text = m_cboFind->currentText();
    if (!m_target || m_busy || text.trimmed().isEmpty())
        return;
    addHistoryEntry(m_cboFind, text);
    findNextMatch(text);
}

void frmFind::replace()
{
    const QString text = m_cboFind->currentText();
    const QString replacement = m_cboReplace->currentText();
    if (!m_target || m_busy || text.trimmed().isEmpty())
        return;
    const bool matchCase = m_chCase->isChecked();
    if (!isCurrentMatch(m_target->selText(), text, matchCase))
        findNextMatch(text);
    if (m_target && isCurrentMatch(m_target->selText(), text, matchCase)) {
        const int position = m_target->selStart();
        replaceSelection(m_target, replacement);
        // The next search goes on behind the replacement, never inside it.
        m_searchStart = position + int(replacement.size());
    }
    addHistoryEntry(m_cboFind, text);
    addHistoryEntry(m_cboReplace, replacement);
}

void frmFind::replaceAll()
{
    const QString text = m_cboFind->currentText();
    const QString replacement = m_cboReplace->currentText();
    if (!m_target || m_busy || text.trimmed().isEmpty())
        return;
    m_busy = true;
    m_cancelRequested = false;
    addHistoryEntry(m_cboFind, text);
    addHistoryEntry(m_cboReplace, replacement);
    const QPointer<frmFind> self(this);
    ReplaceAllResult result;
    {
        const WaitCursor busy;
        const UpdateSuspender still(m_target->window());
        m_target->setSelStart(0);
        BoxTarget target(m_target);
        // The whole article from its start, whatever a Find Next found before.
        result =
            velnora::replaceAll(target, text, replacement, findOptions(m_chWord, m_chCase), 0, [&] {
                QCoreApplication::processEvents();
                return !self || m_cancelRequested || !m_target;
            });
    }
    if (!self)
        return;
    m_cancelRequested = false;
    m_busy = false;
    m_searchStart = 0;
    if (!m_target)
        return;
    m_target->setSelStart(0);
    if (!result.stopped) {
        m_cmdReplace->setEnabled(false);
        if (result.count == 0)
            dialogs().message(QStringLiteral("Text not found."), QString(),
                              MessageIcon::Information, MessageButtons::Ok, this);
    }
    dialogs().message(replacedCountMessage(result.count), QString(), MessageIcon::Information,
                      MessageButtons::Ok, this);
}

void frmFind::cancel()
{
    if (m_busy) {
        m_cancelRequested = true;
        return;
    }
    unload();
}

void frmFind::saveHistories()
{
    if (m_saved)
        return;
    m_saved = true;
    saveHistory(m_cboFind, FindHistory::List::Find);
    saveHistory(m_cboReplace, FindHistory::List::Replace);
}

void frmFind::unload()
{
    if (m_busy) {
        m_cancelRequested = true;
        return;
    }
    close();
}

void frmFind::closeEvent(QCloseEvent *event)
{
    // Closing under a running Replace All would pull the dialog from under its own loop.
    if (m_busy) {
        m_cancelRequested = true;
        event->ignore();
        return;
    }
    saveHistories();
    event->accept();
    QDialog::closeEvent(event);
}

void frmFind::reject()
{
    // Esc: hidden with its lists, options and search position, nothing stored.
    hide();
}

} // namespace velnora
