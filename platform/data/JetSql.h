#pragma once

#include <QString>

namespace velnora {

// The system's SQL texts are written in the dialect of the original engine and are kept as
// they are written (record sources are read back and handed between windows). This turns one
// text into SQLite SQL just before it is prepared. Outside string literals, quoted identifiers
// and bracketed names it rewrites:
//   IsNull(x)    -> (x IS NULL)      (nested parentheses and literals inside x are kept whole)
//   <> Null      -> IS NOT NULL      (also != Null)
//   = Null       -> IS NULL
//   a & b        -> a || b           (text concatenation)
// Letter case of the keywords is ignored. Everything else is passed through unchanged; instr
// with three and four arguments and the case-insensitive text comparison are supplied by the
// connection (Database), not by rewriting.
QString translateJetSql(const QString &sql);

} // namespace velnora
