#pragma once

#include "ColorValue.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace velnora {

struct HighlightColor
{
    const char16_t *name;
    ColorValue color;
    ColorValue textColor; // the list's own text colour while this entry is chosen
};

// The six highlight colours in the order the lists offer them.
inline constexpr std::array<HighlightColor, 6> highlightPalette{{
    {u"Yellow", 65535, colorBlack},
    {u"Red", 255, colorWhite},
    {u"Green", 65280, colorBlack},
    {u"Blue", 16711680, colorWhite},
    {u"Cyan", 16776960, colorBlack},
    {u"Navy", 8388608, colorWhite},
}};

// The entries, for filling a list.
QStringList highlightNames();

// The colour of a list position; any other position (no choice is -1) gives black.
ColorValue highlightColorAt(int position);
// The list's text colour for a position; none for a position outside the palette,
// which leaves the list's text colour as it was.
std::optional<ColorValue> highlightTextColorAt(int position);
// The position of an entry by its name, letter case ignored; -1 when there is none.
int highlightPosition(const QString &name);

} // namespace velnora
