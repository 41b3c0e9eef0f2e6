#pragma once

#include <QColor>

namespace velnora {

// Text on a chosen colour stays readable: black on light colours, white on dark ones.
inline QColor readableOn(const QColor &background)
{
    return qGray(background.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace velnora
