#include "ProcessLauncher.h"

#include "ServiceSlot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <csignal>

namespace velnora {

namespace {

// Field 22 of /proc/<pid>/stat, the start time, tells a process from a later one that
// got the same id; state "Z" is a process that ended and waits to be reaped.
struct ProcStat
{
    bool found = false;
    bool zombie = false;
    QByteArray startTime;
};

ProcStat readProcStat(qint64 pid)
{
    ProcStat stat;
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return stat;
    const QByteArray line = file.readAll();
    // The program name in parentheses may hold blanks; the fields follow the last ")".
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return stat;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // fields[0] is field 3 (state); the start time is field 22.
    if (fields.size() < 20)
        return stat;
    stat.found = true;
    stat.zombie = fields.at(0) == "Z" || fields.at(0) == "X";
    stat.startTime = fields.at(19);
    return stat;
}

class DetachedProcess : public LaunchedProcess
{
public:
    explicit DetachedProcess(qint64 pid) : m_pid(pid), m_startTime(readProcStat(pid).startTime) {}

    qint64 pid() const override { return m_pid; }

    bool isRunning() const override
    {
        const ProcStat stat = readProcStat(m_pid);
        if (stat.found)
            return !stat.zombie && stat.startTime == m_startTime;
        // Without /proc, ask the kernel whether the id is still in use.
        return ::kill(pid_t(m_pid), 0) == 0 || errno == EPERM;
    }

    // A detached program's exit code is not reported back.
    std::optional<int> exitCode() const override { return std::nullopt; }

private:
    qint64 m_pid;
    QByteArray m_startTime;
};

} // namespace

LaunchedProcess::~LaunchedProcess() = default;

ProcessLauncher::~ProcessLauncher()
{
    ServiceSlot<ProcessLauncher>::release(this);
}

ProcessLauncher &processLauncher()
{
    if (ProcessLauncher *replacement = ServiceSlot<ProcessLauncher>::replacement())
        return *replacement;
    static SystemProcessLauncher system;
    return system;
}

void setProcessLauncher(ProcessLauncher *launcher)
{
    ServiceSlot<ProcessLauncher>::set(launcher);
}

std::shared_ptr<LaunchedProcess>
SystemProcessLauncher::start(const QString &program, const QStringList &arguments, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::shared_ptr<LaunchedProcess>();
    };
    if (!QDir::isAbsolutePath(program))
        return fail(QStringLiteral("\"%1\" is not an absolute path").arg(program));
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return fail(QStringLiteral("\"%1\" is not a program that can be run")
                        .arg(QDir::toNativeSeparators(program)));

    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(info.absolutePath());
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return fail(
            QStringLiteral("\"%1\" could not be started").arg(QDir::toNativeSeparators(program)));
    return std::make_shared<DetachedProcess>(pid);
}

} // namespace velnora
