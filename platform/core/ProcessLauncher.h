#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace velnora {

// A program that was started and left to run on its own.
class LaunchedProcess
{
public:
    virtual ~LaunchedProcess();
    virtual qint64 pid() const = 0;
    // Whether it still runs; the start-up window uses it to notice a builder that ended.
    virtual bool isRunning() const = 0;
    // Its exit code once it ended, when that can be known.
    virtual std::optional<int> exitCode() const = 0;
};

// Starts programs by their absolute path with the given arguments: no shell, no PATH
// lookup, not waited for. A started program goes on when this program ends.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher();
    // The started program, or null with *error saying why it could not start.
    virtual std::shared_ptr<LaunchedProcess>
    start(const QString &program, const QStringList &arguments = {}, QString *error = nullptr) = 0;
};

// The launcher in use: the real one unless another was set.
ProcessLauncher &processLauncher();
// Puts a launcher in place (tests); nullptr goes back to the real one. The caller
// keeps ownership.
void setProcessLauncher(ProcessLauncher *launcher);

// The real launcher, on QProcess.
class SystemProcessLauncher : public ProcessLauncher
{
public:
    std::shared_ptr<LaunchedProcess> start(const QString &program,
                                           const QStringList &arguments = {},
                                           QString *error = nullptr) override;
};

} // namespace velnora
