#pragma once

#include "SearchCategory.h"
#include "SearchRequest.h"

#include <QString>

namespace velnora {

// One test of a category query: "instr(1,<column>,'<text>',<caseFlag>)". The text goes in
// with its apostrophes doubled; instr knows no wildcards, so "%", "_" and "*" match
// themselves. This is the one way query text enters SQL.
QString instrTest(const QString &column, const QString &text, int caseFlag);

// Builds the SQL text of one category for a settled request; an empty text leaves the
// category unqueried.
using CategorySqlBuilder = QString (*)(SearchText text, const SearchRequest &request);

// The builder of a way of searching.
CategorySqlBuilder categorySqlBuilder(SearchWay way);

} // namespace velnora
