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

template <class Divisor> LongDivision divide(QStringView digits, Divisor divisor)
{
    LongDivision d;
    const qsizetype n = digits.size();
    auto digit = [&](qsizetype i) {
        return quint64(digits[i].unicode() - u'0');
    };
    if (n == 0)
        return d;
    if (n == 1) {
        const quint64 q = digit(0) / divisor();
        d.remainder = qint64(digit(0) % divisor());
        if (q != 0)
            d.quotient = vbStr(qint64(q));
        return d;
    }
    // The first step starts from the first digit as it stands, so its quotient may have two
    // digits; from then on the remainder is below the divisor and every step gives one.
    quint64 x = 10 * digit(0) + digit(1);
    const QString first = vbStr(qint64(x / divisor()));
    quint64 r = x % divisor();
    d.quotient.resize(first.size() + 2 * (n - 2));
    QChar *out = d.quotient.data();
    for (QChar c : first)
        *out++ = c;
    for (qsizetype i = 2; i < n; ++i) {
        x = 10 * r + digit(i);
        const quint64 q = x / divisor();
        r = x - q * divisor();
        *out++ = u' ';
        *out++ = QChar(char16_t(u'0' + q));
    }
    d.remainder = qint64(r);
    return d;
}

DivisionReport reportBy19(QStringView digits)
{
    const LongDivision d = longDivide(digits, 19);
    const qint64 length = digits.size();
    DivisionReport report;
    report.result =
        d.remainder == 0
            ? QStringLiteral("This number IS a multiple of 19 \r\n(19 x ") + d.quotient +
                  QLatin1Char(')')
            : QStringLiteral("This number is NOT a multiple of 19. The remainder comes to ") +
                  QString::number(d.remainder);
    report.digitLine = QStringLiteral("The no. of digits is ") + QString::number(length) +
                       (length % 19 != 0 ? QStringLiteral(" - NOT a multiple of 19.")
                                         : QStringLiteral(" which is a multiple of 19 (19 x ") +
                                               QString::number(length / 19) + QLatin1Char(')'));
    return report;
}

DivisionReport reportByEntered(QStringView digits, qint64 divisor, const QString &typed)
{
    const LongDivision d = longDivide(digits, divisor);
    const qint64 length = digits.size();
    DivisionReport report;
    report.result =
        d.remainder == 0
            ? QStringLiteral("This number IS A multiple of ") + typed + QStringLiteral("\r\n(") +
                  typed + QStringLiteral(" x ") + d.quotient + QLatin1Char(')')
            : QStringLiteral("This number is NOT A multiple of ") + typed +
                  QStringLiteral(". The remainder comes to ") + QString::number(d.remainder);
    report.digitLine =
        QStringLiteral("The no. of digits is ") + QString::number(length) +
        (length % divisor != 0
             ? QStringLiteral(" - NOT a multiple of ") + typed + QLatin1Char('.')
             : QStringLiteral(" which is a multiple of ") + typed + QStringLiteral(" (") + typed +
                   QStringLiteral(" x ") + QString::number(length / divisor) + QLatin1Char(')'));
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
    if (divisor == 19)
        return divide(digits, FixedDivisor<19>{});
    return divide(digits, RuntimeDivisor{quint64(divisor)});
}

DivisionOutcome divideBy19(const QString &numberText)
{
    if (numberText.isEmpty())
        return {};
    const QString digits = digitsOf(numberText);
    if (digits.isEmpty())
        return refused(enterNumberMessage);
    return {reportBy19(digits), {}};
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
