#include "DivisionBench.h"

#include "LongDivision.h"
#include "RichTextBox.h"
#include "frmNum19.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <gmp.h>

namespace velnora::bench {

namespace {

constexpr int digitCount = 10'000'000;

// Random digits made a multiple of 19, so that the report carries the whole quotient.
QByteArray multipleOf19()
{
    QRandomGenerator random(19);
    QByteArray digits(digitCount, '0');
    digits[0] = char('1' + random.bounded(9));
    for (int i = 1; i < digitCount; ++i)
        digits[i] = char('0' + random.bounded(10));
    mpz_t n;
    mpz_init_set_str(n, digits.constData(), 10);
    mpz_sub_ui(n, n, mpz_fdiv_ui(n, 19));
    mpz_get_str(digits.data(), 10, n);
    mpz_clear(n);
    return digits;
}

// The floor: one pass over the text, every digit divided into the remainder and its
// quotient digit written after a blank, as the report writes the quotient.
double digitLoop(const QString &text, qsizetype *quotientDigits)
{
    QElapsedTimer clock;
    clock.start();
    QString quotient(2 * text.size(), Qt::Uninitialized);
    QChar *out = quotient.data();
    unsigned remainder = 0;
    for (const QChar c : text) {
        const unsigned digit = unsigned(c.unicode()) - u'0';
        if (digit > 9)
            continue;
        const unsigned x = 10 * remainder + digit;
        const unsigned q = x / 19;
        remainder = x - 19 * q;
        *out++ = u' ';
        *out++ = QChar(char16_t(u'0' + q));
    }
    quotient.truncate(out - quotient.constData());
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    *quotientDigits = quotient.size() / 2 + remainder;
    return ms;
}

} // namespace

BenchRow measureDivision(int repetitions, QString *details)
{
    BenchRow row;
    row.figure = QStringLiteral("Divide by 19, 10 million digits (text to report)");
    row.unit = QStringLiteral("ms");
    row.reference = QStringLiteral("one-pass digit loop in C++, quotient written");
    row.limit = 1000;
    row.maxRatio = 2;

    const QByteArray digits = multipleOf19();
    const QString text = QString::fromLatin1(digits);
    qsizetype used = 0; // read back, so that no work can be left out
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer clock;
        clock.start();
        const DivisionOutcome outcome = divideBy19(text);
        row.samples.append(double(clock.nsecsElapsed()) / 1e6);
        used += outcome.report ? outcome.report->result.size() : 0;

        qsizetype quotientDigits = 0;
        row.refSamples.append(digitLoop(text, &quotientDigits));
        used += quotientDigits;
    }
    if (used == 0)
        row.note = QStringLiteral("no report");

    // The same in the window: the number put into the box, divided, the report shown.
    QList<double> windowSamples;
    for (int i = 0; i < repetitions; ++i) {
        frmNum19 window;
        QElapsedTimer clock;
        clock.start();
        window.setNumber(text);
        window.Command1_Click();
        windowSamples.append(double(clock.nsecsElapsed()) / 1e6);
    }
    *details = QStringLiteral("Divide by 19 in the division window, the number put into its box "
                              "and the report shown (laid out afterwards while the window "
                              "waits): %1 ms")
                   .arg(median(windowSamples), 0, 'f', 0);
    return row;
}

} // namespace velnora::bench
