#pragma once

#include "BenchTable.h"

#include <QString>

namespace velnora::bench {

// The operator search of a query over every category on the language database of a built
// installation: the category queries run by the search driver on one connection, beside
// the same tables scanned once with SQLite LIKE for the same terms through plain SQLite.
// `details` gives the hits of each category.
BenchRow measureOperatorSearch(const QString &folder, const QString &query, int repetitions,
                               QString *details);

// The comprehensive search of a query in blocks of two verses over the whole book: the
// verse rows read, the blocks found and written into a rich-text pane, beside reading the
// verse blocks once through plain SQLite. `details` gives the blocks found.
BenchRow measureComprehensiveSearch(const QString &folder, const QString &query, int repetitions,
                                    QString *details);

} // namespace velnora::bench
