#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace velnora::bench {

// The median of repeated measurements (the mean of the two middle ones for an even count).
double median(QList<double> samples);

// The time one run of the work takes, in milliseconds.
double elapsedMs(const std::function<void()> &work);

// One line of the table: a figure of ours and, measured in the same run on the same data,
// the reference it is compared with, and the limit it must stay under.
struct BenchRow
{
    QString figure;
    QString unit;              // "ms", "µs", "MB"
    QList<double> samples;     // of the figure
    QString reference;         // what the reference measures
    QList<double> refSamples;  // of the reference, same unit
    double limit = 0;          // the figure must stay under this (same unit)
    double maxRatio = 0;       // and, when set, within this multiple of the reference
    QString note;              // why a figure is missing, if it is
    bool nothingToRun = false; // missing by design (a search the dialog refuses), no failure
};

// The table as Markdown (readable as it stands in a terminal): figure, median, reference,
// its median, the ratio of the two, the target and whether it is met.
QString formatTable(const QList<BenchRow> &rows);

} // namespace velnora::bench
