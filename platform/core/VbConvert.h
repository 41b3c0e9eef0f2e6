#pragma once

#include <QString>
#include <QtGlobal>

#include <cmath>
#include <concepts>
#include <limits>

namespace velnora {

// Reading and writing numbers and truth values the way the stored settings and the
// boxes of the program expect them.

// The numeric value of a text: the number it begins with. Blanks, tabs and line feeds
// are ignored wherever they stand ("1 2" is 12, " - 5" is -5); then an optional sign,
// digits, an optional "." with more digits and an optional exponent ("E" or "D", its
// sign and digits). Reading stops at the first character that cannot continue the
// number; a text that begins with no number gives 0. Always "." as decimal point,
// whatever the locale. Values too large for a double read as its largest value.
double vbVal(const QString &text);

// The whole number nearest to a value; halves go to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2). Values beyond the range of qint64 give its limits; NaN gives 0.
qint64 roundHalfEven(double value);

// The whole part of a value (the fraction cut off towards zero) as a signed integer type,
// held to the type's range: infinities and values beyond it give its limits, NaN gives 0.
// Every number read from a setting or a row (vbVal) becomes an integer through this.
template <std::signed_integral T> T wholePart(double value)
{
    if (std::isnan(value))
        return 0;
    // -min is a power of two, exactly representable, one above max.
    constexpr double above = -double(std::numeric_limits<T>::min());
    if (value >= above)
        return std::numeric_limits<T>::max();
    if (value <= -above)
        return std::numeric_limits<T>::min();
    return T(value);
}

// The text as a number when the whole text is one (blanks around it allowed), as a
// stored setting is converted: "12", " -1.5 ", "1e3". Anything else is not a number.
double vbNumber(const QString &text, bool *ok = nullptr);

// The integer value of a setting: a number (see vbNumber) taken to the nearest whole
// number, or "True" (-1) and "False" (0) in any letter case. Anything else cannot be
// read: 0 with *ok false.
qint64 vbInteger(const QString &text, bool *ok = nullptr);

// The truth value of a setting: "True" or a non-zero number is true, "False" or a zero
// number is false (letter case ignored, blanks around allowed). Empty or other text
// cannot be read: false with *ok false.
bool vbTruth(const QString &text, bool *ok = nullptr);

// A whole number as the program writes counts into its boxes and reports: a blank where
// the sign would stand for zero or more (" 66"), a minus sign before a negative one.
QString vbStr(qint64 value);

// The text without the blanks (U+0020 only) at either end; tabs and line breaks stay.
QString vbTrim(const QString &text);

} // namespace velnora
