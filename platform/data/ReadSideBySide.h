#pragma once

#include "RecordsetRows.h"

#include <QString>
#include <QVector>

#include <memory>

namespace velnora {

class Database;

// One record source to read, and the connection whose database it reads.
struct ReadJob
{
    std::shared_ptr<Database> db;
    QString source;
};

// Reads the record sources of several jobs side by side and gives their rows in the order
// of the jobs; a source that cannot be read fails alone. The jobs on the database of the
// first job are read on read connections kept program-wide, the job at place i always on
// the i-th: each is opened once beside the job's own connection (its password check stands
// for them) and kept while the database's file stays the same, and each thread reads on a
// connection of its own. They read what has been committed, as a connection of their own
// would; a job whose connection is inside a transaction of its own, or on another database,
// is read on its own connection, on the calling thread.
QVector<RecordsetRows> readSideBySide(const QVector<ReadJob> &jobs);

// How many read connections this process has opened so far.
int readConnectionsOpened();

} // namespace velnora
