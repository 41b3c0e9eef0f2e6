#include "Database.h"
#include "KilledWorker.h"
#include "PersonalBackup.h"
#include "SearchText.h"
#include "TestFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <functional>

using namespace velnora;

namespace {

const QString separator(39, QLatin1Char('*'));

// Rows of a query, each row's values joined by "|".
QStringList rowsOf(Database &db, const QString &sql)
{
    QStringList rows;
    Statement s = db.prepare(sql);
    while (s.next()) {
        QStringList values;
        for (int i = 0; i < s.columnCount(); ++i)
            values << (s.value(i).isValid() ? s.value(i).toString() : QStringLiteral("<null>"));
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

const QString topicRows =
    QStringLiteral("SELECT Articles, Sura, Verse, Words FROM %1 WHERE Ind IS NULL AND Sura <> 0 "
                   "ORDER BY Sura, Verse, Articles");
// A topic's verses in the order the topic shows them.
const QString topicOrder = QStringLiteral(
    "SELECT Articles, Sura, Verse FROM %1 WHERE Ind IS NULL AND Sura <> 0 ORDER BY ID");
const QString indexRows =
    QStringLiteral("SELECT ID, GroupID, Articles, Sura, Verse FROM %1 WHERE Ind='Y' ORDER BY ID");
const QString noteRows =
    QStringLiteral("SELECT ID, Articles, Words FROM %1 WHERE Sura=0 AND Ind IS NULL ORDER BY ID");

// A copy of the demo language database as the first-use build leaves it (search copies of the
// notes and of the index collections), with a folder for backup files beside it.
class Fixture
{
public:
    Fixture()
    {
        languagePath = dir.filePath(QStringLiteral("English.ttb"));
        QFile::copy(test::demoInstallationPath() + QStringLiteral("/English.ttb"), languagePath);
        templatePath = test::demoInstallationPath() + QStringLiteral("/Files/Backup.mdb");
        ok = language.open(languagePath, defaultDatabasePassword(), &error) &&
             language.exec(QStringLiteral("INSERT INTO Lumtex1 (sura, verse, words, YourNotes) "
                                          "SELECT sura, verse, '', ' ' FROM Lumtex")) &&
             language.exec(QStringLiteral(
                 "INSERT INTO Articles1 (GroupID, Ind, Articles, Sura, Verse, Words) SELECT "
                 "GroupID, Ind, Articles, Sura, Verse, Words FROM Articles WHERE Ind='Y'"));
    }

    // A backup made from the template, filled by `fill`.
    QString backup(const QString &name, const std::function<bool(Database &)> &fill = {})
    {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        if (!QFile::copy(templatePath, path))
            return {};
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        Database db;
        if (!db.open(path, QString(), &error) || (fill && !fill(db)))
            return {};
        return path;
    }

    bool setNote(int sura, int verse, const QString &note)
    {
        return language.exec(QStringLiteral("UPDATE Lumtex SET YourNotes=?1 WHERE sura=?2 AND "
                                            "verse=?3"),
                             {note, sura, verse}) &&
               language.exec(QStringLiteral("UPDATE Lumtex1 SET YourNotes=?1 WHERE sura=?2 AND "
                                            "verse=?3"),
                             {noteSearchCopy(note), sura, verse});
    }
    bool addTopic(const QString &table, const QString &name, int sura, int verse)
    {
        return language.exec(
            QStringLiteral("INSERT INTO %1 (Articles, Sura, Verse, Words) "
                           "VALUES (?1, ?2, ?3, ?4)")
                .arg(table),
            {name, sura, verse, QStringLiteral("words of %1:%2").arg(sura).arg(verse)});
    }
    // Restores a backup: the rows left out, or -1 (the reason in `error`).
    int restore(const QString &path)
    {
        Database backup;
        int leftOut = -1;
        if (!openBackup(backup, path, &error) || !restoreBackup(language, backup, &leftOut, &error))
            return -1;
        return leftOut;
    }
    // A topic row with its twin, as the topic commands write them.
    bool addTopicWithTwin(const QString &name, int sura, int verse)
    {
        return addTopic(QStringLiteral("Articles"), name, sura, verse) &&
               language.exec(QStringLiteral("INSERT INTO Articles1 (Articles, Sura, Verse, Words) "
                                            "SELECT ?1, sura, verse, words FROM Lumtex1 WHERE "
                                            "sura=?2 AND verse=?3"),
                             {name, sura, verse});
    }
    bool setGeneralNotes(const QString &notes)
    {
        return language.exec(
                   QStringLiteral("UPDATE Articles SET Words=?1 WHERE Articles='GeneralNotes'"),
                   {notes}) &&
               language.exec(
                   QStringLiteral("UPDATE Articles1 SET Words=?1 WHERE Articles='GeneralNotes'"),
                   {noteSearchCopy(notes)});
    }
    QString note(int sura, int verse)
    {
        return language
            .scalar(QStringLiteral("SELECT YourNotes FROM Lumtex WHERE sura=?1 AND verse=?2"),
                    {sura, verse})
            .toString();
    }
    QString noteCopy(int sura, int verse)
    {
        return language
            .scalar(QStringLiteral("SELECT YourNotes FROM Lumtex1 WHERE sura=?1 AND verse=?2"),
                    {sura, verse})
            .toString();
    }
    // The collection as the reader sees it: notes, topics, index collections and note rows.
    QStringList collection()
    {
        QStringList all = rowsOf(language, QStringLiteral("SELECT sura, verse, YourNotes FROM "
                                                          "Lumtex WHERE YourNotes <> ''"));
        all += rowsOf(language, QStringLiteral("SELECT sura, verse, YourNotes FROM Lumtex1 "
                                               "WHERE YourNotes <> ' '"));
        for (const char *table : {"Articles", "Articles1"}) {
            const QString t = QString::fromLatin1(table);
            all += rows(topicRows, t) + rows(indexRows, t) + rows(noteRows, t);
        }
        return all;
    }
    QStringList rows(const QString &sql, const QString &table)
    {
        return rowsOf(language, sql.arg(table));
    }
    // Everything personal and shipped that an operation may touch, to see that a failed
    // one changed nothing.
    QStringList state()
    {
        QStringList all = rowsOf(language, QStringLiteral("SELECT sura, verse, YourNotes FROM "
                                                          "Lumtex WHERE YourNotes <> ''"));
        all += rowsOf(language, QStringLiteral("SELECT sura, verse, YourNotes FROM Lumtex1 "
                                               "WHERE YourNotes <> ' '"));
        for (const char *table : {"Articles", "Articles1"})
            all += rowsOf(language, QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(table));
        return all;
    }

    QTemporaryDir dir;
    QString languagePath;
    QString templatePath;
    Database language;
    QString error;
    bool ok = false;
};

bool insertNote(Database &db, int sura, int verse, const QString &note)
{
    return db.exec(QStringLiteral("INSERT INTO YourNotes (Sura, Verse, YourNotes) VALUES (?1, ?2, "
                                  "?3)"),
                   {sura, verse, note});
}

bool insertArticle(Database &db, const QString &table, const QVariant &name, const QVariant &sura,
                   const QVariant &verse, const QString &words)
{
    return db.exec(QStringLiteral("INSERT INTO %1 (Articles, Sura, Verse, Words) VALUES (?1, ?2, "
                                  "?3, ?4)")
                       .arg(table),
                   {name, sura, verse, words});
}

} // namespace

class PersonalBackupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What is no backup is refused before anything is read from it.
    void refusesWhatIsNoBackup_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a text file") << "text"
                                     << "could not be opened";
        QTest::newRow("an empty file") << "empty"
                                       << "it has no table YourNotes";
        QTest::newRow("a database without the tables") << "other"
                                                       << "it has no table YourNotes";
        QTest::newRow("an older file with missing columns")
            << "older"
            << "its table Articles1 has no column Words";
        QTest::newRow("a view in place of a table") << "view"
                                                    << "it has no table YourNotes";
        QTest::newRow("tables without row numbers")
            << "without rowid"
            << "is not a backup of notes and topics: its table Articles is a table WITHOUT ROWID";
        QTest::newRow("a language database") << "language"
                                             << "protected by a password";
        QTest::newRow("a folder") << "folder"
                                  << "not a database file";
    }

