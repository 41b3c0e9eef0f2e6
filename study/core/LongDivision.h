#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace velnora {

// Division of a number of any length, digit by digit, as the long-number division window
// reports it.

// The digits of a text in order; every other character is left out ("1,9" gives "19").
QString digitsOf(QStringView text);

// The number of a text that may hold digits, blanks, tabs and line breaks only; nothing
// when any other character stands in it.
std::optional<QString> strictDigitsOf(QStringView text);

struct LongDivision
{
    // One entry per step, each a blank and the step's quotient digit(s). The first digit of
    // the number is the starting remainder, so a number of L > 1 digits gives L - 1 entries,
    // leading zeros included; a single digit is divided in one step whose entry is left out
    // when it is 0.
    QString quotient;
    qint64 remainder = 0;
};

// The largest divisor: every step then stays within 64 bits.
inline constexpr qint64 maxDivisor = 1'000'000'000'000'000;

// Divides a digit string (only '0' to '9') by a divisor from 1 to maxDivisor. An empty
// string gives remainder 0 and no quotient.
LongDivision longDivide(QStringView digits, qint64 divisor);

// The result box and the digit-count line of one division.
struct DivisionReport
{
    QString result;
    QString digitLine;
};

// What a division command does with the number box and the divisor box: a report, a message
// that refuses the division, or nothing at all.
struct DivisionOutcome
{
    std::optional<DivisionReport> report;
    QString refusal;
};

inline constexpr char16_t enterNumberMessage[] = u"Please enter a number first.";
inline constexpr char16_t onlyDigitsMessage[] =
    u"The number may hold only the digits 0 to 9, blanks and line breaks.";
inline constexpr char16_t wholeDivisorMessage[] =
    u"The divisor must be a whole number from 1 to 1000000000000000.";

// "Divide by 19": the digits of the box, every other character ignored. An empty box does
// nothing; a box without any digit is refused.
DivisionOutcome divideBy19(const QString &numberText);

// "Divide by Entered Number": the number may hold digits, blanks and line breaks only, the
// divisor is the divisor box's number, written in the reports as typed.
DivisionOutcome divideByEntered(const QString &numberText, const QString &divisorText);

// A text for the division window's boxes. A text box lays out each paragraph whole, which for
// a line of millions of digits keeps the window busy for many seconds; so a text longer than
// displayLinesFrom characters gets a line break after every displayLineLength characters of a
// line. Line breaks change no division.
inline constexpr qsizetype displayLinesFrom = 10'000;
inline constexpr qsizetype displayLineLength = 1'000;
QString inDisplayLines(const QString &text);

} // namespace velnora
