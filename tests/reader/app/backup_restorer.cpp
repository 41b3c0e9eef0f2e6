// Restores two backups into a language database in turn, over and over, until it is killed.
// Says "ready" once the first restore is done.

#include "Database.h"
#include "PersonalBackup.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velnora;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    Database language;
    QString error;
    if (!language.open(QString::fromLocal8Bit(argv[1]), defaultDatabasePassword(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    for (qint64 round = 0;; ++round) {
        Database backup;
        int leftOut = 0;
        if (!openBackup(backup, QString::fromLocal8Bit(argv[2 + round % 2]), &error) ||
            !restoreBackup(language, backup, &leftOut, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 3;
        }
        if (round == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}
