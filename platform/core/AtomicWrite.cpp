#include "AtomicWrite.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace velnora {

namespace {

bool fail(QSaveFile &file, const QString &reason, QString *error)
{
    if (error)
        *error = reason;
    file.cancelWriting();
    return false;
}

} // namespace

bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file, file.errorString(), error);
    // QSaveFile commits even when a write or its final flush failed, putting a short or
    // empty file in place of the old one; so every step is checked here before the commit.
    // A short write is repeated, so that the one that fails tells why.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return fail(file, file.errorString(), error);
        done += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file, file.errorString(), error);
    // Some file systems (network, quotas) report a full disk only when the data is synced.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return fail(file, QString::fromLocal8Bit(std::strerror(errno)), error);
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace velnora
