#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace velnora {

// Text rules of the picker's boxes, apart from the widgets.

// The colour as six hexadecimal digits in capitals, red first ("FF0000" for red).
QString ColorToHex(qint32 color);

// Puts "0" characters in front of a text shorter than six characters.
QString PadToSix(const QString &text);

// Reads a hex box: everything up to the first "#" is dropped, then characters 1-2, 3-4 and
// 5-6 are red, green and blue, each pair read on its own as far as it holds hex digits;
// an empty or unreadable pair is 0. Partial texts give partial colours ("F" is red 15).
qint32 HexToColor(const QString &text);

// The nearest whole number (ties to even) a box's text reads as, or nothing when the
// text is not a number.
std::optional<double> boxNumber(const QString &text);

// The text a number box is corrected to after a key: a number above the maximum becomes
// the maximum, below the minimum the minimum, a text that is not a number the minimum;
// a number within the limits is left as typed.
QString LimitBoxValue(const QString &text, qint32 maximum, qint32 minimum);

// The whole number a box stands for; a text that is not a number stands for 0.
qint32 boxValue(const QString &text);

} // namespace velnora
