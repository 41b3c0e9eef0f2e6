// Plays a reader that changes a topic without pause: adds verses of sura 2 to it one by one,
// takes some out again, then removes the topic, over and over, until it is ended. It writes
// "ready" once its first change is done.
#include "Database.h"
#include "InstallationFolder.h"
#include "LanguageDatabase.h"
#include "TopicStore.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

using namespace velnora;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString topic = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Writer");
    Database db;
    QString error;
    if (!db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                 databasePassword(), &error)) {
        std::fprintf(stderr, "topic_writer: %s\n", qPrintable(error));
        return 1;
    }
    const QString block = QStringLiteral("{\\rtf1\\ansi [2:%1] A verse of the writer.\\par }");
    // What an earlier run left behind.
    if (removeTopic(db, topic).change != TopicChange::Done) {
        std::fprintf(stderr, "topic_writer: remove topic failed\n");
        return 1;
    }
    bool told = false;
    for (;;) {
        for (int verse = 200; verse < 240; ++verse) {
            const VerseRef ref{2, verse};
            if (insertTopicVerse(db, topic, ref, block.arg(verse)).change != TopicChange::Done) {
                std::fprintf(stderr, "topic_writer: insert failed\n");
                return 1;
            }
            if (!told) {
                std::printf("ready\n");
                std::fflush(stdout);
                told = true;
            }
        }
        for (int verse = 200; verse < 240; verse += 3) {
            if (removeTopicVerse(db, topic, {2, verse}).change != TopicChange::Done) {
                std::fprintf(stderr, "topic_writer: remove failed\n");
                return 1;
            }
        }
        if (removeTopic(db, topic).change != TopicChange::Done) {
            std::fprintf(stderr, "topic_writer: remove topic failed\n");
            return 1;
        }
    }
}
