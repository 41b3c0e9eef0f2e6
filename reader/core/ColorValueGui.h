#pragma once

// The bridge between ColorValue and QColor, for code that links Qt GUI.

#include "ColorValue.h"

#include <QColor>

namespace velnora {

inline QColor toQColor(ColorValue value)
{
    return QColor(colorRed(value), colorGreen(value), colorBlue(value));
}

inline ColorValue fromQColor(const QColor &color)
{
    return colorFromRgb(color.red(), color.green(), color.blue());
}

} // namespace velnora
