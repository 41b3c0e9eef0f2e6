#pragma once

#include "ServiceSlot.h"

#include <QString>

#include <functional>

namespace velnora {

class Velnora2;

// How a main window starts a search. The search dialog supplies both steps when it is
// part of the program; until then the commands only make their window current.
struct MainWindowSearch
{
    // "Search (F2)": a new search dialog, shown modeless with the main window as owner.
    std::function<void(Velnora2 *owner)> openNewDialog;
    // "&Search Selected Word/Phrase": the shared search dialog, preset for the selected
    // text, searches without showing itself.
    std::function<void(Velnora2 *owner, const QString &selectedText)> searchSelectedText;
    // The reading pane after the highlight dialog was applied: ticks "Highlight Matches" of
    // the shared search dialog.
    std::function<void()> tickHighlightMatches;
    // "&Word Group/Alternate Words": the word-group editor, shown modeless with the main
    // window as owner.
    std::function<void(Velnora2 *owner)> openWordGroups;
};

// The hooks in use: the program's own, or a replacement a test put in place.
inline MainWindowSearch &mainWindowSearch()
{
    return replacementOrOwn<MainWindowSearch>();
}

} // namespace velnora
