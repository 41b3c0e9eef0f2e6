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

// Highlighted text in the automatic colour is drawn in the colour readable on its highlight,
// as the box's own text colour may be the light one of a dark theme. This property marks
// such a colour as drawn only: the text is still written in the automatic colour.
constexpr int drawnTextColourProperty = QTextFormat::UserProperty + 0x5300;

} // namespace velnora
