#include "WordOccurrences.h"

#include "SqlText.h"
#include "VbConvert.h"

#include <QStringList>

namespace velnora {

namespace {

constexpr int lastSura = 114;

std::optional<int> suraNumber(const QString &text)
{
    const QString trimmed = vbTrim(text);
    if (trimmed.isEmpty() || trimmed.size() > 3)
        return std::nullopt;
    for (QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int n = trimmed.toInt();
    if (n < 1 || n > lastSura)
        return std::nullopt;
    return n;
}

} // namespace

qint64 CountCharacters(QStringView theString, QStringView charactersToCheckFor)
{
    if (charactersToCheckFor.isEmpty())
        return 0;
    qint64 count = 0;
    for (qsizetype at = theString.indexOf(charactersToCheckFor); at >= 0;
         at = theString.indexOf(charactersToCheckFor, at + 1))
        ++count;
    return count;
}

std::optional<QString> suraRangeCondition(const QString &first, const QString &last)
{
    const std::optional<int> from = suraNumber(first);
    const std::optional<int> to = suraNumber(last);
    if (!from || !to)
        return std::nullopt;
    return QStringLiteral("sura>=") + sqlNumber(*from) + QStringLiteral(" and sura<=") +
           sqlNumber(*to);
}

std::optional<QString> suraListCondition(const QString &list)
{
    QStringList terms;
    for (const QString &item : list.split(u',')) {
        const std::optional<int> n = suraNumber(item);
        if (!n)
            return std::nullopt;
        terms.append(QStringLiteral("sura=") + sqlNumber(*n));
    }
    return terms.join(QStringLiteral(" or "));
}

QString occurrenceQuery(const QString &searchText, bool wholeWord, const QString &scope)
{
    const QString table = wholeWord ? QStringLiteral("Q1") : QStringLiteral("Q");
    const QString searched = wholeWord ? countedText(searchText, true) : vbTrim(searchText);
    QString query = QStringLiteral("Select * from ") + table + QStringLiteral(" where Words <> ''");
    if (!scope.isEmpty())
        query += QStringLiteral(" and (") + scope + QLatin1Char(')');
    return query + QStringLiteral(" and instr(1, Words, ") + sqlLiteral(searched) +
           QStringLiteral(", 1) > 0 order by sura, verse");
}

QString countedText(const QString &searchText, bool wholeWord)
{
    return wholeWord ? QLatin1Char(' ') + searchText + QLatin1Char(' ') : searchText;
}

QString occurrenceReport(const QString &searchText, qint64 count)
{
    return QStringLiteral("Word=") + searchText + QStringLiteral("\r\nCount=") + vbStr(count);
}

} // namespace velnora
