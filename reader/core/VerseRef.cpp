#include "VerseRef.h"

#include <limits>

namespace velnora {

QString suraVerseText(const VerseRef &ref)
{
    return QString::number(ref.sura) + QLatin1Char(':') + QString::number(ref.verse);
}

int digitsValue(QStringView text)
{
    constexpr int maximum = std::numeric_limits<int>::max();
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            continue;
        const int digit = c.unicode() - u'0';
        if (value > (maximum - digit) / 10)
            return maximum;
        value = value * 10 + digit;
    }
    return value;
}

VerseRef parseSuraVerseText(const QString &text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return VerseRef{digitsValue(text), 0};
    return VerseRef{digitsValue(QStringView(text).left(colon)),
                    digitsValue(QStringView(text).mid(colon + 1))};
}

QString verseTag(const VerseRef &ref)
{
    return QLatin1Char('[') + suraVerseText(ref) + QLatin1String("] ");
}

} // namespace velnora
