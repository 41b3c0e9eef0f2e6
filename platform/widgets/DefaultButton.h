#pragma once

class QKeyEvent;
class QWidget;

namespace velnora {

// Enter in a window built on a plain widget, as a dialog takes it: the focused push button
// is pressed, otherwise the window's default button (a visible, enabled button marked with
// QPushButton::setDefault). A control that takes Enter itself (a text box of several lines,
// an editable list) keeps it. True when a button was pressed.
bool pressDefaultButton(QWidget *window, const QKeyEvent *event);

} // namespace velnora
