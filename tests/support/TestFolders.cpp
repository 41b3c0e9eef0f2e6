#include "TestFolders.h"

#include "UserDataCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace velnora::test {

namespace {

void copyTree(const QString &from, const QString &to)
{
    QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

// The programs are nine tenths of the demo installation and no test changes them: they are
// linked, and only the data, which tests change, is copied.
void copyInstallation(const QString &from, const QString &to)
{
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (isProgramFile(entry)) {
            QFile::link(entry.absoluteFilePath(), target);
        } else if (entry.isDir()) {
            QDir().mkpath(target);
            copyTree(entry.filePath(), target);
        } else {
            QFile::copy(entry.filePath(), target);
        }
    }
}

} // namespace

TempSettingsRoot::TempSettingsRoot()
    : m_previous(qgetenv("XDG_CONFIG_HOME")),
      m_hadPrevious(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
}

TempSettingsRoot::~TempSettingsRoot()
{
    if (m_hadPrevious)
        qputenv("XDG_CONFIG_HOME", m_previous);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

TempInstallation::TempInstallation(bool copyDemo)
    : m_previous(qgetenv("VELNORA_HOME")), m_hadPrevious(qEnvironmentVariableIsSet("VELNORA_HOME"))
{
    if (copyDemo)
        copyInstallation(demoInstallationPath(), m_dir.path());
    qputenv("VELNORA_HOME", m_dir.path().toLocal8Bit());
}

TempInstallation::~TempInstallation()
{
    if (m_hadPrevious)
        qputenv("VELNORA_HOME", m_previous);
    else
        qunsetenv("VELNORA_HOME");
}

QString TempInstallation::filePath(const QString &relative) const
{
    return m_dir.path() + QLatin1Char('/') + relative;
}

QString demoInstallationPath()
{
    return qEnvironmentVariable("VELNORA_DEMO_DIR");
}

bool markFirstUseBuildDone(const QString &installation)
{
    QFile css(QDir(installation).filePath(QStringLiteral("css")));
    return css.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           css.write(QByteArray(2500, 'x')) == 2500;
}

bool setFolderImmutable(const QString &folder, bool immutable)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace velnora::test
