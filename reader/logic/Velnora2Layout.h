#pragma once

#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>

namespace velnora {

// Where the main window's resize rule puts its controls, by objectName, for a client size
// in pixels. `Msg2` is given inside `MFrame`, the bottom-row buttons inside `frameStandard`;
// the rest in client coordinates. A control whose place would have a negative size at this
// window size is left out, so it keeps its previous place.
QHash<QString, QRect> velnora2Layout(QSize client, double logicalDpi = 96.0);

// The design size of the main window's client area, in pixels.
QSize velnora2DesignSize(double logicalDpi = 96.0);

} // namespace velnora
