#pragma once

#include <QString>
#include <QTemporaryDir>

namespace velnora::test {

// A file system of its own, a few hundred kilobytes of memory mounted on a temporary folder
// while the object lives, to play a disk that runs full. Mounting needs the right to mount
// (the superuser, as the tests run); where it is missing, isMounted() is false and reason()
// says why, for the test to skip.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(qint64 bytes = 1024 * 1024);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const;

    // Takes up every free byte, so that the next write fails for want of room; false when
    // the file system did not run full.
    bool fill();
    // Gives the space back.
    void release();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};

} // namespace velnora::test
