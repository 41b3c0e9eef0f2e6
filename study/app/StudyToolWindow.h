#pragma once

#include <QWidget>

namespace velnora {

// The frame the counting tools share: title and close box, minimise but no maximise button,
// not in the taskbar, and every key of the window's controls seen by the window first. The
// close box unloads the window (it is deleted); Esc only hides it.
class StudyToolWindow : public QWidget
{
    Q_OBJECT

protected:
    StudyToolWindow(const char *objectName, const QString &caption, QWidget *parent);

    // Lets the window see the keys of every control it holds now; called once the controls
    // are built.
    void installKeyPreview();
    // A key pressed in the window or one of its controls, Esc apart (it hides the window and
    // gives the focus to the current main window); true when the window handled it.
    virtual bool windowKey(QObject *receiver, QKeyEvent *event) = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool previewKey(QObject *receiver, QKeyEvent *event);
};

} // namespace velnora
