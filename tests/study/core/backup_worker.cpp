// Plays a second process working on personal data over and over until it is killed, and says
// "ready" once its first round is done:
//   restore LANGUAGE A B          restores the backups A and B in turn;
//   merge-erase LANGUAGE A B      merges A, erases, merges B, erases;
//   backup LANGUAGE-A LANGUAGE-B TEMPLATE INSTALL TARGET
//                                 writes a backup of each language database in turn to TARGET.

#include "Database.h"
#include "PersonalBackup.h"

#include <QCoreApplication>

#include <cstdio>
#include <functional>

using namespace velnora;

namespace {

QString argument(char **argv, int i)
{
    return QString::fromLocal8Bit(argv[i]);
}

bool openLanguage(Database &language, const QString &path, QString *error)
{
    return language.open(path, defaultDatabasePassword(), error);
}

// Applies a backup file with `apply`.
bool withBackup(const QString &path, QString *error,
                const std::function<bool(Database &backup, int *leftOut)> &apply)
{
    Database backup;
    int leftOut = 0;
    return openBackup(backup, path, error) && apply(backup, &leftOut);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    const QString mode = argument(argv, 1);
    QString error;
    std::function<bool(qint64 round)> work;
    Database language;
    Database languages[2];
    const QString backups[] = {argument(argv, 3), argument(argv, 4)};
    if (mode == QLatin1String("restore") || mode == QLatin1String("merge-erase")) {
        if (!openLanguage(language, argument(argv, 2), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        if (mode == QLatin1String("restore")) {
            work = [&](qint64 round) {
                return withBackup(backups[round % 2], &error, [&](Database &b, int *leftOut) {
                    return restoreBackup(language, b, leftOut, &error);
                });
            };
        } else {
            work = [&](qint64 round) {
                return withBackup(backups[round % 2], &error,
                                  [&](Database &b, int *leftOut) {
                                      return mergeBackup(language, b, leftOut, &error);
                                  }) &&
                       eraseCollection(language, &error);
            };
        }
    } else if (mode == QLatin1String("backup") && argc >= 7) {
        for (int i = 0; i < 2; ++i) {
            if (!openLanguage(languages[i], argument(argv, 2 + i), &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 2;
            }
        }
        work = [&](qint64 round) {
            return writeBackup(languages[round % 2], argument(argv, 4), argument(argv, 5),
                               argument(argv, 6), &error);
        };
    } else {
        return 2;
    }
    for (qint64 round = 0;; ++round) {
        if (!work(round)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 3;
        }
        if (round == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}
