#include "Velnora2Emphasis.h"

#include "DisplayValues.h"
#include "ModHighlight.h"
#include "ReaderSettings.h"
#include "RichTextBox.h"
#include "TermEmphasis.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "Velnora2Renderer.h"
#include "WindowRegistry.h"
#include "frmAEH.h"

#include <QAction>
#include <QMenu>

namespace velnora {

namespace {

// "Highlight Matches" of the search: only a value that reads as the number 1 is on.
bool highlightMatchesOn()
{
    bool ok = false;
    const double value = vbNumber(readerSetting(ReaderKey::highlightMatches), &ok);
    return ok && value == 1;
}

// A setting that cannot be read as a truth value turns its emphasis on or off as the
// caller says.
bool settingOn(ReaderKey key, bool unreadableOn = false)
{
    bool readable = false;
    const bool on = vbTruth(readerSetting(key), &readable);
    return readable ? on : unreadableOn;
}

ColorValue highlightColor()
{
    return displayValues().highlightColor;
}

} // namespace

EmphasisStyle emphasisStyleFromSettings(bool unreadableOn)
{
    EmphasisStyle style;
    style.capitalsBold = settingOn(ReaderKey::opHM0, unreadableOn);
    if (settingOn(ReaderKey::frmHU, unreadableOn))
        style.highlight = highlightColor();
    return style;
}

Velnora2Emphasis::Velnora2Emphasis(Velnora2 *window) : QObject(window), m_window(window), m_terms(1)
{
    Velnora2Renderer::Hooks &hooks = window->renderer()->hooks();
    hooks.emphasizeBlock = [this](const QString &rtf) {
        return dosomefunc(rtf);
    };
    hooks.highlightPane = [this] {
        dosomeh();
    };
    if (QAction *remove = window->popupMenu()->findChild<QAction *>(QStringLiteral("mnuRCH")))
        connect(remove, &QAction::triggered, window, &Velnora2::mnuQuit);
}

void Velnora2Emphasis::colorMV(const QString &query)
{
    // The search hands over its query as it goes into SQL text.
    QString text = query;
    text.replace(QStringLiteral("''"), QStringLiteral("'"));
    if (!hasSearchOperator(text)) {
        m_phrase = vbTrim(text);
    } else {
        m_phrase.clear();
        m_terms = splitSearchTerms(text, termCapacity);
    }
    m_window->renderer()->render();
}

void Velnora2Emphasis::OFFson()
{
    m_phrase.clear();
    m_terms.clear();
}

void Velnora2Emphasis::changeQSearch()
{
    const QStringList boxes = singleWindow<frmAEH>()->terms();
    m_terms.clear();
    for (int i = 0; i < dialogTerms; ++i)
        m_terms.append({vbTrim(boxes.value(i)), SearchTerm::None});
    m_phrase.clear();
}

QString Velnora2Emphasis::highlightTerm(int index) const
{
    return index >= 0 && index < m_terms.size() ? m_terms[index].text : QString();
}

int Velnora2Emphasis::highlightOp(int index) const
{
    return index >= 0 && index < m_terms.size() ? m_terms[index].op : SearchTerm::None;
}

QStringList Velnora2Emphasis::wordsInUse() const
{
    if (!m_phrase.isEmpty())
        return {m_phrase};
    QStringList words;
    for (qsizetype i = m_terms.size() - 1; i >= 0; --i) {
        if (!m_terms[i].text.isEmpty())
            words.append(m_terms[i].text);
    }
    return words;
}

QString Velnora2Emphasis::dosomefunc(const QString &rtf) const
{
    const QStringList words = wordsInUse();
    if (words.isEmpty() || !highlightMatchesOn())
        return rtf;
    const EmphasisStyle style = emphasisStyleFromSettings();
    if (!style.capitalsBold)
        return rtf;
    return emphasizeTermsInRtf(rtf, words, style);
}

QString Velnora2Emphasis::docolor(const QString &rtf, const QString &term) const
{
    return emphasizeTermInRtf(rtf, term, emphasisStyleFromSettings());
}

void Velnora2Emphasis::dosomeh()
{
    const QStringList words = wordsInUse();
    if (words.isEmpty() || !highlightMatchesOn() || !settingOn(ReaderKey::frmHU))
        return;
    QStringList lower;
    for (const QString &word : words)
        lower.append(word.toLower());
    HighlightWords(m_window, m_window->Msg2(), lower, highlightColor());
}

void Velnora2Emphasis::mnuAEH()
{
    setCurrentMainWindow(m_window);
    frmAEH *dialog = singleWindow<frmAEH>();
    QStringList terms;
    for (const SearchTerm &term : m_terms)
        terms.append(term.text);
    dialog->setTerms(terms);
    showOwned(dialog, currentMainWindow());
    const Qt::WindowStates state = m_window->windowState();
    if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        dialog->move(m_window->pos());
}

void Velnora2Emphasis::mnuQuit()
{
    RemoveHighlight(m_window, m_window->Msg2());
    for (SearchTerm &term : m_terms)
        term.text.clear();
}

// The main window's procedures of the term emphasis, for the search and the highlight
// dialog.

void Velnora2::colorMV(const QString &query)
{
    m_emphasis->colorMV(query);
}

void Velnora2::OFFson()
{
    m_emphasis->OFFson();
}

void Velnora2::changeQSearch()
{
    m_emphasis->changeQSearch();
}

void Velnora2::setfrmAEHon()
{
    m_renderer->setHighlightDialogApplied(true);
}

void Velnora2::resetfrmAEHon()
{
    m_renderer->setHighlightDialogApplied(false);
}

void Velnora2::mnuQuit()
{
    m_emphasis->mnuQuit();
}

} // namespace velnora
