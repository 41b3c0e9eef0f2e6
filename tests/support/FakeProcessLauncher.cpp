#include "FakeProcessLauncher.h"

namespace velnora::test {

FakeProcessLauncher::FakeProcessLauncher() = default;

FakeProcessLauncher::~FakeProcessLauncher() = default;

std::shared_ptr<LaunchedProcess>
FakeProcessLauncher::start(const QString &program, const QStringList &arguments, QString *error)
{
    calls.append(Call{program, arguments});
    if (!succeed) {
        if (error)
            *error = failure;
        return nullptr;
    }
    auto process = std::make_shared<FakeLaunchedProcess>(m_nextPid++);
    processes.append(process);
    return process;
}

} // namespace velnora::test
