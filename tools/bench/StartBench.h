#pragma once

#include "BenchTable.h"

#include <QProcessEnvironment>
#include <QString>

namespace velnora::bench {

// One start of a program until its window is painted.
struct PaintRun
{
    double milliseconds = -1;  // from starting the program to the line of the paint probe
    double peakMegabytes = -1; // VmHWM of the program at that moment
    QString error;
};

// Starts a program with the paint probe loaded (from `pluginFolder`) and waits until the
// top-level window named `window` has been painted and the program has ended; with a text,
// until it is painted with its text box `textBox` showing that text.
PaintRun runUntilPainted(const QString &program, QProcessEnvironment environment,
                         const QString &pluginFolder, const QString &window,
                         const QString &text = {}, const QString &textBox = {});

struct StartFigures
{
    BenchRow start;
    BenchRow memory;
    QString details; // the text the start waited for
};

class BenchInstallation;

// The reader started on an installation whose first-use build has run, until its main
// window `Velnora2` is painted with the first verse of sura 1 in its reading pane `Msg2`,
// beside the bare window program, each start a program of
// its own; and the peak resident memory of both at that moment. The first start, which
// writes the first-use display settings, is not counted.
StartFigures measureStartup(BenchInstallation &installation, const QString &benchFolder,
                            int repetitions);

} // namespace velnora::bench
