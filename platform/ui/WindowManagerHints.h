#pragma once

class QWindow;

namespace velnora {

// What the window manager is told about a window beyond what Qt tells it. On X11 the hints
// are window properties; elsewhere these calls do nothing.

// Keeps the window out of the taskbar (_NET_WM_STATE_SKIP_TASKBAR). Called before the window
// is shown, the state is written on the window itself, where Qt's own states join it; on a
// window already shown it is asked of the window manager.
void keepOutOfTaskbar(QWindow *window);

// Names the owner of a window already shown (WM_TRANSIENT_FOR), which Qt sends only when it
// shows the window; nullptr names none.
void sendTransientFor(QWindow *window, QWindow *owner);

} // namespace velnora
