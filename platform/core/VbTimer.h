#pragma once

#include <QObject>
#include <QTimer>

namespace velnora {

// A timer with the rules the program's windows count on: it ticks every interval
// milliseconds while enabled; an interval of 0 leaves it enabled but it never ticks;
// disabling and enabling it again, or setting the interval, starts the countdown anew.
class VbTimer : public QObject
{
    Q_OBJECT

public:
    explicit VbTimer(QObject *parent = nullptr);
    VbTimer(int interval, bool enabled, QObject *parent = nullptr);

    int interval() const { return m_interval; }
    bool isEnabled() const { return m_enabled; }
    // Enabled with an interval above 0: a tick will come.
    bool isTicking() const { return m_timer.isActive(); }
    // Milliseconds to the next tick; -1 when none will come.
    int remainingTime() const { return m_timer.remainingTime(); }

public Q_SLOTS:
    void setInterval(int milliseconds);
    void setEnabled(bool enabled);

Q_SIGNALS:
    void timeout();

private:
    void restart();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
};

} // namespace velnora
