#pragma once

#include <QString>
#include <QtGlobal>

namespace velnora {

// Arithmetic of the colour picker. Colours are red + 256 * green + 65536 * blue; a packed
// HSB value holds brightness in bits 0-7, saturation in bits 8-15 and hue from bit 16 up.
// Every 32-bit input is accepted: components are limited before they are packed or read.
// The rounding rules are exact because the picker compares colours for equality.
class ColorConverter
{
public:
    static QString RGBAsString(qint32 rgbValue);
    static QString HSBAsString(qint32 hsbValue);
    static qint32 RGBToLong(qint32 red, qint32 green, qint32 blue);
    static qint32 HSBToLong(qint32 hue, qint32 saturation, qint32 brightness);
    static qint32 Red(qint32 rgbValue) { return rgbValue & 0xFF; }
    static qint32 Green(qint32 rgbValue) { return (rgbValue >> 8) & 0xFF; }
    static qint32 Blue(qint32 rgbValue) { return (rgbValue >> 16) & 0xFF; }
    static qint32 hue(qint32 hsbValue);
    static qint32 Saturation(qint32 hsbValue);
    static qint32 brightness(qint32 hsbValue);
    static void SplitRGB(qint32 rgbValue, qint32 &red, qint32 &green, qint32 &blue);
    static void SplitHSB(qint32 hsbValue, qint32 &hue, qint32 &saturation, qint32 &brightness);
    static qint32 HSBToRGB(qint32 hsbValue);
    static qint32 RGBToHSB(qint32 rgbValue);

private:
    static qint32 ClampValue(qint32 value, qint32 minimum, qint32 maximum);
};

} // namespace velnora
