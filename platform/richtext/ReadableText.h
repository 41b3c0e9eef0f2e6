#pragma once

#include <QColor>
#include <QTextFormat>

namespace velnora {

// Text on a chosen colour stays readable: black on light colours, white on dark ones.
inline QColor readableOn(const QColor &background)
{
    return qGray(background.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

// A link on a chosen colour: the design's blue on light colours, a light blue on dark ones.
inline QColor linkColourOn(const QColor &background)
{
    return qGray(background.rgb()) < 128 ? QColor(0x80, 0xC0, 0xFF) : QColor(Qt::blue);
}

// How far apart two colours are to the eye: the ratio of their relative luminances (each
// plus 0.05), from 1 (the same) to 21 (black and white).
double contrastRatio(const QColor &a, const QColor &b);

// A text colour as it is drawn on a background: itself when it can be read there; when it
// can hardly be read (a navy subtitle on a dark theme), the same hue made lighter or darker
// until it reads well.
QColor readableColourOn(const QColor &colour, const QColor &background);

// Highlighted text in the automatic colour is drawn in the colour readable on its highlight,
// as the box's own text colour may be the light one of a dark theme. This property marks
// such a colour as drawn only: the text is still written in the automatic colour.
constexpr int drawnTextColourProperty = QTextFormat::UserProperty + 0x5300;

} // namespace velnora
