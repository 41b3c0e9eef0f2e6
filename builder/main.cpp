#include "BuildRun.h"

#include <QCoreApplication>

// The first-use database builder: no window, no arguments. It works on the
// installation folder it lies in (or VELNORA_HOME) and reports through pStatus.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return int(velnora::runBuild());
}
