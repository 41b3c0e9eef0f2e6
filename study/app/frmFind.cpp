#include "frmFind.h"

#include "ColourTheme.h"
#include "DialogService.h"
#include "FindDialogs.h"
#include "FindReplace.h"
#include "RichTextBox.h"
#include "ScopeGuards.h"
#include "WindowPlacement.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace velnora {

namespace {

constexpr qint64 answerEventsEveryMs = 30;

// Replace All on the article box. Its text is read once and every search goes on in that
// copy from behind the last replacement, so the run takes time in proportion to the text;
// the replacements are made in one edit block (one step to undo), and the box lays its text
// out again only when events are answered and at the end. Each match is replaced in the
// format it had.
class BoxTarget : public ReplaceTarget
{
public:
    explicit BoxTarget(RichTextBox *box) : m_box(box), m_cursor(box->document())
    {
        readText();
        QObject::connect(box->document(), &QTextDocument::contentsChange, &m_watch,
                         [this] { m_changedElsewhere = m_changedElsewhere || !m_editing; });
    }
    ~BoxTarget() override { closeEdit(); }

    qsizetype find(const QString &what, qsizetype from, TextFindOptions options) override
    {
        if (!m_box)
            return -1;
        const qsizetype start = from - m_shift;
        qsizetype found = -1;
        // Right behind a replacement a whole word is bounded by the replacement's last
        // character, which the copy does not hold.
        if (m_replaced && options.wholeWord && start >= 0) {
            const QString probe = m_before + m_text.mid(start, what.size() + 1);
            if (findInText(probe, what, 1, 1 + what.size(), options) == 1)
                return from;
            found = findInText(m_text, what, start + 1, -1, options);
        } else {
            found = findInText(m_text, what, start, -1, options);
        }
        return found < 0 ? -1 : found + m_shift;
    }

    void replace(qsizetype position, qsizetype length, const QString &replacement) override
    {
        if (!m_box)
            return;
        const qsizetype start = position - m_shift;
        const QChar before = m_replaced && start == m_edge ? m_before
                             : start > 0                   ? m_text.at(start - 1)
                                                           : QChar(u' ');
        const qsizetype from = documentOffset(start) + m_documentShift;
        const qsizetype to = documentOffset(start + length) + m_documentShift;
        if (!m_editing) {
            m_editing = true;
            if (m_joined)
                m_cursor.joinPreviousEditBlock();
            else
                m_cursor.beginEditBlock();
            m_joined = true;
        }
        m_cursor.setPosition(int(from));
        m_cursor.setPosition(int(to), QTextCursor::KeepAnchor);
        m_cursor.insertText(replacement);
        m_documentShift += m_cursor.position() - to;
        m_shift += replacement.size() - length;
        m_edge = start + length;
        m_before = replacement.isEmpty() ? before : replacement.back();
        m_replaced = true;
    }

    // Ends the edit block for the events to come; an edit made meanwhile by other hands
    // makes the next search read the text afresh.
    void answerEvents()
    {
        closeEdit();
        QCoreApplication::processEvents();
        if (m_changedElsewhere && m_box)
            readText();
    }

private:
    void closeEdit()
    {
        if (m_editing)
            m_cursor.endEditBlock();
        m_editing = false;
    }

    void readText()
    {
        m_text = m_box->text();
        m_shift = m_documentShift = 0;
        m_scanned = m_breaks = 0;
        m_replaced = m_changedElsewhere = false;
        // What follows an edit made elsewhere is a step of its own to undo.
        m_joined = false;
    }

    // A text position in the copy as a document position there: a paragraph or line break
    // is CR LF in the text and one character in the document. Asked in rising order.
    qsizetype documentOffset(qsizetype textPosition)
    {
        for (; m_scanned < textPosition; ++m_scanned) {
            if (m_text.at(m_scanned) == u'\n' && m_scanned > 0 && m_text.at(m_scanned - 1) == u'\r')
                ++m_breaks;
        }
        return textPosition - m_breaks;
    }

    QPointer<RichTextBox> m_box;
    QTextCursor m_cursor;
    QObject m_watch;
    QString m_text;        // the box's text when it was read
    qsizetype m_shift = 0; // text position now minus position in the copy, behind m_edge
    qsizetype m_documentShift = 0;
    qsizetype m_scanned = 0; // documentOffset has counted the breaks before this position
    qsizetype m_breaks = 0;
    qsizetype m_edge = 0; // the copy's position right behind the last replacement
    QChar m_before;       // the character before m_edge in the box now
    bool m_replaced = false;
    bool m_editing = false;
    bool m_joined = false;
    bool m_changedElsewhere = false;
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
    centreOnOwner(this, owner);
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
        QElapsedTimer answered;
        answered.start();
        // The whole article from its start, whatever a Find Next found before. Events are
        // answered (Cancel among them) often enough to feel at once, not at every match.
        result =
            velnora::replaceAll(target, text, replacement, findOptions(m_chWord, m_chCase), 0, [&] {
                if (answered.elapsed() >= answerEventsEveryMs) {
                    target.answerEvents();
                    answered.start();
                }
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
