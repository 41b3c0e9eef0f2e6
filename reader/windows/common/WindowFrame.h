#pragma once

class QWidget;

namespace velnora {

// Gives a top-level window the largest normal-state geometry whose frame, title bar
// included, fits the available area of its screen, so that restoring it from maximised
// or opening it in normal state never runs off the screen. The frame is the one the
// window system reports, or the style's estimate of a title bar and borders while the
// window has none yet. For a window in normal state, or before it is maximised.
void fitNormalFrame(QWidget *window);

// Shows a window in normal state, fitted as above: on the estimate first, and again on the
// frame the window manager gives it, once it reports one.
void showNormalFitted(QWidget *window);

// Keeps a shown window in normal state with its whole frame on its screen: moved the least,
// and made smaller only where it is larger than the available area (never below its minimum
// size); again on the frame the window manager gives it, once it reports one.
void keepFrameOnScreen(QWidget *window);

} // namespace velnora