    void refusesWhatIsNoBackup()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        Fixture f;
        QVERIFY2(f.ok, qPrintable(f.error));
        QString path = f.dir.filePath(QStringLiteral("backup.mdb"));
        if (kind == QLatin1String("text") || kind == QLatin1String("empty")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == QLatin1String("text"))
                file.write(QByteArray("Sura,Verse,YourNotes\n2,3,A note\n").repeated(100));
        } else if (kind == QLatin1String("other")) {
            Database db;
            QVERIFY(db.create(path, QString()));
            QVERIFY(db.exec(QStringLiteral("CREATE TABLE Notes (Sura, Verse, Note)")));
        } else if (kind == QLatin1String("older")) {
            path = f.backup(QStringLiteral("backup.mdb"), [](Database &db) {
                return db.execScript(QStringLiteral("DROP TABLE Articles1; CREATE TABLE "
                                                    "Articles1 (Articles, Sura, Verse)"));
            });
        } else if (kind == QLatin1String("view")) {
            path = f.backup(QStringLiteral("backup.mdb"), [](Database &db) {
                return db.execScript(QStringLiteral("DROP TABLE YourNotes; CREATE VIEW YourNotes "
                                                    "AS SELECT Sura, Verse, Words AS YourNotes "
                                                    "FROM Articles"));
            });
        } else if (kind == QLatin1String("without rowid")) {
            path = f.backup(QStringLiteral("backup.mdb"), [](Database &db) {
                return db.execScript(QStringLiteral(
                    "DROP TABLE Articles; CREATE TABLE Articles (Articles, Sura, Verse, Words, "
                    "PRIMARY KEY (Sura, Verse)) WITHOUT ROWID; INSERT INTO Articles VALUES "
                    "('Patience', 2, 45, 'words')"));
            });
        } else if (kind == QLatin1String("language")) {
            path = f.languagePath;
        } else {
            path = f.dir.filePath(QStringLiteral("folder"));
            QVERIFY(QDir().mkpath(path));
        }
        const QStringList before = f.state();
        Database backup;
        QString error;
        QVERIFY(!openBackup(backup, path, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(!backup.isOpen());
        QCOMPARE(f.state(), before);
    }

    void mergeAddsTheBackup()
    {
        Fixture f;
        QVERIFY2(f.ok, qPrintable(f.error));
        QVERIFY(f.setNote(2, 4, QStringLiteral("Mine")));
        QVERIFY(f.addTopic(QStringLiteral("Articles"), QStringLiteral("Patience"), 2, 45));
        // The twin rows take the search copy of their verse, that of the block itself where
        // the search tables hold none.
        QVERIFY(f.language.exec(QStringLiteral(
            "UPDATE Lumtex1 SET words=' copy of 2 153 ' WHERE sura=2 AND verse=153")));
        QVERIFY(f.language.exec(QStringLiteral("DELETE FROM Lumtex1 WHERE sura=1 AND verse=2")));
        const QString path = f.backup(QStringLiteral("backup.mdb"), [](Database &db) {
            return insertNote(db, 2, 3, QStringLiteral("First")) &&
                   insertNote(db, 2, 4, QStringLiteral("Second")) &&
                   insertNote(db, 999, 1, QStringLiteral("No such verse")) &&
                   insertNote(db, 2, 5, QString()) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("Patience"), 2, 45,
                                 QStringLiteral("held already")) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("Patience"), 2, 153,
                                 QStringLiteral("new verse")) &&
                   // Held twice in the file, added once.
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("patience"), 2, 153,
                                 QStringLiteral("new verse again")) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("Patience"), 9999,
                                 9999, QStringLiteral("no such verse")) &&
                   // The verse is in an index collection: another topic may still hold it.
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("Compassion"), 1, 2,
                                 QStringLiteral("shared verse")) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("Odd"),
                                 QStringLiteral("two"), 1, QStringLiteral("no verse")) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("GeneralNotes"), 0,
                                 0, QStringLiteral("their general notes")) &&
                   insertArticle(db, QStringLiteral("Articles1"), QStringLiteral("Patience"), 2, 45,
                                 QStringLiteral(" held already ")) &&
                   insertArticle(db, QStringLiteral("Articles1"), QStringLiteral("Patience"), 2,
                                 153, QStringLiteral(" new verse "));
        });
        QVERIFY2(!path.isEmpty(), qPrintable(f.error));
        const QByteArray backupBefore = fileHash(path);
        const QStringList indexBefore = f.rows(indexRows, QStringLiteral("Articles"));
        const QStringList notesBefore = f.rows(noteRows, QStringLiteral("Articles"));

        // A second merge of the same file adds nothing.
        for (int round = 1; round <= 2; ++round) {
            Database backup;
            QString error;
            int leftOut = -1;
            QVERIFY2(openBackup(backup, path, &error), qPrintable(error));
            QVERIFY2(mergeBackup(f.language, backup, &leftOut, &error), qPrintable(error));
            // The note on 999:1, the topic rows at 9999:9999 and at "two":1.
            QCOMPARE(leftOut, 3);
        }
        const QString added = QStringLiteral("\r\n") + separator + QStringLiteral("\r\n");
        QCOMPARE(f.note(2, 3), added + QStringLiteral("First"));
        QCOMPARE(f.note(2, 4), QStringLiteral("Mine") + added + QStringLiteral("Second"));
        QCOMPARE(f.noteCopy(2, 4), noteSearchCopy(f.note(2, 4)));
        QCOMPARE(f.note(2, 5), QString());
        QCOMPARE(f.rows(topicRows, QStringLiteral("Articles")),
                 (QStringList{"Compassion|1|2|shared verse", "Patience|2|45|words of 2:45",
                              "Patience|2|153|new verse"}));
        // The file's own search copies are not taken.
        QCOMPARE(f.rows(topicRows, QStringLiteral("Articles1")),
                 (QStringList{"Compassion|1|2|" + makeSearchText(QStringLiteral("shared verse")),
                              "Patience|2|153| copy of 2 153 "}));
        QCOMPARE(f.rows(indexRows, QStringLiteral("Articles")), indexBefore);
        QCOMPARE(f.rows(noteRows, QStringLiteral("Articles")), notesBefore);
        QCOMPARE(fileHash(path), backupBefore);
    }

    // A backup written and restored gives the collection back; the index collections and the
    // note rows stay the rows they were.
    void backupAndRestore()
    {
        Fixture f;
        QVERIFY2(f.ok, qPrintable(f.error));
        QVERIFY(f.setNote(2, 3, QStringLiteral("It's 100% mine,\r\nover two lines")));
        QVERIFY(f.setNote(114, 6, QStringLiteral("Last")));
        QVERIFY(f.language.exec(QStringLiteral("UPDATE Lumtex1 SET words=' verse ' || sura || ' ' "
                                               "|| verse || ' ' WHERE sura < 3")));
        // Put last, shown last: a topic lists its verses in the order the reader put them.
        QVERIFY(f.addTopicWithTwin(QStringLiteral("Patience"), 2, 45));
        QVERIFY(f.addTopicWithTwin(QStringLiteral("Patience"), 2, 153));
        QVERIFY(f.addTopicWithTwin(QStringLiteral("Patience"), 1, 5));

        QVERIFY(f.setGeneralNotes(QStringLiteral("My general notes")));
        QVERIFY(f.language.exec(QStringLiteral("UPDATE Articles1 SET Words='On appendix 7' WHERE "
                                               "Articles='07'")));
        const QStringList saved = f.collection();
        const QStringList savedOrder[] = {f.rows(topicOrder, QStringLiteral("Articles")),
                                          f.rows(topicOrder, QStringLiteral("Articles1"))};
        const QStringList index[] = {f.rows(indexRows, QStringLiteral("Articles")),
                                     f.rows(indexRows, QStringLiteral("Articles1"))};
        const QStringList notes[] = {f.rows(noteRows, QStringLiteral("Articles")),
                                     f.rows(noteRows, QStringLiteral("Articles1"))};

        // The target exists: a fresh copy of the template replaces it.
        const QString target = f.backup(QStringLiteral("mine.mdb"), [](Database &db) {
            return insertNote(db, 1, 1, QStringLiteral("Stale")) &&
                   db.exec(QStringLiteral("CREATE TABLE Leftover (x)"));
        });
        QString error;
        QVERIFY2(
            writeBackup(f.language, f.templatePath, test::demoInstallationPath(), target, &error),
            qPrintable(error));
        QCOMPARE(QDir(f.dir.path())
                     .entryList({QStringLiteral(".mine.mdb*")}, QDir::Files | QDir::Hidden),
                 QStringList());
        {
            Database written;
            QVERIFY(openBackup(written, target, &error));
            QVERIFY(!written.hasTable(QStringLiteral("Leftover")));
            QCOMPARE(
                rowsOf(written, QStringLiteral("SELECT Sura, Verse, YourNotes FROM YourNotes")),
                (QStringList{"2|3|It's 100% mine,\r\nover two lines", "114|6|Last"}));
            QCOMPARE(rowsOf(written, QStringLiteral("SELECT count(*) FROM Articles WHERE Sura=0")),
                     QStringList{"39"});
            QCOMPARE(rowsOf(written, QStringLiteral("SELECT count(*) FROM Articles WHERE Ind='Y' "
                                                    "OR Articles IN ('Mercy','Moses')")),
                     QStringList{"0"});
            QCOMPARE(rowsOf(written, topicRows.arg(QStringLiteral("Articles"))),
                     f.rows(topicRows, QStringLiteral("Articles")));
        }

        // Changed and erased, then restored.
        QVERIFY(f.setNote(2, 3, QStringLiteral("Changed")));
        QVERIFY(f.setNote(3, 7, QStringLiteral("Not in the backup")));
        QVERIFY(f.addTopic(QStringLiteral("Articles"), QStringLiteral("Later"), 5, 5));
        QVERIFY2(eraseCollection(f.language, &error), qPrintable(error));
        QCOMPARE(f.note(2, 3), QString());
        QCOMPARE(f.noteCopy(2, 3), QStringLiteral(" "));
        QVERIFY(f.rows(topicRows, QStringLiteral("Articles")).isEmpty());
        QVERIFY(f.rows(topicRows, QStringLiteral("Articles1")).isEmpty());
        for (int t = 0; t < 2; ++t) {
            const QString table = t == 0 ? QStringLiteral("Articles") : QStringLiteral("Articles1");
            QCOMPARE(f.rows(indexRows, table), index[t]);
            QCOMPARE(f.rows(noteRows, table), notes[t]);
        }
        QVERIFY(f.setNote(3, 7, QStringLiteral("Not in the backup")));
        QVERIFY(f.setGeneralNotes(QString()));
        Database backup;
        QVERIFY2(openBackup(backup, target, &error), qPrintable(error));
        int leftOut = -1;
        QVERIFY2(restoreBackup(f.language, backup, &leftOut, &error), qPrintable(error));
        QCOMPARE(leftOut, 0);
        QCOMPARE(f.note(3, 7), QStringLiteral("Not in the backup"));
        QVERIFY(f.setNote(3, 7, QString()));
        QCOMPARE(f.collection(), saved);
        QCOMPARE(f.rows(topicOrder, QStringLiteral("Articles")), savedOrder[0]);
        QCOMPARE(f.rows(topicOrder, QStringLiteral("Articles1")), savedOrder[1]);
    }

    // A backup of another translation: what names no verse here is counted, not silently
    // dropped; the rest is restored.
    void restoreCountsRowsThatNameNoVerse()
    {
        Fixture f;
        QVERIFY2(f.ok, qPrintable(f.error));
        const QString path = f.backup(QStringLiteral("other.mdb"), [](Database &db) {
            return insertNote(db, 2, 3, QStringLiteral("Here")) &&
                   insertNote(db, 999, 1, QStringLiteral("No such verse")) &&
                   insertNote(db, 2, 400, QStringLiteral("Beyond the sura")) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("Odd"),
                                 QStringLiteral("two"), 1, QStringLiteral("no verse")) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("Patience"), 2, 45,
                                 QStringLiteral("kept"));
        });
        QVERIFY2(!path.isEmpty(), qPrintable(f.error));
        QCOMPARE(f.restore(path), 3);
        QCOMPARE(f.note(2, 3), QStringLiteral("Here"));
        QCOMPARE(f.noteCopy(2, 3), noteSearchCopy(QStringLiteral("Here")));
        QCOMPARE(f.rows(topicRows, QStringLiteral("Articles")),
                 QStringList{QStringLiteral("Patience|2|45|kept")});
    }

    // The search copies come from the restored rows, whatever the file's own copies say or
    // lack; a row held twice is restored once, one on a verse the translation lacks is
    // counted and left out.
    void restoreMakesTheSearchCopies()
    {
        Fixture f;
        QVERIFY2(f.ok, qPrintable(f.error));
        QVERIFY(f.setGeneralNotes(QStringLiteral("My old general notes")));
        QVERIFY(f.language.exec(QStringLiteral(
            "UPDATE Lumtex1 SET words=' copy of 2 153 ' WHERE sura=2 AND verse=153")));
        const QString path = f.backup(QStringLiteral("backup.mdb"), [](Database &db) {
            return db.exec(QStringLiteral("DELETE FROM Articles")) &&
                   db.exec(QStringLiteral("DELETE FROM Articles1")) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("GeneralNotes"), 0,
                                 0, QStringLiteral("Their general notes")) &&
                   insertArticle(db, QStringLiteral("Articles1"), QStringLiteral("07"), 0, 0,
                                 QStringLiteral("On appendix seven")) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("Patience"), 2, 153,
                                 QStringLiteral("new verse")) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("Patience"), 2, 153,
                                 QStringLiteral("new verse")) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("Mercy"), 2, 200,
                                 QStringLiteral("named like an index collection")) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("Patience"), 9999,
                                 9999, QStringLiteral("no such verse")) &&
                   insertArticle(db, QStringLiteral("Articles1"), QStringLiteral("Patience"), 2,
                                 153, QStringLiteral(" the file's own copy ")) &&
                   insertArticle(db, QStringLiteral("Articles1"), QStringLiteral("Stale"), 3, 3,
                                 QStringLiteral(" a copy of nothing "));
        });
        QVERIFY2(!path.isEmpty(), qPrintable(f.error));
        QCOMPARE(f.restore(path), 1);
        const QString generalNotes =
            QStringLiteral("SELECT Words FROM %1 WHERE Articles='GeneralNotes'");
        QCOMPARE(f.rows(generalNotes, QStringLiteral("Articles")),
                 QStringList{QStringLiteral("Their general notes")});
        QCOMPARE(f.rows(generalNotes, QStringLiteral("Articles1")),
                 QStringList{noteSearchCopy(QStringLiteral("Their general notes"))});
        QCOMPARE(
            rowsOf(f.language,
                   QStringLiteral("SELECT Words FROM Articles1 WHERE Articles='07' AND Sura=0")),
            QStringList{QStringLiteral("On appendix seven")});
        QCOMPARE(f.rows(topicRows, QStringLiteral("Articles")),
                 (QStringList{"Patience|2|153|new verse",
                              "Mercy|2|200|named like an index collection"}));
        QCOMPARE(f.rows(topicRows, QStringLiteral("Articles1")),
                 (QStringList{"Patience|2|153| copy of 2 153 ", "Mercy|2|200|"}));
    }

    // Hostile content: kept exactly, or refused with nothing changed; what the file holds
    // never runs.
    void hostileBackups_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a note of 10 MB") << "" << true;
        QTest::newRow("triggers and views")
            << "CREATE TABLE Fired (x); "
               "CREATE TRIGGER OnRead AFTER INSERT ON Articles BEGIN INSERT INTO Fired VALUES (1); "
               "END; "
               "CREATE VIEW Everything AS SELECT * FROM YourNotes, Articles, Articles1;"
            << true;
        QTest::newRow("a column computed by a function of the program")
            << "DROP TABLE YourNotes; CREATE TABLE YourNotes (Sura, Verse, Raw, YourNotes AS "
               "(instr(1, Raw, 'x', 1)));"
               "INSERT INTO YourNotes (Sura, Verse, Raw) VALUES (2, 3, 'x');"
            << false;
    }

    void hostileBackups()
    {
        QFETCH(QString, script);
        QFETCH(bool, accepted);
        Fixture f;
        QVERIFY2(f.ok, qPrintable(f.error));
        const QString big = QStringLiteral("0123456789").repeated(1024 * 1024);
        const QString path = f.backup(QStringLiteral("hostile.mdb"), [&](Database &db) {
            return insertNote(db, 2, 3, big) && (script.isEmpty() || db.execScript(script));
        });
        QVERIFY2(!path.isEmpty(), qPrintable(f.error));
        const QByteArray hash = fileHash(path);
        const QStringList before = f.state();
        for (int operation = 0; operation < 2; ++operation) {
            Database backup;
            QString error;
            int leftOut = 0;
            const bool done =
                openBackup(backup, path, &error) &&
                (operation == 0 ? mergeBackup(f.language, backup, &leftOut, &error)
                                : restoreBackup(f.language, backup, &leftOut, &error));
            QCOMPARE(done, accepted);
            if (!accepted) {
                QVERIFY2(error.contains(QStringLiteral("instr")), qPrintable(error));
                QCOMPARE(f.state(), before);
            }
        }
        if (accepted)
            QCOMPARE(f.note(2, 3), big);
        QCOMPARE(fileHash(path), hash);
    }

    // A backup is never written over the program's files, and a failed one leaves the target
    // and its folder as they were.
    void backupRefusesAndLeavesTheTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the language database") << "language"
                                               << "is a file of the program";
        QTest::newRow("the template") << "template"
                                      << "is a file of the program";
        QTest::newRow("a folder") << "folder"
                                  << "is a folder";
        QTest::newRow("in a missing folder") << "missing/mine.mdb"
                                             << "does not exist";
        QTest::newRow("a missing template") << "no template"
                                            << "template";
        QTest::newRow("a template with a trigger") << "trigger"
                                                   << "triggers or views";
        QTest::newRow("a journal beside it that cannot be removed")
            << "journal"
            << "mine.mdb-journal beside it cannot be removed";
    }

    void backupRefusesAndLeavesTheTarget()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        Fixture f;
        QVERIFY2(f.ok, qPrintable(f.error));
        // An installation of its own, so that its template can be changed.
        QTemporaryDir install;
        QVERIFY(QDir().mkpath(install.filePath(QStringLiteral("Files"))));
        const QString pattern = install.filePath(QStringLiteral("Files/Backup.mdb"));
        QVERIFY(QFile::copy(f.templatePath, pattern));
        QFile::setPermissions(pattern, QFile::ReadOwner | QFile::WriteOwner);
        const QString language = install.filePath(QStringLiteral("English.ttb"));
        QVERIFY(QFile::copy(f.languagePath, language));
        f.language.close();
        QVERIFY(f.language.open(language, defaultDatabasePassword()));

        QString path = f.dir.filePath(QStringLiteral("mine.mdb"));
        if (target == QLatin1String("language"))
            path = language;
        else if (target == QLatin1String("template"))
            path = pattern;
        else if (target == QLatin1String("folder"))
            path = f.dir.path();
        else if (target.contains(QLatin1Char('/')))
            path = f.dir.filePath(target);
        else if (target == QLatin1String("no template"))
            QVERIFY(QFile::remove(pattern));
        else if (target == QLatin1String("journal"))
            QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("mine.mdb-journal/inside"))));
        else {
            Database db;
            QVERIFY(db.open(pattern, QString()));
            QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER T AFTER INSERT ON YourNotes BEGIN "
                                           "DELETE FROM Articles; END")));
        }
        if (path == f.dir.filePath(QStringLiteral("mine.mdb"))) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier file");
        }
        const QStringList files = QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
        const QByteArray hash = fileHash(path);
        const QByteArray languageHash = fileHash(language);
        QString error;
        QVERIFY(!writeBackup(f.language, pattern, install.path(), path, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(fileHash(path), hash);
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden), files);
        f.language.close();
        QCOMPARE(fileHash(language), languageHash);
    }

    // A backup replacing a file keeps its mode; a new one gets the mode of a new document.
    void backupFileMode_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("replaced"); // -1: no file yet
        QTest::addColumn<int>("mode");
        QTest::newRow("a new file") << 022 << -1 << 0644;
        QTest::newRow("a new file, private umask") << 077 << -1 << 0600;
        QTest::newRow("replacing a shared file") << 077 << 0644 << 0644;
        QTest::newRow("replacing a group file") << 022 << 0660 << 0660;
    }

    void backupFileMode()
    {
        QFETCH(int, umask);
        QFETCH(int, replaced);
        QFETCH(int, mode);
        Fixture f;
        QVERIFY2(f.ok, qPrintable(f.error));
        const QString target = f.dir.filePath(QStringLiteral("shared.mdb"));
        if (replaced >= 0) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier file");
            old.close();
            QVERIFY(::chmod(QFile::encodeName(target).constData(), mode_t(replaced)) == 0);
        }
        const mode_t before = ::umask(mode_t(umask));
        QString error;
        const bool written =
            writeBackup(f.language, f.templatePath, test::demoInstallationPath(), target, &error);
        ::umask(before);
        QVERIFY2(written, qPrintable(error));
        struct stat info;
        QVERIFY(::stat(QFile::encodeName(target).constData(), &info) == 0);
        QCOMPARE(int(info.st_mode & 07777), mode);
    }

    // A second process restores two backups in turn without pause; killed at any moment, it
    // leaves the collection of one backup whole, never a mixture.
    void killedRestoreLeavesOneWholeCollection()
    {
        Fixture f;
        QVERIFY2(f.ok, qPrintable(f.error));
        const QStringList paths = markedBackups(f);
        QVERIFY(!QTest::currentTestFailed());
        f.language.close();
        for (int round = 0; round < 6; ++round) {
            killWorker({QStringLiteral("restore"), f.languagePath, paths[0], paths[1]});
            if (QTest::currentTestFailed())
                return;
            QVERIFY(f.language.open(f.languagePath, defaultDatabasePassword()));
            const QString mark = collectionMark(f.language);
            QVERIFY2(mark == QLatin1String("A") || mark == QLatin1String("B"), qPrintable(mark));
            f.language.close();
        }
    }

    // The same for merging and erasing: killed at any moment, the collection is empty or
    // that of one backup, whole, with its search copies.
    void killedMergeOrEraseLeavesOneWholeCollection()
    {
        Fixture f;
        QVERIFY2(f.ok, qPrintable(f.error));
        const QStringList paths = markedBackups(f);
        QVERIFY(!QTest::currentTestFailed());
        f.language.close();
        for (int round = 0; round < 8; ++round) {
            killWorker({QStringLiteral("merge-erase"), f.languagePath, paths[0], paths[1]});
            if (QTest::currentTestFailed())
                return;
            QVERIFY(f.language.open(f.languagePath, defaultDatabasePassword()));
            const QString mark = collectionMark(f.language);
            QVERIFY2(mark.isEmpty() || mark == QLatin1String("A") || mark == QLatin1String("B"),
                     qPrintable(mark));
            f.language.close();
        }
    }

    // A second process writes backups of two collections in turn to one file; killed at any
    // moment, it leaves that file whole, one collection or the other, and no journal; what a
    // kill left of the staging file is removed by the next backup.
    void killedBackupLeavesOneWholeFile()
    {
        Fixture f;
        QVERIFY2(f.ok, qPrintable(f.error));
        const QStringList languages = markedLanguages(f);
        QVERIFY(!QTest::currentTestFailed());
        const QString target = f.dir.filePath(QStringLiteral("mine.mdb"));
        const QStringList staging{QStringLiteral(".mine.mdb.*")};
        for (int round = 0; round < 6; ++round) {
            killWorker({QStringLiteral("backup"), languages[0], languages[1], f.templatePath,
                        test::demoInstallationPath(), target});
            if (QTest::currentTestFailed())
                return;
            const QStringList left =
                QDir(f.dir.path()).entryList(staging, QDir::Files | QDir::Hidden);
            QVERIFY2(left.size() <= 1 && !left.join(QString()).contains(QLatin1Char('-')),
                     qPrintable(left.join(QLatin1Char(' '))));
            QVERIFY(!QFileInfo::exists(target + QStringLiteral("-journal")));
            const QString mark = backupMark(target);
            QVERIFY2(mark == QLatin1String("A") || mark == QLatin1String("B"), qPrintable(mark));
        }
        QString error;
        QVERIFY2(
            writeBackup(f.language, f.templatePath, test::demoInstallationPath(), target, &error),
            qPrintable(error));
        QCOMPARE(QDir(f.dir.path()).entryList(staging, QDir::Files | QDir::Hidden), QStringList());
    }

    // A journal left beside the file a backup replaces belongs to the old file: killed right
    // after the new file took the name, the backup is the new one, whole, and no journal of
    // the old one can be played into it.
    void killedAfterTheRenameLeavesTheNewBackup()
    {
        Fixture f;
        QVERIFY2(f.ok, qPrintable(f.error));
        const QStringList languages = markedLanguages(f);
        QVERIFY(!QTest::currentTestFailed());
        // The old file, with the journal of a change it was in the middle of.
        const QString target = f.dir.filePath(QStringLiteral("mine.mdb"));
        QString error;
        {
            Database old;
            QVERIFY(old.open(languages[1], defaultDatabasePassword()));
            QVERIFY2(writeBackup(old, f.templatePath, test::demoInstallationPath(), target, &error),
                     qPrintable(error));
        }
        QByteArray journal;
        {
            Database old;
            QVERIFY(old.open(target, QString()));
            QVERIFY(old.execScript(QStringLiteral("PRAGMA cache_size=10; BEGIN; UPDATE Articles "
                                                  "SET Words = 'old ' || Words; UPDATE YourNotes "
                                                  "SET YourNotes = 'old ' || YourNotes;")));
            QFile hot(target + QStringLiteral("-journal"));
            QVERIFY(hot.open(QIODevice::ReadOnly));
            journal = hot.readAll();
            QVERIFY(old.execScript(QStringLiteral("ROLLBACK")));
        }
        QVERIFY(journal.size() > 4096);
        {
            QFile stale(target + QStringLiteral("-journal"));
            QVERIFY(stale.open(QIODevice::WriteOnly));
            stale.write(journal);
        }

        QProcess worker;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KILL_AFTER_RENAME));
        environment.insert(QStringLiteral("KILL_AFTER_RENAME_TO"), QStringLiteral("/mine.mdb"));
        worker.setProcessEnvironment(environment);
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(QStringLiteral(BACKUP_WORKER),
                     {QStringLiteral("backup"), languages[0], languages[1], f.templatePath,
                      test::demoInstallationPath(), target});
        QVERIFY(worker.waitForFinished(30000));
        QCOMPARE(worker.exitStatus(), QProcess::CrashExit);
        QCOMPARE(worker.readAll(), QByteArray());
        QCOMPARE(backupMark(target), QStringLiteral("A"));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("-journal")));
    }

