#include "VirtualDesktop.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace velnora::test {

namespace {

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
    // The server picks a free display itself and writes its number once it is ready, so
    // that tests running side by side never share one.
    const QString screen = QStringLiteral("%1x%2x24").arg(m_size.width()).arg(m_size.height());
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                             QStringLiteral("-screen"), QStringLiteral("0"), screen,
                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    const QDeadlineTimer deadline(startMs);
    while (!number.endsWith('\n') && !deadline.hasExpired() &&
           m_server.state() != QProcess::NotRunning) {
        if (m_server.waitForReadyRead(int(deadline.remainingTime())))
            number += m_server.readAllStandardOutput();
    }
    if (!number.endsWith('\n')) {
        m_whyNot = QStringLiteral("no virtual X server could be started");
        return false;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    return true;
}

QSize requestedScreenSize(const QSize &fallback)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch m = form.match(qEnvironmentVariable("VELNORA_TEST_SCREEN"));
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : fallback;
}

} // namespace velnora::test
