#pragma once

#include <QObject>

namespace velnora {

class Velnora2;

// The auto-scroll of a main window: the button "Auto Scroll (F4)"/"Clear Scroll (F4)",
// the timer `tauto` that moves the verse cursor on by itself, and the period of each page,
// proportional to the length of its text.
class Velnora2AutoScroll : public QObject
{
    Q_OBJECT

public:
    explicit Velnora2AutoScroll(Velnora2 *window);

    // Times the page now shown and starts the countdown afresh.
    void SetAuto();
    void clearAuto();
    // The button's action (also F4 in the reading pane).
    void buttonAction();
    // A tick: the next verse, after the last one of a sura the next sura.
    void tick();
    // Switched off with the button back on "Auto Scroll (F4)", as when the window is hidden.
    void stop();

    bool isOn() const;
    void setButtonOn(bool on);

private:
    Velnora2 *m_window;
};

} // namespace velnora
