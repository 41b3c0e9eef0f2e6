#include "PickerText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velnora {

QString PadToSix(const QString &text)
{
    if (text.size() >= 6)
        return text;
    return QString(6 - text.size(), QLatin1Char('0')) + text;
}

QString ColorToHex(qint32 color)
{
    // The number's digits run blue, green, red; the box shows red first.
    const QString digits = PadToSix(QString::number(static_cast<quint32>(color), 16).toUpper());
    return digits.mid(4, 2) + digits.mid(2, 2) + digits.mid(0, 2);
}

namespace {

int hexDigit(QChar c)
{
    const char ch = c.toLatin1();
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

qint32 readHexPair(const QString &pair)
{
    qint32 value = 0;
    for (const QChar c : pair) {
        const int digit = hexDigit(c);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

qint32 HexToColor(const QString &text)
{
    QString digits = text;
    const qsizetype hash = digits.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        digits = digits.mid(hash + 1);
    return readHexPair(digits.mid(0, 2)) + 256 * readHexPair(digits.mid(2, 2)) +
           65536 * readHexPair(digits.mid(4, 2));
}

std::optional<double> boxNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return std::nearbyint(value);
}

QString LimitBoxValue(const QString &text, qint32 maximum, qint32 minimum)
{
    const std::optional<double> value = boxNumber(text);
    if (!value)
        return QString::number(minimum);
    if (*value > maximum)
        return QString::number(maximum);
    if (*value < minimum)
        return QString::number(minimum);
    return text;
}

qint32 boxValue(const QString &text)
{
    const std::optional<double> value = boxNumber(text);
    if (!value)
        return 0;
    constexpr double lowest = std::numeric_limits<qint32>::min();
    constexpr double highest = std::numeric_limits<qint32>::max();
    return static_cast<qint32>(std::clamp(*value, lowest, highest));
}

} // namespace velnora
