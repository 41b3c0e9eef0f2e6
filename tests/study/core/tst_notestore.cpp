#include "DataControl.h"
#include "Database.h"
#include "NoteQueries.h"
#include "NoteStore.h"
#include "TestFolders.h"
#include "TestRandom.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

using namespace velnora;

namespace {

// A copy of the demo language database with the search-copy rows that the first-use build
// makes for the verses the tests use.
class NotesFixture
{
public:
    NotesFixture()
    {
        path = dir.filePath(QStringLiteral("English.ttb"));
        QFile::copy(test::demoInstallationPath() + QStringLiteral("/English.ttb"), path);
        db = std::make_shared<Database>();
        if (!db->open(path, defaultDatabasePassword(), &error))
            return;
        for (const auto &[sura, verse] : {std::pair{2, 255}, std::pair{3, 7}})
            db->exec(QStringLiteral("INSERT INTO Lumtex1 (sura, verse, words, YourNotes) "
                                    "VALUES (?, ?, '', ' ')"),
                     {sura, verse});
        note.setDatabase(db);
        copy.setDatabase(db);
    }

    bool open(const QString &noteSource, const QString &copySource = {})
    {
        note.setRecordSource(noteSource);
        copy.setRecordSource(copySource.isEmpty() ? QStringLiteral("Select * from Lumtex1 "
                                                                   "where 0=1")
                                                  : copySource);
        return note.refresh(&error) && copy.refresh(&error);
    }

    // A fresh connection, so that what it reads is what the file holds.
    QVariant stored(const QString &sql, const QVariantList &params = {})
    {
        Database other;
        if (!other.open(path, defaultDatabasePassword(), &error))
            return QStringLiteral("<no connection: %1>").arg(error);
        return other.scalar(sql, params);
    }
    QVariant verseNote(int sura, int verse)
    {
        return stored(QStringLiteral("Select YourNotes from Lumtex where sura=? and verse=?"),
                      {sura, verse});
    }
    QVariant verseCopy(int sura, int verse)
    {
        return stored(QStringLiteral("Select YourNotes from Lumtex1 where sura=? and verse=?"),
                      {sura, verse});
    }
    QVariant articleWords(const QString &table, const QString &name)
    {
        return stored(QStringLiteral("Select Words from %1 where Articles=?").arg(table), {name});
    }

    QTemporaryDir dir;
    QString path;
    QString error;
    std::shared_ptr<Database> db;
    DataControl note;
    DataControl copy;
};

} // namespace

class NoteStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(!test::demoInstallationPath().isEmpty()); }

    void queriesFromParsedValues_data()
    {
        QTest::addColumn<QString>("sura");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QString>("where");
        QTest::newRow("plain") << "2"
                               << "255"
                               << " where sura=2 and verse=255";
        QTest::newRow("blanks around") << " 3 "
                                       << " 7"
                                       << " where sura=3 and verse=7";
        QTest::newRow("fraction is cut") << "2.9"
                                         << "1e1"
                                         << " where sura=2 and verse=10";
        QTest::newRow("no number") << "x"
                                   << ""
                                   << " where sura=0 and verse=0";
        // Text after the number never reaches the SQL.
        QTest::newRow("text after the number") << "2 or 1=1"
                                               << "5; drop table Lumtex"
                                               << " where sura=2 and verse=5";
        QTest::newRow("beyond int") << "99999999999"
                                    << "-99999999999"
                                    << " where sura=2147483647 and verse=-2147483648";
    }
    void queriesFromParsedValues()
    {
        QFETCH(QString, sura);
        QFETCH(QString, verse);
        QFETCH(QString, where);
        const int s = noteArgument(sura);
        const int v = noteArgument(verse);
        QCOMPARE(verseNoteQuery(s, v), QStringLiteral("Select * from Lumtex") + where);
        QCOMPARE(verseNoteCopyQuery(s, v), QStringLiteral("Select * from Lumtex1") + where);
        QCOMPARE(footnoteQuery(s, v), QStringLiteral("Select * from Footers") + where);
    }

    void appendixQueryQuotesItsNumber()
    {
        QCOMPARE(appendixNotesQuery(QStringLiteral("07")),
                 QStringLiteral("Select * from Articles1 where Articles='07'"));
        QCOMPARE(appendixNotesQuery(QStringLiteral("'x")),
                 QStringLiteral("Select * from Articles1 where Articles='''x'"));
        QCOMPARE(notesCaption(NotesMode::AppendixNotes, QStringLiteral("07")),
                 QStringLiteral("Appendix 07 Notes"));
    }

    void searchCopy_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("copy");
        QTest::newRow("signs") << "Compare (see [2:255]), also: 3:7."
                               << " Compare see 2 255 also 3 7 ";
        QTest::newRow("empty") << ""
                               << " ";
        QTest::newRow("lines and apostrophes") << "God's\r\nmercy 100%"
                                               << " Gods mercy 100 ";
    }
    void searchCopy()
    {
        QFETCH(QString, note);
        QFETCH(QString, copy);
        QCOMPARE(noteSearchCopy(note), copy);
    }

    // Update in each mode writes the mode's row and its copy, and nothing else.
    void storesPerMode()
    {
        NotesFixture f;
        QVERIFY2(f.db->isOpen(), qPrintable(f.error));
        const QVariant verseWords =
            f.stored(QStringLiteral("Select Words from Lumtex where sura=2 and verse=255"));

        const QString note = QStringLiteral("Compare (see [2:255]), also: 3:7.");
        QVERIFY(f.open(verseNoteQuery(2, 255), verseNoteCopyQuery(2, 255)));
        QVERIFY2(storeNote(NotesMode::VerseNote, f.note, &f.copy, note, &f.error),
                 qPrintable(f.error));
        QCOMPARE(f.verseNote(2, 255).toString(), note);
        QCOMPARE(f.verseCopy(2, 255).toString(), QStringLiteral(" Compare see 2 255 also 3 7 "));
        QCOMPARE(f.stored(QStringLiteral("Select Words from Lumtex where sura=2 and verse=255")),
                 verseWords);

        QVERIFY(f.open(verseNoteQuery(2, 255), verseNoteCopyQuery(2, 255)));
        QVERIFY(storeNote(NotesMode::VerseNote, f.note, &f.copy, QString(), &f.error));
        QCOMPARE(f.verseNote(2, 255).toString(), QString());
        QCOMPARE(f.verseCopy(2, 255).toString(), QStringLiteral(" "));

        const QString general = QStringLiteral("Read: appendix 1, then 19.");
        QVERIFY(f.open(generalNotesQuery(), generalNotesCopyQuery()));
        QVERIFY(storeNote(NotesMode::GeneralNotes, f.note, &f.copy, general, &f.error));
        QCOMPARE(
            f.articleWords(QStringLiteral("Articles"), QStringLiteral("GeneralNotes")).toString(),
            general);
        QCOMPARE(
            f.articleWords(QStringLiteral("Articles1"), QStringLiteral("GeneralNotes")).toString(),
            QStringLiteral(" Read appendix 1 then 19 "));

        // The appendix note goes in as typed; the general-notes copy stays as it was.
        const QString appendix = QStringLiteral("Appendix (seven): keep!");
        QVERIFY(f.open(appendixNotesQuery(QStringLiteral("07"))));
        QVERIFY(storeNote(NotesMode::AppendixNotes, f.note, &f.copy, appendix, &f.error));
        QCOMPARE(f.articleWords(QStringLiteral("Articles1"), QStringLiteral("07")).toString(),
                 appendix);
        QCOMPARE(
            f.articleWords(QStringLiteral("Articles1"), QStringLiteral("GeneralNotes")).toString(),
            QStringLiteral(" Read appendix 1 then 19 "));
        QCOMPARE(
            f.articleWords(QStringLiteral("Articles"), QStringLiteral("GeneralNotes")).toString(),
            general);
    }

    // Every refusal says why and leaves the note and its copy as they were.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("noteSource");
        QTest::addColumn<QString>("copySource");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("reason");
        const QString verse = verseNoteQuery(2, 255);
        const QString copy = verseNoteCopyQuery(2, 255);
        QTest::newRow("footnotes") << int(NotesMode::Footnotes) << footnoteQuery(2, 255) << copy
                                   << QString() << "cannot be edited";
        QTest::newRow("no verse row")
            << int(NotesMode::VerseNote) << verseNoteQuery(2, 999) << verseNoteCopyQuery(2, 999)
            << QString() << "row is missing";
        QTest::newRow("no copy row") << int(NotesMode::VerseNote) << verse
                                     << verseNoteCopyQuery(3, 8) << QString() << "search copy";
        QTest::newRow("copy cannot be written")
            << int(NotesMode::VerseNote) << verse << copy
            << "CREATE TRIGGER fail BEFORE UPDATE ON Lumtex1 BEGIN "
               "SELECT RAISE(ABORT, 'disk full'); END"
            << "disk full";
        QTest::newRow("read-only connection")
            << int(NotesMode::VerseNote) << verse << copy << "PRAGMA query_only=1"
            << "readonly";
    }
    void refusalsStoreNothing()
    {
        QFETCH(int, mode);
        QFETCH(QString, noteSource);
        QFETCH(QString, copySource);
        QFETCH(QString, setUp);
        QFETCH(QString, reason);
        NotesFixture f;
        QVERIFY2(f.db->isOpen(), qPrintable(f.error));
        QVERIFY(f.db->exec(
            QStringLiteral("UPDATE Lumtex SET YourNotes='old' WHERE sura=2 AND verse=255")));
        if (!setUp.isEmpty())
            QVERIFY2(f.db->execScript(setUp, &f.error), qPrintable(f.error));
        QVERIFY(f.open(noteSource, copySource));

        QString error;
        QVERIFY(!storeNote(NotesMode(mode), f.note, &f.copy, QStringLiteral("new"), &error));
        QVERIFY2(error.startsWith(QStringLiteral("The note could not be stored: ")),
                 qPrintable(error));
        QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
        QCOMPARE(f.verseNote(2, 255).toString(), QStringLiteral("old"));
        QCOMPARE(f.verseCopy(2, 255).toString(), QStringLiteral(" "));
        QVERIFY(!f.db->inTransaction());
    }

    void notesReadBackExactly_data()
    {
        QTest::addColumn<QString>("note");
        QTest::newRow("apostrophes and percent") << "it's ''quoted'' 100% _x_ \\n";
        QTest::newRow("control characters")
            << QStringLiteral("tab\there\x01\x07\x1f\x7f end\r\nnext\rline\n");
        QTest::newRow("100 000 characters") << QStringLiteral("0123456789").repeated(10000);
        QTest::newRow("unicode") << QStringLiteral("\u00a0\u2028\u062d\U0001F600");
    }
    void notesReadBackExactly()
    {
        QFETCH(QString, note);
        NotesFixture f;
        QVERIFY(f.open(verseNoteQuery(3, 7), verseNoteCopyQuery(3, 7)));
        QVERIFY2(storeNote(NotesMode::VerseNote, f.note, &f.copy, note, &f.error),
                 qPrintable(f.error));
        QCOMPARE(f.verseNote(3, 7).toString(), note);
        QCOMPARE(f.verseCopy(3, 7).toString(), noteSearchCopy(note));
    }

    // A second process stores notes without pause; killed at any moment, it leaves every
    // note beside its own search copy.
    void killedWriterLeavesNoteAndCopyTogether()
    {
        NotesFixture f;
        QVERIFY2(f.db->isOpen(), qPrintable(f.error));
        f.db->close();
        QRandomGenerator random = test::seededRandom();
        for (int round = 0; round < 6; ++round) {
            QProcess writer;
            writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer.start(QStringLiteral(NOTES_WRITER), {f.path});
            QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
            QVERIFY2(writer.waitForReadyRead(30000), "the writer never got ready");
            QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));
            QTest::qWait(random.bounded(5, 60));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            const QString note = f.verseNote(2, 255).toString();
            QVERIFY(note.startsWith(QStringLiteral("Round ")));
            QCOMPARE(f.verseCopy(2, 255).toString(), noteSearchCopy(note));
            const QString general =
                f.articleWords(QStringLiteral("Articles"), QStringLiteral("GeneralNotes"))
                    .toString();
            QVERIFY(general.startsWith(QStringLiteral("Round ")));
            QCOMPARE(f.articleWords(QStringLiteral("Articles1"), QStringLiteral("GeneralNotes"))
                         .toString(),
                     noteSearchCopy(general));
        }
    }
};

QTEST_GUILESS_MAIN(NoteStoreTest)
#include "tst_notestore.moc"
