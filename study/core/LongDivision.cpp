#include "LongDivision.h"

#include "VbConvert.h"

#include <cmath>

namespace velnora {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The divisor known when the program is built, so that the compiler turns the division of
// every step into a multiplication.
template <quint64 N> struct FixedDivisor
{
    quint64 operator()() const { return N; }
};

struct RuntimeDivisor
{
    quint64 value;
    quint64 operator()() const { return value; }
};

// Divides the digits of a text in one pass, every other character passed over, and appends
// each step's entry (a blank and the step's quotient digits) to `quotient`, grown once for the
// whole text. The first digit of the number is the starting remainder, so the first step
// divides the first two digits and may give two; from then on the remainder is below the
// divisor and every step gives one. Returns the remainder; *digitCount gets the digits read.
template <class Divisor>
quint64 divideInto(QStringView text, Divisor divisor, QString &quotient, qint64 *digitCount)
{
    const qsizetype start = quotient.size();
    // Two characters for each digit, one more for the first step's second quotient digit.
    quotient.resize(start + 2 * text.size() + 1);
    QChar *out = quotient.data() + start;
    const QChar *in = text.data();
    const QChar *const end = in + text.size();
    const auto nextDigit = [&](quint64 *digit) {
        while (in < end) {
            const quint64 d = quint64((in++)->unicode()) - u'0';
            if (d <= 9) {
                *digit = d;
                return true;
            }
        }
        return false;
    };
    const auto writeEntry = [&](quint64 q) {
        *out++ = u' ';
        if (q >= 10)
            *out++ = QChar(char16_t(u'0' + q / 10));
        *out++ = QChar(char16_t(u'0' + q % 10));
    };

    quint64 first = 0;
    quint64 second = 0;
    quint64 r = 0;
    qint64 count = 0;
    if (nextDigit(&first)) {
        count = 1;
        if (!nextDigit(&second)) {
            // A single digit is divided in one step, written only when it is not 0.
            const quint64 q = first / divisor();
            r = first % divisor();
            if (q != 0)
                writeEntry(q);
        } else {
            count = 2;
            const quint64 x = 10 * first + second;
            const quint64 q = x / divisor();
            r = x - q * divisor();
            writeEntry(q);
            while (in < end) {
                const quint64 d = quint64((in++)->unicode()) - u'0';
                if (d > 9)
                    continue;
                const quint64 y = 10 * r + d;
                const quint64 step = y / divisor();
                r = y - step * divisor();
                *out++ = u' ';
                *out++ = QChar(char16_t(u'0' + step));
                ++count;
            }
        }
    }
    quotient.truncate(out - quotient.constData());
    *digitCount = count;
    return r;
}

// The report's result line, its quotient written straight after the text before it.
template <class Divisor>
QString resultLine(QStringView text, Divisor divisor, const QString &isMultiple,
                   const QString &notMultiple, qint64 *digitCount)
{
    QString result = isMultiple;
    const quint64 remainder = divideInto(text, divisor, result, digitCount);
    if (remainder != 0)
        return notMultiple + QString::number(remainder);
    result += QLatin1Char(')');
    return result;
}

QString digitLine(qint64 length, qint64 divisor, const QString &typed)
{
    return QStringLiteral("The no. of digits is ") + QString::number(length) +
           (length % divisor != 0
                ? QStringLiteral(" - NOT a multiple of ") + typed + QLatin1Char('.')
                : QStringLiteral(" which is a multiple of ") + typed + QStringLiteral(" (") +
                      typed + QStringLiteral(" x ") + QString::number(length / divisor) +
                      QLatin1Char(')'));
}

DivisionReport reportByEntered(QStringView digits, qint64 divisor, const QString &typed)
{
    qint64 length = 0;
    DivisionReport report;
    report.result = resultLine(digits, RuntimeDivisor{quint64(divisor)},
                               QStringLiteral("This number IS A multiple of ") + typed +
                                   QStringLiteral("\r\n(") + typed + QStringLiteral(" x "),
                               QStringLiteral("This number is NOT A multiple of ") + typed +
                                   QStringLiteral(". The remainder comes to "),
                               &length);
    report.digitLine = digitLine(length, divisor, typed);
    return report;
}

DivisionOutcome refused(const char16_t *message)
{
    return {std::nullopt, QString::fromUtf16(message)};
}

} // namespace

QString digitsOf(QStringView text)
{
    QString digits(text.size(), Qt::Uninitialized);
    QChar *out = digits.data();
    for (QChar c : text) {
        if (isDigit(c))
            *out++ = c;
    }
    digits.truncate(out - digits.constData());
    return digits;
}

std::optional<QString> strictDigitsOf(QStringView text)
{
    QString digits(text.size(), Qt::Uninitialized);
    QChar *out = digits.data();
    for (QChar c : text) {
        if (isDigit(c))
            *out++ = c;
        else if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            return std::nullopt;
    }
    digits.truncate(out - digits.constData());
    return digits;
}

QString inDisplayLines(const QString &text)
{
    if (text.size() <= displayLinesFrom)
        return text;
    QString lines;
    lines.reserve(text.size() + 2 * (text.size() / displayLineLength + 1));
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n' || c == u'\r') {
            lineStart = i + 1;
        } else if (i - lineStart == displayLineLength) {
            lines += QStringLiteral("\r\n");
            lineStart = i;
        }
        lines += c;
    }
    return lines;
}

LongDivision longDivide(QStringView digits, qint64 divisor)
{
    LongDivision d;
    qint64 length = 0;
    d.remainder = qint64(
        divisor == 19 ? divideInto(digits, FixedDivisor<19>{}, d.quotient, &length)
                      : divideInto(digits, RuntimeDivisor{quint64(divisor)}, d.quotient, &length));
    return d;
}

DivisionOutcome divideBy19(const QString &numberText)
{
    if (numberText.isEmpty())
        return {};
    // The digits are read where they stand: a number of millions of digits is not copied.
    qint64 length = 0;
    DivisionReport report;
    report.result = resultLine(
        numberText, FixedDivisor<19>{},
        QStringLiteral("This number IS a multiple of 19 \r\n(19 x "),
        QStringLiteral("This number is NOT a multiple of 19. The remainder comes to "), &length);
    if (length == 0)
        return refused(enterNumberMessage);
    report.digitLine = digitLine(length, 19, QStringLiteral("19"));
    return {report, {}};
}

DivisionOutcome divideByEntered(const QString &numberText, const QString &divisorText)
{
    bool isNumber = false;
    const double divisor = vbNumber(divisorText, &isNumber);
    if (numberText.isEmpty() || !isNumber || roundHalfEven(divisor) == 0)
        return refused(enterNumberMessage);
    const std::optional<QString> digits = strictDigitsOf(numberText);
    if (!digits)
        return refused(onlyDigitsMessage);
    if (digits->isEmpty())
        return refused(enterNumberMessage);
    if (divisor < 1 || divisor > double(maxDivisor) || std::floor(divisor) != divisor)
        return refused(wholeDivisorMessage);
    return {reportByEntered(*digits, qint64(divisor), divisorText), {}};
}

} // namespace velnora
