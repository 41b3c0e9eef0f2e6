#include "VirtualDesktop.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace velnora::test {

namespace {

constexpr int firstDisplay = 61;
constexpr int lastDisplay = 99;
constexpr int startMs = 5000;

} // namespace

VirtualDesktop::VirtualDesktop(const QSize &size) : m_size(size)
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString manager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (server.isEmpty() || manager.isEmpty()) {
        m_whyNot = QStringLiteral("Xvfb and openbox are needed to see what a window manager does");
        return;
    }
    if (!startServer(server))
        return;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        env.insert(QString::fromLatin1(name), m_home.path());
    m_manager.setProcessEnvironment(env);
    m_manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_manager.start(manager, {QStringLiteral("--sm-disable")});
    if (!m_manager.waitForStarted(startMs)) {
        m_whyNot = QStringLiteral("openbox did not start");
        return;
    }
    // The window manager needs a moment to take the screen; a window shown before it does
    // simply gets no frame, which the tests wait for.
    QThread::msleep(500);
}

VirtualDesktop::~VirtualDesktop()
{
    for (QProcess *process : {&m_manager, &m_server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(startMs))
            process->kill();
        process->waitForFinished(startMs);
    }
}

bool VirtualDesktop::startServer(const QString &program)
{
    const QString screen = QStringLiteral("%1x%2x24").arg(m_size.width()).arg(m_size.height());
    for (int n = firstDisplay; n <= lastDisplay; ++n) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            continue;
        m_server.start(program, {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"),
                                 QStringLiteral("0"), screen, QStringLiteral("-nolisten"),
                                 QStringLiteral("tcp")});
        if (!m_server.waitForStarted(startMs))
            continue;
        // Up when its socket is there; gone when another server took the number meanwhile.
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        const QDeadlineTimer deadline(startMs);
        bool gone = false;
        while (!QFile::exists(socket) && !deadline.hasExpired() && !gone)
            gone = m_server.waitForFinished(20);
        if (QFile::exists(socket) && !gone) {
            m_display = QStringLiteral(":%1").arg(n);
            return true;
        }
        m_server.kill();
        m_server.waitForFinished(startMs);
    }
    m_whyNot = QStringLiteral("no virtual X server could be started");
    return false;
}

QSize requestedScreenSize(const QSize &fallback)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch m = form.match(qEnvironmentVariable("VELNORA_TEST_SCREEN"));
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : fallback;
}

} // namespace velnora::test
