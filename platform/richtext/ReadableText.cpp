#include "ReadableText.h"

#include <cmath>

namespace velnora {

namespace {

// Below this a text colour can hardly be read; a colour that is changed is taken to the
// ratio ordinary text needs.
constexpr double hardlyReadable = 3.0;
constexpr double readsWell = 4.5;

double channelLuminance(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * channelLuminance(rgb.redF()) + 0.7152 * channelLuminance(rgb.greenF()) +
           0.0722 * channelLuminance(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableColourOn(const QColor &colour, const QColor &background)
{
    if (!colour.isValid() || !background.isValid() ||
        contrastRatio(colour, background) >= hardlyReadable)
        return colour;
    // Lighter on a dark background, darker on a light one, keeping the hue.
    const bool lighten = luminance(background) < 0.18;
    const QColor hsl = colour.toHsl();
    const float hue = hsl.hslHueF();
    const float saturation = hsl.hslSaturationF();
    float lightness = hsl.lightnessF();
    constexpr float step = 0.02f;
    QColor shown = colour;
    while (contrastRatio(shown, background) < readsWell) {
        lightness += lighten ? step : -step;
        if (lightness <= 0.0f || lightness >= 1.0f)
            return readableOn(background);
        shown = QColor::fromHslF(hue < 0 ? 0 : hue, saturation, lightness).toRgb();
    }
    return shown;
}

} // namespace velnora
