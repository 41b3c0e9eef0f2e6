#pragma once

#include "VersePage.h"

#include <QObject>

#include <functional>

namespace velnora {

class DataControl;
class VbTimer;
class Velnora2;

// The reading pane's renderer of a main window: turns the verse block of the main
// cursor's row, or a page of verses from it on, into the content of `Msg2`, with the
// display settings applied. It also owns the pane's change handler and the caret timer.
class Velnora2Renderer : public QObject
{
    Q_OBJECT

public:
    explicit Velnora2Renderer(Velnora2 *window);

    // Renders the pane afresh. Runs on every move of the main verse cursor and whenever
    // the emphasis or the highlight words change.
    void render();

    // The pane's change handler: runs once for every new content of the pane.
    void paneChanged();

    // Ticks the search dialog's "Highlight Matches" and stores it on, so that the term
    // emphasis shows.
    void turnHighlightMatchesOn();

    // The highlight dialog was confirmed; while set, every render turns "Highlight
    // Matches" on.
    void setHighlightDialogApplied(bool applied) { m_highlightDialogApplied = applied; }
    bool highlightDialogApplied() const { return m_highlightDialogApplied; }

    // Steps supplied by the term emphasis, the search dialog, the voice and the
    // auto-scroll; each is left out while unset.
    struct Hooks
    {
        BlockEmphasis emphasizeBlock;               // capitals and bold on each block
        std::function<void()> highlightPane;        // colour highlight in the pane
        std::function<void()> tickHighlightMatches; // the search dialog's "Highlight Matches"
        std::function<void(const QString &)> speak; // stop, then speak the text
        std::function<void()> rearmAutoScroll;      // the running auto-scroll, timed anew
    };
    Hooks &hooks() { return m_hooks; }

    VbTimer *selStart() const { return m_selStart; }

private:
    QList<StoredVerse> pageVerses(bool multiVerse);
    void footnoteProbe();

    Velnora2 *m_window;
    VbTimer *m_selStart;
    DataControl *m_footnoteProbe;
    Hooks m_hooks;
    bool m_highlightDialogApplied = false;
};

} // namespace velnora
