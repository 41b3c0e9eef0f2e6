#pragma once

#include <QByteArray>
#include <QString>

namespace velnora {

// The build marker css: only its length counts. A marker of at most this many bytes
// lets the builder run; the finished build leaves a longer one.
inline constexpr qint64 buildMarkerLimit = 2000;

// True when the marker exists and is at most buildMarkerLimit bytes long.
bool markerAllowsBuild(const QString &markerPath);

// The text of the finished marker: 32 runs of 90 "T" separated by single blanks
// (2911 characters).
QString finishedMarkerText();

// The finished marker as the RTF document that is written to css.
QByteArray finishedMarkerRtf();

// Replaces the marker atomically with the finished one.
bool writeFinishedMarker(const QString &markerPath, QString *error);

} // namespace velnora
