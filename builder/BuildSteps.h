#pragma once

#include <QString>
#include <QStringList>

namespace velnora {

class BuildProgress;
class Database;
struct TableCopy;

// The steps of the first-use build on an open English.ttb. Each runs in one
// transaction, so a build that is killed leaves each table either as it was or
// rebuilt. A step that cannot run at all (a table that cannot be read or written)
// changes nothing, returns false with the reason in *error, and the build goes on
// with the next step; single rows that cannot be written are skipped and still counted.

// Clears the copy's target and appends one row per source row; advances the progress
// once per source row. A column missing from the source or the target is not set in any
// row (the target's default stands there) and is named in *skippedColumns.
bool copyTable(Database &db, const TableCopy &copy, BuildProgress &progress,
               QStringList *skippedColumns, QString *error);

// The fixed texts of verse 50:1 in Q and Q1 and of verse 114:6 in Q1 (its row is added
// when missing).
bool writeFixedVerseTexts(Database &db, QString *error);

} // namespace velnora
