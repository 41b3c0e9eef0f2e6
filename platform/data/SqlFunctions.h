#pragma once

#include <QString>

struct sqlite3;

namespace velnora {

// Registers on one connection what the system's SQL expects of the engine:
// - the collation NOCASE, replacing SQLite's ASCII-only one: text compared ignoring letter
//   case for every alphabet ("Ä" equals "ä");
// - instr(start, text, search) and instr(start, text, search, compare) beside SQLite's own
//   two-argument instr(text, search).
bool registerSqlFunctions(sqlite3 *db);

// The position rule of the three- and four-argument instr, exposed for tests and callers
// outside SQL. start is 1-based; caseInsensitive is the compare mode 1. Returns 0 when the
// text is empty, when start lies beyond its end, or when search is not found; an empty search
// gives start.
qint64 jetInstr(qint64 start, const QString &text, const QString &search, bool caseInsensitive);

// The comparison of the NOCASE collation.
int compareNoCase(const QString &a, const QString &b);

} // namespace velnora
