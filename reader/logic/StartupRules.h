#pragma once

#include <QList>
#include <QString>

namespace velnora {

// The build marker `css` shorter than this many bytes means the first-use build must run.
inline constexpr qint64 kBuildMarkerDoneSize = 2000;

bool needsFirstUseBuild(qint64 cssSize);

// While the build marker is at most this many bytes long, the database is still being built
// for its first use, and the commands that read the search copies refuse to run.
inline constexpr qint64 kBuildMarkerUnfinishedSize = 1500;

// Whether the first-use build is still at work, by the marker `css` of the installation
// folder. A missing marker counts as finished: the database is used as it is.
bool firstUseBuildUnfinished();
// The same for an installation folder given.
bool firstUseBuildUnfinished(const QString &folder);

// A reported progress held to the bar's range 0 .. buildFinished.
qint64 clampedProgress(qint64 progress);

// The percentage text beside the progress bar: the integer part of p / 183.6, then "%".
QString progressPercentText(qint64 progress);

} // namespace velnora
