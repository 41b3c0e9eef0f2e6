#pragma once

#include "ProcessLauncher.h"
#include "ServiceSlot.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velnora::test {

// A started program whose life the test decides.
class FakeLaunchedProcess : public LaunchedProcess
{
public:
    explicit FakeLaunchedProcess(qint64 pid) : m_pid(pid) {}
    qint64 pid() const override { return m_pid; }
    bool isRunning() const override { return running; }
    std::optional<int> exitCode() const override { return running ? std::nullopt : code; }

    // Ends the program with a code.
    void finish(int exitCode = 0)
    {
        running = false;
        code = exitCode;
    }

    bool running = true;
    std::optional<int> code;

private:
    qint64 m_pid;
};

// A launcher for tests: records every start and starts nothing. It puts itself in
// place while it lives and restores the previous launcher afterwards.
class FakeProcessLauncher : public ProcessLauncher
{
public:
    struct Call
    {
        QString program;
        QStringList arguments;
    };

    FakeProcessLauncher();
    ~FakeProcessLauncher() override;

    std::shared_ptr<LaunchedProcess> start(const QString &program,
                                           const QStringList &arguments = {},
                                           QString *error = nullptr) override;

    // false: every start fails with this error text.
    bool succeed = true;
    QString failure = QStringLiteral("could not be started");

    QList<Call> calls;
    // The processes started, in order, for the test to end them.
    QList<std::shared_ptr<FakeLaunchedProcess>> processes;

private:
    ScopedService<ProcessLauncher> m_inPlace{this};
    qint64 m_nextPid = 4000;
};

} // namespace velnora::test
