#pragma once

#include "SearchTerms.h"
#include "TermEmphasis.h"

#include <QList>
#include <QObject>
#include <QString>

namespace velnora {

class Velnora2;

// The emphasis the display settings ask for: capitals and bold (opHM0), and the colour
// of the display settings' highlight list (frmHU). A setting that cannot be read as a
// truth value is off for the reading pane and the article editor's "Word", on for the
// panes of the results window (`unreadableOn`).
EmphasisStyle emphasisStyleFromSettings(bool unreadableOn = false);

// The term emphasis of a main window's reading pane: the words of a search shown in the
// window, or those of the highlight dialog, stand out in every block the renderer shows,
// in capitals and bold (setting opHM0) and with a coloured background (frmHU), while
// "Highlight Matches" ("check5" of "Search Config") is on. A phrase, when set, wins
// over the terms.
class Velnora2Emphasis : public QObject
{
    Q_OBJECT

public:
    // The terms a window keeps at most.
    static constexpr int termCapacity = 201;
    // The boxes of the highlight dialog.
    static constexpr int dialogTerms = 36;

    explicit Velnora2Emphasis(Velnora2 *window);

    // A new emphasis from a search query, then a fresh render. A query without operator
    // is one phrase; doubled apostrophes (as the search writes them for SQL) count once.
    void colorMV(const QString &query);
    // No emphasis any more (the pane is not rendered again).
    void OFFson();
    // The terms := the texts of the highlight dialog's boxes, trimmed.
    void changeQSearch();

    // Capitals and bold on a block being rendered (the renderer's block step).
    QString dosomefunc(const QString &rtf) const;
    // One term emphasised on a block as the settings ask.
    QString docolor(const QString &rtf, const QString &term) const;
    // The colour highlight in the pane, after all blocks are in.
    void dosomeh();

    // Menu "H&ighlight": the highlight dialog, filled with the terms in use.
    void mnuAEH();
    // "&Remove All": every colour highlight out of the pane, and the terms emptied.
    void mnuQuit();

    QString highlightPhrase() const { return m_phrase; }
    // The terms in use are 0 to lastTermIndex(); -1 when there is none.
    int lastTermIndex() const { return int(m_terms.size()) - 1; }
    QString highlightTerm(int index) const;
    int highlightOp(int index) const;

private:
    // What stands out now: the phrase, or the terms from the last one down to the first.
    QStringList wordsInUse() const;

    Velnora2 *m_window;
    QString m_phrase;
    QList<SearchTerm> m_terms;
};

} // namespace velnora
