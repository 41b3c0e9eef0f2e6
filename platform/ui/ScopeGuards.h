#pragma once

#include <QPointer>
#include <QWidget>

namespace velnora {

// Stops a widget from repainting while the guard lives; the widget repaints once at
// the end. Nested guards on one widget leave it to the outermost, and a failure that
// leaves the scope early still lets the widget repaint again.
class UpdateSuspender
{
public:
    explicit UpdateSuspender(QWidget *widget);
    ~UpdateSuspender();
    UpdateSuspender(const UpdateSuspender &) = delete;
    UpdateSuspender &operator=(const UpdateSuspender &) = delete;

private:
    QPointer<QWidget> m_widget;
    bool m_suspended = false;
};

// Shows the busy pointer while the guard lives; guards nest.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace velnora
