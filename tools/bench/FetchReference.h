#pragma once

#include <QStringList>

struct sqlite3;

namespace velnora::bench {

// A category query as plain SQLite runs it: the program's SQL dialect translated, and each
// test of the program's instr() replaced by SQLite's own LIKE (GLOB where letter case
// counts), which finds the same rows in plain ASCII text.
QString plainCategorySql(const QString &categorySql);

// The floor of a search's category queries: each run through plain SQLite on one connection,
// one after another, every column of every row read (text as UTF-16, as the program holds
// it). *rows gets the rows read; false when a query cannot be run.
bool fetchWithPlainSqlite(sqlite3 *db, const QStringList &plainSql, int *rows);

} // namespace velnora::bench
