#pragma once

#include "BenchTable.h"

#include <QString>

namespace velnora::bench {

// The whole first-use build: `process` run as a child program on a fresh copy of the
// installation each time, beside the same rows copied with the same normalisation by
// plain SQLite in one pass and one transaction on another fresh copy.
BenchRow measureBuild(const QString &installation, int repetitions);

class BenchInstallation;

// Runs `process` on the installation; its time in ms, or -1 with a message when it failed
// or left the build marker short.
double runBuilderProgram(const BenchInstallation &installation, QString *error);

// The plain copy on the database file; false with a message on failure.
bool plainSearchCopy(const QString &databasePath, QString *error);

} // namespace velnora::bench
