#pragma once

#include "ServiceSlot.h"

#include <functional>

class QWidget;

namespace velnora {

// The windows of the search and the study tools that the display settings colour at
// once (bodyprocess). Each member gives the one instance the program knows under the
// window's name, created hidden (and so loaded, theme included) when it does not exist
// yet. The search and study windows fill them in their install functions; an empty
// member leaves its window out.
struct ThemedWindows
{
    std::function<QWidget *()> frmBR;       // backup and restore
    std::function<QWidget *()> frmFind;     // the article editor's find and replace
    std::function<QWidget *()> frmGem;      // gematrical value calculator
    std::function<QWidget *()> frmGemHelp;  // its help window
    std::function<QWidget *()> frmNOO;      // number of occurrences
    std::function<QWidget *()> frmNum19;    // long number division (shared instance)
    std::function<QWidget *()> frmPFile;    // write to file or printer
    std::function<QWidget *()> frmSimWords; // word groups
    std::function<QWidget *()> VNArEditor;  // article editor
    std::function<QWidget *()> VNSearch;    // the shared search dialog
    std::function<QWidget *()> VNSearch22;  // the shared results window
    std::function<QWidget *()> VNYNotes;    // notes dialog
};

// The hooks in use: the program's own, or a replacement a test put in place.
inline ThemedWindows &themedWindows()
{
    return replacementOrOwn<ThemedWindows>();
}

} // namespace velnora
