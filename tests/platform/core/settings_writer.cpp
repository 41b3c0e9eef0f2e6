// Plays the database builder against the settings store: writes pStatus 0..count,
// one value after the other, as the builder reports its progress.
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const QString name = QStringLiteral("pStatus");
    for (int i = 0; i <= count; ++i) {
        if (!velnora::saveSetting(name, name, name, QString::number(i))) {
            std::fprintf(stderr, "settings_writer: write %d failed\n", i);
            return 1;
        }
        // The builder reports now and then, not in a tight loop; on a fast file system the
        // writes would otherwise end before the reader's polls meet them.
        QThread::msleep(1);
    }
    return 0;
}
