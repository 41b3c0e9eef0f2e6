#include "Database.h"
#include "PersonalBackup.h"
#include "SearchText.h"
#include "TestFolders.h"
#include "TestRandom.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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
        const QString path = f.backup(QStringLiteral("backup.mdb"), [](Database &db) {
            return insertNote(db, 2, 3, QStringLiteral("First")) &&
                   insertNote(db, 2, 4, QStringLiteral("Second")) &&
                   insertNote(db, 999, 1, QStringLiteral("No such verse")) &&
                   insertNote(db, 2, 5, QString()) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("Patience"), 2, 45,
                                 QStringLiteral("held already")) &&
                   insertArticle(db, QStringLiteral("Articles"), QStringLiteral("Patience"), 2, 153,
                                 QStringLiteral("new verse")) &&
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
            QCOMPARE(leftOut, 2); // the note on 999:1, the topic row at "two":1
        }
        const QString added = QStringLiteral("\r\n") + separator + QStringLiteral("\r\n");
        QCOMPARE(f.note(2, 3), added + QStringLiteral("First"));
        QCOMPARE(f.note(2, 4), QStringLiteral("Mine") + added + QStringLiteral("Second"));
        QCOMPARE(f.noteCopy(2, 4), noteSearchCopy(f.note(2, 4)));
        QCOMPARE(f.note(2, 5), QString());
        QCOMPARE(f.rows(topicRows, QStringLiteral("Articles")),
                 (QStringList{"Compassion|1|2|shared verse", "Patience|2|45|words of 2:45",
                              "Patience|2|153|new verse"}));
        QCOMPARE(f.rows(topicRows, QStringLiteral("Articles1")),
                 (QStringList{"Patience|2|45| held already ", "Patience|2|153| new verse "}));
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
        QVERIFY(f.addTopic(QStringLiteral("Articles"), QStringLiteral("Patience"), 2, 45));
        QVERIFY(f.addTopic(QStringLiteral("Articles"), QStringLiteral("Patience"), 2, 153));
        // Put last, shown last: a topic lists its verses in the order the reader put them.
        QVERIFY(f.addTopic(QStringLiteral("Articles"), QStringLiteral("Patience"), 1, 5));
        QVERIFY(f.addTopic(QStringLiteral("Articles1"), QStringLiteral("Patience"), 2, 45));
        QVERIFY(f.addTopic(QStringLiteral("Articles1"), QStringLiteral("Patience"), 1, 5));
        QVERIFY(f.language.exec(QStringLiteral("UPDATE Articles SET Words='My general notes' "
                                               "WHERE Articles='GeneralNotes'")));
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
        QVERIFY(f.language.exec(QStringLiteral("UPDATE Articles SET Words='' WHERE "
                                               "Articles='GeneralNotes'")));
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
        Database backup;
        QString error;
        int leftOut = -1;
        QVERIFY2(openBackup(backup, path, &error), qPrintable(error));
        QVERIFY2(restoreBackup(f.language, backup, &leftOut, &error), qPrintable(error));
        QCOMPARE(leftOut, 3);
        QCOMPARE(f.note(2, 3), QStringLiteral("Here"));
        QCOMPARE(f.noteCopy(2, 3), noteSearchCopy(QStringLiteral("Here")));
        QCOMPARE(f.rows(topicRows, QStringLiteral("Articles")),
                 QStringList{QStringLiteral("Patience|2|45|kept")});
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

    // A second process restores two backups in turn without pause; killed at any moment, it
    // leaves the collection of one backup whole, never a mixture.
    void killedRestoreLeavesOneWholeCollection()
    {
        Fixture f;
        QVERIFY2(f.ok, qPrintable(f.error));
        QString paths[2];
        for (int b = 0; b < 2; ++b) {
            const QString mark = b == 0 ? QStringLiteral("A") : QStringLiteral("B");
            paths[b] = f.backup(QStringLiteral("backup%1.mdb").arg(mark), [&](Database &db) {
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
            QVERIFY2(!paths[b].isEmpty(), qPrintable(f.error));
        }
        f.language.close();
        QRandomGenerator random = test::seededRandom();
        for (int round = 0; round < 6; ++round) {
            QProcess restorer;
            restorer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            restorer.start(QStringLiteral(BACKUP_RESTORER), {f.languagePath, paths[0], paths[1]});
            QVERIFY2(restorer.waitForStarted(), qPrintable(restorer.errorString()));
            QVERIFY2(restorer.waitForReadyRead(30000), "the restorer never got ready");
            QCOMPARE(restorer.readLine().trimmed(), QByteArray("ready"));
            QTest::qWait(random.bounded(5, 80));
            restorer.kill();
            QVERIFY(restorer.waitForFinished(10000));
            QCOMPARE(restorer.exitStatus(), QProcess::CrashExit);

            QVERIFY(f.language.open(f.languagePath, defaultDatabasePassword()));
            const QStringList topics = rowsOf(
                f.language, QStringLiteral("SELECT DISTINCT Articles FROM Articles WHERE Ind IS "
                                           "NULL AND Sura <> 0 UNION ALL SELECT DISTINCT Articles "
                                           "FROM Articles1 WHERE Ind IS NULL AND Sura <> 0"));
            QCOMPARE(topics.size(), 2);
            QCOMPARE(topics.at(0), topics.at(1));
            const QString mark = topics.at(0);
            QCOMPARE(rowsOf(f.language, QStringLiteral("SELECT count(*) FROM Articles WHERE "
                                                       "Ind IS NULL AND Sura <> 0")),
                     QStringList{"280"});
            QCOMPARE(rowsOf(f.language, QStringLiteral("SELECT count(*) FROM Lumtex WHERE sura=2 "
                                                       "AND verse BETWEEN 1 AND 280 AND "
                                                       "YourNotes LIKE '%1 note %'")
                                            .arg(mark)),
                     QStringList{"280"});
            QCOMPARE(rowsOf(f.language, QStringLiteral("SELECT count(*) FROM Lumtex1 WHERE sura=2 "
                                                       "AND YourNotes LIKE ' %1 note %'")
                                            .arg(mark)),
                     QStringList{"280"});
            f.language.close();
        }
    }
};

QTEST_GUILESS_MAIN(PersonalBackupTest)
#include "tst_personalbackup.moc"
