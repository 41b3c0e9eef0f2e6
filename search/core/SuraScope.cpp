#include "SuraScope.h"

namespace velnora {

namespace {

QString rangeMessage()
{
    return QStringLiteral("Please enter the first and the last sura of the range as numbers "
                          "from 1 to 114.");
}

QString listMessage()
{
    return QStringLiteral("Please enter the suras as numbers from 1 to 114, separated by "
                          "commas.");
}

QString withoutBlanks(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (!c.isSpace())
            out += c;
    }
    return out;
}

// A sura number: digits only, 1 to 114.
std::optional<int> suraNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int n = text.toInt();
    if (n < SuraScope::firstSura || n > SuraScope::lastSura)
        return std::nullopt;
    return n;
}

std::optional<SuraScope> refuse(const QString &text, QString *message)
{
    if (message)
        *message = text;
    return std::nullopt;
}

QString digitsOf(const QString &text, bool keepCommas)
{
    QString out;
    for (const QChar c : text) {
        if ((c >= u'0' && c <= u'9') || (keepCommas && c == u','))
            out += c;
    }
    return out;
}

} // namespace

std::optional<SuraScope> parseSuraScope(ScopeOption option, const QString &text1,
                                        const QString &text2, const QString &text3,
                                        QString *message)
{
    SuraScope scope;
    switch (option) {
    case ScopeOption::AllSuras:
        return scope;
    case ScopeOption::RangeOfSuras: {
        const QString from = withoutBlanks(text1);
        const QString to = withoutBlanks(text2);
        if (from.isEmpty() && to.isEmpty())
            return scope;
        const std::optional<int> first = from.isEmpty() ? SuraScope::firstSura : suraNumber(from);
        const std::optional<int> last = to.isEmpty() ? SuraScope::lastSura : suraNumber(to);
        if (!first || !last || *first > *last)
            return refuse(rangeMessage(), message);
        scope.option = ScopeOption::RangeOfSuras;
        scope.first = *first;
        scope.last = *last;
        return scope;
    }
    case ScopeOption::SpecifiedSuras: {
        const QStringList items = withoutBlanks(text3).split(QLatin1Char(','));
        for (const QString &item : items) {
            if (item.isEmpty())
                continue;
            const std::optional<int> sura = suraNumber(item);
            if (!sura)
                return refuse(listMessage(), message);
            scope.suras.append(*sura);
        }
        if (!scope.suras.isEmpty())
            scope.option = ScopeOption::SpecifiedSuras;
        return scope;
    }
    }
    return scope;
}

QString scopeOn(const SuraScope &scope, const QString &column)
{
    switch (scope.option) {
    case ScopeOption::AllSuras:
        return {};
    case ScopeOption::RangeOfSuras:
        return QStringLiteral(" and %1 >= %2 and %1 <= %3")
            .arg(column)
            .arg(scope.first)
            .arg(scope.last);
    case ScopeOption::SpecifiedSuras: {
        QString text = QStringLiteral("and (%1 =%2").arg(column).arg(scope.suras.value(0));
        for (qsizetype n = 1; n < scope.suras.size(); ++n)
            text += QStringLiteral(" or %1=%2").arg(column).arg(scope.suras.at(n));
        return text + QLatin1Char(')');
    }
    }
    return {};
}

QString qualifiedScope(const SuraScope &scope)
{
    return scopeOn(scope, QStringLiteral("Lumtex.sura"));
}

QString bareScope(const SuraScope &scope)
{
    return scopeOn(scope, QStringLiteral("sura"));
}

QString rangeClauseText(const QString &text1, const QString &text2)
{
    return QStringLiteral(" and Lumtex.sura >= ") + digitsOf(text1, false) +
           QStringLiteral(" and Lumtex.sura <= ") + digitsOf(text2, false);
}

QString listClauseText(const QString &text3)
{
    return QStringLiteral("and (Lumtex.sura =") +
           digitsOf(text3, true).replace(QLatin1Char(','), QStringLiteral(" or Lumtex.sura=")) +
           QLatin1Char(')');
}

} // namespace velnora