private:
    // Two backups "A" and "B": a note on each of the verses 2:1 to 2:280 and a topic of that
    // name holding those verses with long blocks.
    QStringList markedBackups(Fixture &f)
    {
        QStringList paths;
        for (const QString &mark : {QStringLiteral("A"), QStringLiteral("B")}) {
            paths << f.backup(QStringLiteral("backup%1.mdb").arg(mark), [&](Database &db) {
                Transaction transaction(db);
                for (int verse = 1; verse <= 280; ++verse) {
                    if (!insertNote(db, 2, verse, mark + QStringLiteral(" note %1").arg(verse)))
                        return false;
                    for (const char *table : {"Articles", "Articles1"}) {
                        if (!insertArticle(db, QString::fromLatin1(table), mark, 2, verse,
                                           mark.repeated(2000)))
                            return false;
                    }
                }
                return transaction.commit();
            });
            if (paths.last().isEmpty())
                QTest::qFail(qPrintable(f.error), __FILE__, __LINE__);
        }
        return paths;
    }

    // Two copies of the language database holding the collections of those backups.
    QStringList markedLanguages(Fixture &f)
    {
        const QStringList backups = markedBackups(f);
        QStringList languages;
        for (int i = 0; i < 2 && !QTest::currentTestFailed(); ++i) {
            languages << f.dir.filePath(QStringLiteral("Language%1.ttb").arg(i));
            QFile::copy(f.languagePath, languages.last());
            Database language;
            if (!language.open(languages.last(), defaultDatabasePassword(), &f.error))
                QTest::qFail(qPrintable(f.error), __FILE__, __LINE__);
            Database backup;
            int leftOut = 0;
            if (!openBackup(backup, backups[i], &f.error) ||
                !restoreBackup(language, backup, &leftOut, &f.error))
                QTest::qFail(qPrintable(f.error), __FILE__, __LINE__);
        }
        return languages;
    }

    // Runs the second process and kills it at a random moment after its first round.
    static void killWorker(const QStringList &arguments)
    {
        const QString failure =
            test::killAtRandomAfterReady(QStringLiteral(BACKUP_WORKER), arguments);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // The mark of the one collection the language database holds whole: its notes on the
    // verses 2:1 to 2:280 with their search copies, its topic rows with their twins; empty for
    // no collection, a description of what is wrong otherwise.
    static QString collectionMark(Database &db)
    {
        QSet<QString> marks;
        int notes = 0;
        Statement rows = db.prepare(
            QStringLiteral("SELECT l.YourNotes, c.YourNotes FROM Lumtex l LEFT JOIN Lumtex1 c ON "
                           "c.sura = l.sura AND c.verse = l.verse WHERE l.YourNotes <> ''"));
        while (rows.next()) {
            const QString note = rows.value(0).toString();
            if (rows.value(1).toString() != noteSearchCopy(note))
                return QStringLiteral("a search copy out of step: ") + note;
            ++notes;
            marks.insert(note.mid(note.lastIndexOf(QStringLiteral(" note ")) - 1, 1));
        }
        const QStringList topics = rowsOf(
            db, QStringLiteral("SELECT Articles, count(*), (SELECT count(*) FROM Articles1 c WHERE "
                               "c.Articles = a.Articles AND c.Ind IS NULL AND c.Sura <> 0) FROM "
                               "Articles a WHERE Ind IS NULL AND Sura <> 0 GROUP BY Articles"));
        if (notes == 0 && topics.isEmpty() &&
            rowsOf(db, QStringLiteral("SELECT count(*) FROM Articles1 WHERE Ind IS NULL AND "
                                      "Sura <> 0")) == QStringList{"0"})
            return {};
        if (marks.size() != 1 || notes != 280 ||
            topics != QStringList{*marks.begin() + QStringLiteral("|280|280")})
            return QStringLiteral("notes %1 of %2, topics %3")
                .arg(notes)
                .arg(QStringList(marks.values()).join(u','), topics.join(u','));
        return *marks.begin();
    }

    // The same of a backup file, which must open as one and be whole.
    static QString backupMark(const QString &path)
    {
        Database backup;
        QString error;
        if (!openBackup(backup, path, &error))
            return error;
        if (rowsOf(backup, QStringLiteral("PRAGMA integrity_check")) != QStringList{"ok"})
            return QStringLiteral("damaged");
        const QStringList notes = rowsOf(
            backup, QStringLiteral("SELECT substr(YourNotes, 1, 1), count(*) FROM YourNotes GROUP "
                                   "BY 1"));
        const QStringList topics = rowsOf(
            backup, QStringLiteral("SELECT Articles, count(*) FROM Articles WHERE Sura <> 0 GROUP "
                                   "BY Articles"));
        if (notes.size() != 1 || topics != notes)
            return QStringLiteral("notes %1, topics %2").arg(notes.join(u','), topics.join(u','));
        return notes.first().section(QLatin1Char('|'), 0, 0) +
               (notes.first().endsWith(QLatin1String("|280")) ? QString()
                                                              : QStringLiteral(" not whole"));
    }
};

QTEST_GUILESS_MAIN(PersonalBackupTest)
#include "tst_personalbackup.moc"
