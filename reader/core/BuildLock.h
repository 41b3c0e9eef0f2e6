#pragma once

#include <QString>

namespace velnora {

// The lock a running database builder holds in the installation folder, so that only one
// build runs at a time.
QString builderLockPath(const QString &installFolder);

// Whether a builder that is still alive holds the lock (one started by an earlier run of
// the reader, say): its progress is then worth waiting for.
bool builderRunning(const QString &installFolder);

} // namespace velnora
