#include "ReadSideBySide.h"

#include "Database.h"
#include "Recordset.h"
#include "SideBySide.h"

#include <QFile>
#include <QMutex>

#include <sys/stat.h>

#include <atomic>
#include <optional>
#include <vector>

namespace velnora {

namespace {

// A file as the system knows it: the same name may come to stand for another file (a
// database put back from a copy), which kept connections would not see. Connections beside
// a file from elsewhere carry its protections, so they are kept apart from the others.
struct FileIdentity
{
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
    bool foreign = false;
    bool operator==(const FileIdentity &) const = default;
};

std::optional<FileIdentity> identityOf(const Database &db)
{
    struct stat info
    {
    };
    if (!db.isOpen() || ::stat(QFile::encodeName(db.path()).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{db.path(), info.st_dev, info.st_ino, db.isForeign()};
}

struct ReadConnections
{
    QMutex mutex;
    FileIdentity file;
    std::vector<std::unique_ptr<Database>> connections;
};

ReadConnections &readConnections()
{
    static ReadConnections kept;
    return kept;
}

std::atomic<int> opened{0};

} // namespace

QVector<RecordsetRows> readSideBySide(const QVector<ReadJob> &jobs)
{
    QVector<RecordsetRows> rows(jobs.size());
    if (jobs.isEmpty())
        return rows;
    ReadConnections &kept = readConnections();
    const QMutexLocker lock(&kept.mutex);

    const std::shared_ptr<Database> &first = jobs.front().db;
    const std::optional<FileIdentity> file = first ? identityOf(*first) : std::nullopt;
    if (!file || !(*file == kept.file)) {
        kept.connections.clear();
        kept.file = file.value_or(FileIdentity{});
    }
    if (kept.connections.size() < std::size_t(jobs.size()))
        kept.connections.resize(std::size_t(jobs.size()));

    std::vector<char> besides(std::size_t(jobs.size()), 0);
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        const std::shared_ptr<Database> &db = jobs[i].db;
        besides[std::size_t(i)] = file && db && db->isOpen() && !db->inTransaction() &&
                                  db->path() == file->path && db->isForeign() == file->foreign;
    }
    std::vector<char> done(std::size_t(jobs.size()), 0);
    // Each thread writes its own row set only.
    RecordsetRows *read = rows.data();
    runSideBySide(int(jobs.size()), [&](int i) {
        if (!besides[std::size_t(i)])
            return;
        std::unique_ptr<Database> &connection = kept.connections[std::size_t(i)];
        if (!connection) {
            auto reader = std::make_unique<Database>();
            if (!reader->openBeside(*jobs[i].db))
                return;
            connection = std::move(reader);
            ++opened;
        }
        read[i] = Recordset::fetch(*connection, jobs[i].source);
        done[std::size_t(i)] = 1;
    });
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        if (!done[std::size_t(i)])
            rows[i] = Recordset::fetch(jobs[i].db, jobs[i].source);
    }
    return rows;
}

int readConnectionsOpened()
{
    return opened.load();
}

} // namespace velnora
