#include "CategorySql.h"

#include "PhraseSearch.h"
#include "SqlText.h"
#include "TermSearch.h"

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
        return &operatorSearchSql;
    case SearchWay::WholeWord:
        return &wholeWordSearchSql;
    case SearchWay::IgnoreSpecial:
        return &ignoreSpecialSearchSql;
    }
    return nullptr;
}

} // namespace velnora
