// Stores the note of verse 2:255 and the general notes over and over, as the notes dialog
// does, until it is killed. Says "ready" once the first of each has been stored.

#include "DataControl.h"
#include "Database.h"
#include "NoteQueries.h"
#include "NoteStore.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

using namespace velnora;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    auto db = std::make_shared<Database>();
    QString error;
    if (!db->open(QString::fromLocal8Bit(argv[1]), defaultDatabasePassword(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    DataControl note;
    DataControl copy;
    note.setDatabase(db);
    copy.setDatabase(db);
    for (qint64 round = 0;; ++round) {
        const bool verse = round % 2 == 0;
        note.setRecordSource(verse ? verseNoteQuery(2, 255) : generalNotesQuery());
        copy.setRecordSource(verse ? verseNoteCopyQuery(2, 255) : generalNotesCopyQuery());
        if (!note.refresh(&error) || !copy.refresh(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 3;
        }
        // Long enough that a good share of the time goes into writing.
        const QString text =
            QStringLiteral("Round %1: it's 100% sure (see [2:255]),\r\n").arg(round).repeated(400);
        if (!storeNote(verse ? NotesMode::VerseNote : NotesMode::GeneralNotes, note, &copy, text,
                       &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 4;
        }
        if (round == 1) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}
