#pragma once

class QWidget;

namespace velnora {

// Centres a window on its owner the first time it is placed, inside the available area of the
// owner's screen; later it stays where the reader put it. A window not sized yet takes its
// preferred size first, so that the centre is right.
void centreOnOwner(QWidget *window, QWidget *owner);

} // namespace velnora
