#include "BuildLock.h"

#include <QDir>
#include <QLockFile>

#include <cerrno>
#include <csignal>

namespace velnora {

QString builderLockPath(const QString &installFolder)
{
    return QDir(installFolder).filePath(QStringLiteral("process.lock"));
}

bool builderRunning(const QString &installFolder)
{
    // Read only: taking the lock, even for a moment, would race with a builder starting.
    QLockFile lock(builderLockPath(installFolder));
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace velnora
