#include "SmallFileSystem.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace velnora::test {

namespace {

const char fillerName[] = "/.filler";

} // namespace

SmallFileSystem::SmallFileSystem(qint64 bytes)
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) == 0)
        m_mounted = true;
    else
        m_reason = QStringLiteral("a small file system cannot be mounted here (%1)")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

SmallFileSystem::~SmallFileSystem()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QString SmallFileSystem::filePath(const QString &relative) const
{
    return m_dir.path() + QLatin1Char('/') + relative;
}

bool SmallFileSystem::fill()
{
    const QByteArray filler = QFile::encodeName(m_dir.path()) + fillerName;
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Big blocks first, then single bytes, until not one more fits.
    const QByteArray block(64 * 1024, 'f');
    for (qsizetype size = block.size(); size > 0; size /= 2) {
        while (::write(fd, block.constData(), size_t(size)) == size) {
        }
    }
    ::close(fd);
    struct statvfs info = {};
    return ::statvfs(QFile::encodeName(m_dir.path()).constData(), &info) == 0 && info.f_bavail == 0;
}

void SmallFileSystem::release()
{
    QFile::remove(m_dir.path() + QLatin1String(fillerName));
}

} // namespace velnora::test
