#include "CategorySql.h"

#include "PhraseSearch.h"
#include "SqlText.h"

namespace velnora {

QString instrTest(const QString &column, const QString &text, int caseFlag)
{
    return QStringLiteral("instr(1,") + column + QStringLiteral(",'") + sqlQuote(text) +
           QStringLiteral("',") + sqlNumber(caseFlag) + QLatin1Char(')');
}

CategorySqlBuilder categorySqlBuilder(SearchWay way)
{
    switch (way) {
    case SearchWay::Phrase:
        return &phraseSearchSql;
    case SearchWay::Operator:
    case SearchWay::WholeWord:
    case SearchWay::IgnoreSpecial:
        return nullptr;
    }
    return nullptr;
}

} // namespace velnora
