#include "DemoInstallation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

// velnora-demo [--verses FILE.tsv] FOLDER
// Writes the demo installation into FOLDER.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString versesFile;
    const qsizetype option = args.indexOf(QStringLiteral("--verses"));
    if (option >= 0) {
        versesFile = args.value(option + 1);
        args.remove(option, qMin<qsizetype>(2, args.size() - option));
    }
    if (args.size() != 1 || (option >= 0 && versesFile.isEmpty())) {
        std::fprintf(stderr, "usage: velnora-demo [--verses FILE.tsv] FOLDER\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    velnora::demo::DemoSummary summary;
    QString error;
    if (!velnora::demo::writeDemoInstallation(args.front(), versesFile, &summary, &error)) {
        std::fprintf(stderr, "velnora-demo: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("velnora-demo: %d verses, %lld bytes of text in %s (%lld ms)\n", summary.verses,
                summary.textBytes, qPrintable(args.front()), timer.elapsed());
    return 0;
}
