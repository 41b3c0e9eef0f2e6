#pragma once

#include "BenchTable.h"

#include <QList>

namespace velnora::bench {

class BenchInstallation;

// Resident memory (VmRSS) of one main window after many searches of "a" from their own
// search dialogs: 30 into results windows, each window closed as Esc closes it, and then 10
// into the reading window; each beside the memory after the first search of its kind.
QList<BenchRow> measureSearchMemory(const BenchInstallation &installation, QString *details);

} // namespace velnora::bench
