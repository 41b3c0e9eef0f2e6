#pragma once

class QWidget;

namespace velnora {

// The look most windows of the program are designed with: Arial 9.75 points bold on a
// white window.
void applyDesignLook(QWidget *window);

} // namespace velnora
