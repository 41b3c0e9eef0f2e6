#include "ScopeGuards.h"

#include <QGuiApplication>

namespace velnora {

UpdateSuspender::UpdateSuspender(QWidget *widget) : m_widget(widget)
{
    if (widget && widget->updatesEnabled()) {
        widget->setUpdatesEnabled(false);
        m_suspended = true;
    }
}

UpdateSuspender::~UpdateSuspender()
{
    if (m_suspended && m_widget)
        m_widget->setUpdatesEnabled(true);
}

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace velnora
