#include "VbTimer.h"

#include <algorithm>

namespace velnora {

VbTimer::VbTimer(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &VbTimer::timeout);
}

VbTimer::VbTimer(int interval, bool enabled, QObject *parent) : VbTimer(parent)
{
    m_interval = std::max(0, interval);
    m_enabled = enabled;
    restart();
}

void VbTimer::setInterval(int milliseconds)
{
    m_interval = std::max(0, milliseconds);
    restart();
}

void VbTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    restart();
}

void VbTimer::restart()
{
    m_timer.stop();
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
}

} // namespace velnora
