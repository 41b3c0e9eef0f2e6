#include "VbConvert.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace velnora {

namespace {

bool isIgnoredByVal(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

double toDouble(const QByteArray &number)
{
    // Read in the C locale: "." whatever the user's locale says. An overflow is an
    // infinity, an underflow 0.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const double value = strtod_l(number.constData(), nullptr, cLocale);
    if (std::isinf(value))
        return value > 0 ? std::numeric_limits<double>::max()
                         : std::numeric_limits<double>::lowest();
    return value;
}

// The longest number at the start of the characters given (blanks already gone when
// the caller wants them ignored). Returns the characters used.
qsizetype scanNumber(QStringView text, QByteArray *number)
{
    number->clear();
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            number->append('-');
        ++i;
    }
    bool digits = false;
    qsizetype digitsStart = number->size();
    while (i < text.size() && isDigit(text[i])) {
        // Leading zeros add nothing but length.
        if (!(number->size() == digitsStart && text[i] == u'0' && i + 1 < text.size() &&
              isDigit(text[i + 1])))
            number->append(char(text[i].unicode()));
        digits = true;
        ++i;
    }
    if (i < text.size() && text[i] == u'.') {
        qsizetype j = i + 1;
        QByteArray fraction(".");
        while (j < text.size() && isDigit(text[j])) {
            fraction.append(char(text[j].unicode()));
            ++j;
        }
        if (fraction.size() > 1) {
            number->append(fraction);
            digits = true;
            i = j;
        } else if (digits) {
            i = j; // "5." is 5
        }
    }
    if (!digits) {
        number->clear();
        return 0;
    }
    if (i < text.size() &&
        (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
            exponent.append(char(text[j].unicode()));
            ++j;
        }
        const qsizetype expDigits = j;
        while (j < text.size() && isDigit(text[j])) {
            exponent.append(char(text[j].unicode()));
            ++j;
        }
        if (j > expDigits) {
            number->append(exponent);
            i = j;
        }
    }
    return i;
}

QStringView trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

// "True" or "False" in any letter case; 1 for true, 0 for false, -1 for neither.
int truthWord(QStringView text)
{
    if (text.compare(u"true", Qt::CaseInsensitive) == 0)
        return 1;
    if (text.compare(u"false", Qt::CaseInsensitive) == 0)
        return 0;
    return -1;
}

} // namespace

double vbVal(const QString &text)
{
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (!isIgnoredByVal(c))
            compact += c;
    }
    QByteArray number;
    if (scanNumber(compact, &number) == 0)
        return 0.0;
    return toDouble(number);
}

qint64 roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; everything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value < -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(std::nearbyint(value)); // the default rounding mode is to nearest even
}

double vbNumber(const QString &text, bool *ok)
{
    const QStringView trimmed = trimmedBlanks(text);
    QByteArray number;
    const qsizetype used = scanNumber(trimmed, &number);
    const bool whole = used > 0 && used == trimmed.size();
    if (ok)
        *ok = whole;
    return whole ? toDouble(number) : 0.0;
}

qint64 vbInteger(const QString &text, bool *ok)
{
    const int word = truthWord(trimmedBlanks(text));
    if (word >= 0) {
        if (ok)
            *ok = true;
        return word ? -1 : 0;
    }
    bool isNumber = false;
    const double value = vbNumber(text, &isNumber);
    if (ok)
        *ok = isNumber;
    return isNumber ? roundHalfEven(value) : 0;
}

bool vbTruth(const QString &text, bool *ok)
{
    const int word = truthWord(trimmedBlanks(text));
    if (word >= 0) {
        if (ok)
            *ok = true;
        return word == 1;
    }
    bool isNumber = false;
    const double value = vbNumber(text, &isNumber);
    if (ok)
        *ok = isNumber;
    return isNumber && value != 0.0;
}

QString vbStr(qint64 value)
{
    return value >= 0 ? QLatin1Char(' ') + QString::number(value) : QString::number(value);
}

QString vbTrim(const QString &text)
{
    return trimmedBlanks(text).toString();
}

} // namespace velnora
