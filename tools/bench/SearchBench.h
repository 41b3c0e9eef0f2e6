#pragma once

#include "BenchTable.h"

#include <QList>
#include <QString>

namespace velnora::bench {

class BenchInstallation;

// The search to measure: the query as typed in the search dialog and its way of
// searching (operators in the query choose the operator search by themselves).
struct SearchBenchQuery
{
    QString query;
    bool wholeWords = false;    // "Match Whole Words/Phrases"
    bool ignoreSpecial = false; // "Ignore Special Characters"
};

// A search over every category of the language database of the installation (whose
// first-use build has run): its category queries beside the same queries through plain
// SQLite with LIKE, every row and column read, and the results window filled and shown
// beside the same visible text set as plain text in its panes. `details` gives the hits per
// category, as the window's grid captions say them.
QList<BenchRow> measureSearch(const BenchInstallation &installation, const SearchBenchQuery &search,
                              int repetitions, QString *details);

// The comprehensive search of a query in blocks of two verses over the whole book: the
// blocks found (the verse rows read and searched), beside reading every verse block once
// through plain SQLite; and the search run by the search dialog into its results window
// (the blocks found, written into the pane with the terms emphasised, the window shown and
// the pane laid out), beside the same visible text set as plain text in the pane.
// `details` gives the blocks found.
QList<BenchRow> measureComprehensiveSearch(const BenchInstallation &installation,
                                           const QString &query, int repetitions, QString *details);

} // namespace velnora::bench
