#pragma once

#include <QString>

namespace velnora {

struct SearchOutcome;
class VNSearch;
class VNSearch22;
class Velnora2;

// The program-wide search dialog that is never shown: created and loaded from the
// settings at its first use, it searches a selection and holds the categories of the
// last search and "Highlight Matches" for the other windows.
VNSearch *sharedSearchDialog();

// "Search (F2)": a new search dialog, loaded from the settings and shown modeless with
// the main window as owner, at the main window's top-left corner while that window is in
// its normal state. It is released once its search is over and its results windows are
// closed.
VNSearch *openSearchDialog(Velnora2 *owner);

// "&Search Selected Word/Phrase": the shared dialog, preset for the text, searches it.
void searchSelectedText(const QString &text);

// A search shown apart: a new results window with the search's hits, filled, shown owned
// by the current main window and placed by the dialog that ran the search (the main
// window's cascade offsets plus half the shared dialog's position; the main window's
// top-left corner while that window is in its normal state), its caption naming the
// query.
VNSearch22 *openResultsWindow(const VNSearch *dialog, const SearchOutcome &outcome);
// Shows and places a results window so, with its caption naming the query.
void showResultsWindow(const VNSearch *dialog, VNSearch22 *window, const SearchOutcome &outcome);

// Fills the main window's search hooks with the search windows. The program and the tests
// call it once before the first main window opens.
void installSearchWindows();

} // namespace velnora
