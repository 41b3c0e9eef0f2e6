#pragma once

#include "BenchTable.h"
#include "SearchForm.h"

#include <QList>

namespace velnora::bench {

class BenchInstallation;

// A search as the search dialog runs it for the controls of the form, through its guards
// and its planning, on the language database of the installation (whose first-use build
// has run) with its word groups.
//
// A search of single verses: its category queries beside the same queries through plain
// SQLite with LIKE, every row and column read, and the results window filled and shown beside the
// same visible text set as plain text in its panes. `details` gives the hits of each
// category searched, as the window's grid captions say them.
//
// The comprehensive search: the sets of continuous verses found (the verse rows read and
// searched), beside reading every verse block once through plain SQLite; and the search
// run by the search dialog into its results window (the sets found, written into the pane
// with the terms emphasised, the window shown and the pane laid out), beside the same
// visible text set as plain text in the pane. `details` gives the sets found.
//
// A search the dialog refuses runs nothing: its rows and `details` give the dialog's
// message.
QList<BenchRow> measureSearch(const BenchInstallation &installation, const SearchForm &form,
                              int repetitions, QString *details);

} // namespace velnora::bench
