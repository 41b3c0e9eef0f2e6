#include "SqlText.h"

namespace velnora {

QString sqlQuote(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return quoted;
}

QString sqlLiteral(const QString &text)
{
    return QLatin1Char('\'') + sqlQuote(text) + QLatin1Char('\'');
}

QString sqlNumber(qint64 value)
{
    return QString::number(value);
}

QString sqlDecimal(double value)
{
    // QString::number never uses the locale, so the decimal point is always ".".
    return QString::number(value, 'g', 17);
}

QString sqlIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace velnora
