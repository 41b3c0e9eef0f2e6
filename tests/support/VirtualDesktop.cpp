#include "VirtualDesktop.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace velnora::test {

namespace {

bool alive(pid_t pid)
{
    return pid > 0 && ::kill(pid, 0) == 0;
}

pid_t startDetached(const QString &program, const QStringList &arguments,
                    const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    return process.startDetached(&pid) ? pid_t(pid) : 0;
}

} // namespace

VirtualDesktop::VirtualDesktop(int width, int height)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty() || openbox.isEmpty()) {
        m_missing = QStringLiteral("Xvfb and openbox are needed");
        return;
    }
    if (!startServer(xvfb, width, height)) {
        m_missing = QStringLiteral("Xvfb did not start");
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
    m_manager = startDetached(openbox, {QStringLiteral("--sm-disable")}, environment);
    if (!m_manager) {
        m_missing = QStringLiteral("openbox did not start");
        return;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    m_running = true;
}

VirtualDesktop::~VirtualDesktop()
{
    for (pid_t pid : {m_manager, m_server}) {
        if (alive(pid))
            ::kill(pid, SIGTERM);
    }
}

bool VirtualDesktop::startServer(const QString &xvfb, int width, int height)
{
    const QString screen = QStringLiteral("%1x%2x24").arg(width).arg(height);
    // Test programs run side by side: each takes the first display number nobody holds.
    for (int display = 90 + int(::getpid() % 400); display < 1000; ++display) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)) ||
            QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)))
            continue;
        const QString name = QStringLiteral(":%1").arg(display);
        m_server = startDetached(xvfb,
                                 {name, QStringLiteral("-screen"), QStringLiteral("0"), screen,
                                  QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                                 QProcessEnvironment::systemEnvironment());
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
        for (int wait = 0; wait < 100 && alive(m_server); ++wait) {
            if (QFileInfo::exists(socket)) {
                qputenv("DISPLAY", name.toLatin1());
                return true;
            }
            QThread::msleep(50);
        }
        if (alive(m_server))
            ::kill(m_server, SIGTERM);
        m_server = 0;
    }
    return false;
}

} // namespace velnora::test
