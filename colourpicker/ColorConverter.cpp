#include "ColorConverter.h"

#include <algorithm>
#include <cmath>

namespace velnora {

namespace {

// Nearest integer, ties to even (the default IEEE rounding mode).
qint32 roundEven(double value)
{
    return static_cast<qint32>(std::nearbyint(value));
}

// Quantities held in single precision are rounded to float when computed.
float single(double value)
{
    return static_cast<float>(value);
}

} // namespace

qint32 ColorConverter::ClampValue(qint32 value, qint32 minimum, qint32 maximum)
{
    return std::min(std::max(value, minimum), maximum);
}

QString ColorConverter::RGBAsString(qint32 rgbValue)
{
    return QStringLiteral("%1, %2, %3").arg(Red(rgbValue)).arg(Green(rgbValue)).arg(Blue(rgbValue));
}

QString ColorConverter::HSBAsString(qint32 hsbValue)
{
    return QStringLiteral("%1, %2, %3")
        .arg(hue(hsbValue))
        .arg(Saturation(hsbValue))
        .arg(brightness(hsbValue));
}

qint32 ColorConverter::RGBToLong(qint32 red, qint32 green, qint32 blue)
{
    return ClampValue(red, 0, 255) + 256 * ClampValue(green, 0, 255) +
           65536 * ClampValue(blue, 0, 255);
}

qint32 ColorConverter::HSBToLong(qint32 hue, qint32 saturation, qint32 brightness)
{
    return (ClampValue(hue, 0, 359) * 65536) | (ClampValue(saturation, 0, 100) * 256) |
           ClampValue(brightness, 0, 100);
}

qint32 ColorConverter::hue(qint32 hsbValue)
{
    // Integer division truncates toward zero, so negative values read as hue 0.
    return ClampValue(hsbValue / 65536, 0, 359);
}

qint32 ColorConverter::Saturation(qint32 hsbValue)
{
    return ClampValue((hsbValue >> 8) & 0xFF, 0, 100);
}

qint32 ColorConverter::brightness(qint32 hsbValue)
{
    return ClampValue(hsbValue & 0xFF, 0, 100);
}

void ColorConverter::SplitRGB(qint32 rgbValue, qint32 &red, qint32 &green, qint32 &blue)
{
    red = Red(rgbValue);
    green = Green(rgbValue);
    blue = Blue(rgbValue);
}

void ColorConverter::SplitHSB(qint32 hsbValue, qint32 &hue, qint32 &saturation, qint32 &brightness)
{
    hue = ColorConverter::hue(hsbValue);
    saturation = Saturation(hsbValue);
    brightness = ColorConverter::brightness(hsbValue);
}

qint32 ColorConverter::HSBToRGB(qint32 hsbValue)
{
    qint32 hueValue = 0;
    qint32 sat = 0;
    qint32 bri = 0;
    SplitHSB(hsbValue, hueValue, sat, bri);

    if (sat == 0) {
        const qint32 grey = roundEven(static_cast<double>(bri * 255) / 100.0);
        return RGBToLong(grey, grey, grey);
    }

    const float h = single(static_cast<double>(hueValue) / 60.0);
    const float v = single(static_cast<double>(bri) / 100.0);
    const float s = single(static_cast<double>(sat) / 100.0);
    const double i = std::floor(static_cast<double>(h));
    const float f = single(static_cast<double>(h) - i);
    const float p = single((1.0 - static_cast<double>(s)) * static_cast<double>(v));
    const float q =
        single((1.0 - static_cast<double>(s) * static_cast<double>(f)) * static_cast<double>(v));
    const float t = single((1.0 - (1.0 - static_cast<double>(f)) * static_cast<double>(s)) *
                           static_cast<double>(v));

    // The sector i chooses which quantity each component takes.
    struct Components
    {
        float red, green, blue;
    };
    Components c{0, 0, 0};
    switch (static_cast<int>(i)) {
    case 0:
        c = {v, t, p};
        break;
    case 1:
        c = {q, v, p};
        break;
    case 2:
        c = {p, v, t};
        break;
    case 3:
        c = {p, q, v};
        break;
    case 4:
        c = {t, p, v};
        break;
    case 5:
        c = {v, p, q};
        break;
    default:
        break;
    }
    const auto toByte = [](float x) {
        return roundEven(static_cast<double>(x) * 255.0);
    };
    return RGBToLong(toByte(c.red), toByte(c.green), toByte(c.blue));
}

qint32 ColorConverter::RGBToHSB(qint32 rgbValue)
{
    qint32 r = 0;
    qint32 g = 0;
    qint32 b = 0;
    SplitRGB(rgbValue, r, g, b);
    const qint32 max = std::max({r, g, b});
    const qint32 min = std::min({r, g, b});
    const qint32 diff = max - min;

    const qint32 bri = roundEven(static_cast<double>(max * 100) / 255.0);
    qint32 sat = 0;
    qint32 hueValue = 0;
    if (max > 0) {
        sat = roundEven((static_cast<double>(diff) / static_cast<double>(max)) * 100.0);
        if (diff > 0) {
            const double d = diff;
            float x = 0;
            // Red is tested first: a colour whose red and green are both the maximum
            // takes the red formula.
            if (max == r)
                x = single(static_cast<double>(g - b) / d);
            else if (max == g)
                x = single(static_cast<double>(b - r) / d + 2.0);
            else
                x = single(static_cast<double>(r - g) / d + 4.0);
            hueValue = roundEven(static_cast<double>(x) * 60.0);
            if (hueValue < 0)
                hueValue += 360;
        }
    }
    return HSBToLong(hueValue, sat, bri);
}

} // namespace velnora
