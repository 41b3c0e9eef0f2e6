#pragma once

#include "BuildLock.h"

#include <QString>

namespace velnora {

// How a run of the builder ends (the program's exit code).
enum class BuildOutcome
{
    Finished = 0,       // built, or nothing to do (marker missing or already long)
    NotBuilt = 1,       // a step failed (English.ttb could not be opened or written, a
                        // table could not be rebuilt): the reason kept for the reader, the
                        // finished value written, the marker left short
    AlreadyRunning = 2, // another builder holds the installation: nothing written
};

// The whole first-use build on the installation folder: lock, marker test, progress,
// the search copies, the fixed verse texts, the page import, the finished marker.
// Diagnostics go to standard error.
BuildOutcome runBuild();

} // namespace velnora
