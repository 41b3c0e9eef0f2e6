#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

namespace velnora::test {

// An X server of the test's own (Xvfb) with a real window manager (openbox) on it, for tests
// that check what the window manager is told. Made before the application object: it points
// DISPLAY and the Qt platform at the server. Where Xvfb or openbox is not installed it starts
// nothing, and the tests skip with the reason.
class VirtualDesktop
{
public:
    VirtualDesktop(int width, int height);
    ~VirtualDesktop();

    bool isRunning() const { return m_running; }
    QString missing() const { return m_missing; }

private:
    bool startServer(const QString &xvfb, int width, int height);

    QTemporaryDir m_home;
    pid_t m_server = 0;
    pid_t m_manager = 0;
    bool m_running = false;
    QString m_missing;
};

} // namespace velnora::test
