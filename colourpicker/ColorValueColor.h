#pragma once

#include <QColor>

namespace velnora {

// A colour value (red in the low byte) as the colour it paints.
inline QColor toQColor(qint32 color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace velnora
