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
// first-use build has run): its category queries beside a scan of the same columns with
// SQLite's LIKE through plain SQLite, and the results window filled and shown beside the
// same visible text set as plain text in its panes. `details` gives the hits per
// category, as the window's grid captions say them.
QList<BenchRow> measureSearch(const BenchInstallation &installation, const SearchBenchQuery &search,
                              int repetitions, QString *details);

} // namespace velnora::bench
