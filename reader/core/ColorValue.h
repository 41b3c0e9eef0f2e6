#pragma once

#include <QString>
#include <QtGlobal>

namespace velnora {

// A colour as one 32-bit number: red in the low byte, then green, then blue.
using ColorValue = qint32;

inline constexpr ColorValue colorBlack = 0;
inline constexpr ColorValue colorWhite = 0xFFFFFF;
// The theme's defaults, as the first use stores them.
inline constexpr ColorValue defaultBackground = 16777215;
inline constexpr ColorValue defaultButtons = 14737632;

constexpr ColorValue colorFromRgb(int red, int green, int blue)
{
    return ColorValue((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int colorRed(ColorValue c)
{
    return c & 0xFF;
}
constexpr int colorGreen(ColorValue c)
{
    return (c >> 8) & 0xFF;
}
constexpr int colorBlue(ColorValue c)
{
    return (c >> 16) & 0xFF;
}

// A colour as settings and the theme boxes hold it: decimal text, where "" and "-1"
// mean that no colour is set.
struct ColorText
{
    enum class State
    {
        NotSet,
        Invalid,
        Set
    };
    State state = State::NotSet;
    ColorValue value = 0;

    bool isSet() const { return state == State::Set; }
};

// Reads the text as a whole number ("255", " 65280 ", "255.4"). "" and "-1" are not
// set; a text that is no number, or a number outside 0 to 0xFFFFFF, cannot be applied.
ColorText readColorText(const QString &text);
QString colorText(ColorValue value);

} // namespace velnora
