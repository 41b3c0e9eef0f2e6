#include "DataControl.h"
#include "DataFixture.h"
#include "Database.h"
#include "PasswordVerifier.h"
#include "Recordset.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velnora;
using velnora::test::DataFixture;

namespace {

const QString fixturePassword = QString::fromLatin1(DataFixture::password);

QString columnOf(Recordset &rs, const QString &field)
{
    QStringList values;
    for (rs.moveFirst(); !rs.isEof(); rs.moveNext())
        values.append(rs.isNull(field) ? QStringLiteral("<null>") : rs.text(field));
    return values.join(QLatin1Char(','));
}

} // namespace

class TestDataAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pbkdf2KnownAnswers();
    void password_data();
    void password();
    void damagedVerifierRefused_data();
    void damagedVerifierRefused();
    void backupWithoutPassword();
    void shippedDatabaseOpensOnReadOnlyMedia();
    void openFailures();
    void lockedFile();
    void oneStatementOnly();
    void languageNames_data();
    void languageNames();
    void languageFileLetterCase();
    void transactionRollsBackUnlessCommitted();

    void threeStates();
    void failedQueryLeavesNoResult();
    void recordSourceRefused_data();
    void recordSourceRefused();
    void positions();
    void fieldsByNameAndPosition();
    void nullKeptApartFromEmpty();
    void addNewLeavesNulls();
    void updateByRowid();
    void updateOfVanishedRow();
    void deleteThenPosition();
    void deleteWalk();
    void joinIsReadOnly();
    void bareTableName();

    void moveSignalOnEveryMove();
    void boundFieldsFollowTheRow();
    void saveBoundFields();
};

void TestDataAccess::pbkdf2KnownAnswers()
{
    QCOMPARE(pbkdf2Sha256("password", "salt", 1, 32).toHex(),
             QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"));
    QCOMPARE(pbkdf2Sha256("password", "salt", 2, 32).toHex(),
             QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"));
    QCOMPARE(pbkdf2Sha256("password", "salt", 4096, 32).toHex(),
             QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"));
    // More than one block of output.
    QCOMPARE(pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
             QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                        "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
}

void TestDataAccess::password_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");

    QTest::newRow("right password") << fixturePassword << true << QString();
    QTest::newRow("wrong password") << "Wrong-Secret-9" << false << "password is not correct";
    QTest::newRow("letter case counts")
        << fixturePassword.toUpper() << false << "password is not correct";
    QTest::newRow("no password") << QString() << false << "protected by a password";
}

void TestDataAccess::password()
{
    QFETCH(QString, given);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    DataFixture fixture;
    Database db;
    QString error;
    QCOMPARE(db.open(fixture.path(), given, &error), opens);
    QCOMPARE(db.isOpen(), opens);
    if (!opens) {
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY(!given.isEmpty() ? !error.contains(given) : true);
        QVERIFY(!error.contains(fixturePassword));
    } else {
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Lumtex")).toInt(), 7);
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA journal_mode")).toString(),
                 QStringLiteral("wal"));
    }
    // The file holds no trace of the password itself.
    QFile file(fixture.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains(fixturePassword.toUtf8()));
}

// A language database as shipped (rollback journal) is read where nothing can be written,
// and left as it is; a copy that can be written goes over to WAL and keeps it.
void TestDataAccess::shippedDatabaseOpensOnReadOnlyMedia()
{
    DataFixture fixture;
    QVERIFY(fixture.db()->execScript(QStringLiteral("PRAGMA journal_mode=DELETE")));
    fixture.db()->close();
    QTemporaryDir media;
    const QString shipped = media.filePath(QStringLiteral("English.ttb"));
    QVERIFY(QFile::copy(fixture.path(), shipped));
    if (!test::setFolderImmutable(media.path(), true))
        QSKIP("a folder cannot be made unwritable here");
    {
        const auto writable = qScopeGuard([&] { test::setFolderImmutable(media.path(), false); });
        Database db;
        QString error;
        QVERIFY2(db.open(shipped, QString::fromLatin1(DataFixture::password), &error),
                 qPrintable(error));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Lumtex")).toInt(), 7);
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA journal_mode")).toString(),
                 QStringLiteral("delete"));
        QCOMPARE(QDir(media.path()).entryList(QDir::Files), QStringList({"English.ttb"}));
    }

    QTemporaryDir writable;
    const QString copy = writable.filePath(QStringLiteral("English.ttb"));
    QVERIFY(QFile::copy(shipped, copy));
    for (int open = 0; open < 2; ++open) {
        Database db;
        QVERIFY(db.open(copy, QString::fromLatin1(DataFixture::password)));
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA journal_mode")).toString(),
                 QStringLiteral("wal"));
    }
}

void TestDataAccess::damagedVerifierRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("iterations far too many") << "passwordIterations"
                                             << "2000000000";
    QTest::newRow("iterations negative") << "passwordIterations"
                                         << "-5";
    QTest::newRow("verifier far too long") << "passwordVerifier" << QString(200000, u'a');
}

void TestDataAccess::damagedVerifierRefused()
{
    // A damaged file must neither hang the reader nor open.
    QFETCH(QString, name);
    QFETCH(QString, value);
    DataFixture fixture;
    QVERIFY(fixture.db()->exec(
        QStringLiteral("UPDATE _velnora_meta SET value = ?1 WHERE name = ?2"), {value, name}));
    QCOMPARE(fixture.db()->changes(), 1);
    fixture.db()->close();
    Database db;
    QString error;
    QVERIFY(!db.open(fixture.path(), fixturePassword, &error));
    QVERIFY2(error.contains(QLatin1String("password is not correct")), qPrintable(error));
    QVERIFY(!error.contains(fixturePassword));
}

void TestDataAccess::backupWithoutPassword()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Backup.mdb"));
    {
        Database db;
        QVERIFY(db.create(path, QString()));
        QVERIFY(createBackupSchema(db));
    }
    Database db;
    QString error;
    QVERIFY2(db.open(path, QString(), &error), qPrintable(error));
    QVERIFY(db.hasTable(QStringLiteral("yournotes")));
    QVERIFY(db.hasTable(QStringLiteral("Articles1")));
    QCOMPARE(db.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    db.close();

    // A file without a verifier is no language database: a password does not open it.
    QVERIFY(!db.open(path, defaultDatabasePassword(), &error));
    QVERIFY2(error.contains(QLatin1String("no password check")), qPrintable(error));
    QVERIFY(!error.contains(defaultDatabasePassword()));
}

void TestDataAccess::openFailures()
{
    QTemporaryDir dir;
    Database db;
    QString error;
    QVERIFY(!db.open(dir.filePath(QStringLiteral("missing.ttb")), fixturePassword, &error));
    QVERIFY2(error.contains(QLatin1String("does not exist")), qPrintable(error));

    const QString text = dir.filePath(QStringLiteral("text.ttb"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    QVERIFY(!db.open(text, fixturePassword, &error));
    QVERIFY2(error.contains(QLatin1String("not a database")), qPrintable(error));
    QVERIFY(!db.isOpen());

    QVERIFY(!db.open(dir.path(), fixturePassword, &error));
    QVERIFY(!db.create(text, QString(), &error));
    QVERIFY2(error.contains(QLatin1String("already exists")), qPrintable(error));

    // A damaged database: the header is right, the schema page is not.
    DataFixture fixture;
    fixture.db()->close();
    QFile damaged(fixture.path());
    QVERIFY(damaged.open(QIODevice::ReadWrite));
    damaged.seek(100);
    damaged.write(QByteArray(3000, '\x5a'));
    damaged.close();
    QVERIFY(!db.open(fixture.path(), fixturePassword, &error));
    QVERIFY2(error.contains(QLatin1String("malformed")), qPrintable(error));
    QVERIFY(!db.isOpen());
}

void TestDataAccess::lockedFile()
{
    // A backup keeps a rollback journal: a writer holding it exclusively keeps others out,
    // and they give up with a message after the busy timeout.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Backup.mdb"));
    Database holder;
    QVERIFY(holder.create(path, QString()));
    QVERIFY(createBackupSchema(holder));
    QVERIFY(holder.execScript(QStringLiteral("BEGIN EXCLUSIVE; INSERT INTO YourNotes VALUES "
                                             "(1, 1, 'x')")));
    Database other;
    QString error;
    QVERIFY(!other.open(path, QString(), &error));
    QVERIFY2(error.contains(QLatin1String("locked")), qPrintable(error));
    QVERIFY(holder.execScript(QStringLiteral("COMMIT")));
    QVERIFY2(other.open(path, QString(), &error), qPrintable(error));
}

void TestDataAccess::oneStatementOnly()
{
    DataFixture fixture;
    Database &db = *fixture.db();
    QString error;
    QVERIFY(!db.exec(QStringLiteral("DELETE FROM Q WHERE Sura=1; DELETE FROM Lumtex"), {}, &error));
    QVERIFY2(error.contains(QLatin1String("more than one statement")), qPrintable(error));
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Q")).toInt(), 7);
    QVERIFY(db.exec(QStringLiteral("DELETE FROM Q WHERE Sura=?1;"), {1}));
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Q")).toInt(), 5);
    QVERIFY(!db.prepare(QStringLiteral("  ;  "), &error).isValid());
    QVERIFY(!db.exec(QStringLiteral("SELECT nonsense FROM Q"), {}, &error));
    QVERIFY2(error.contains(QLatin1String("nonsense")), qPrintable(error));
}

void TestDataAccess::languageNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "Fixture" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "  " << false;
    QTest::newRow("parent") << "../Fixture" << false;
    QTest::newRow("dots") << ".." << false;
    QTest::newRow("slash") << "sub/Fixture" << false;
    QTest::newRow("backslash") << "sub\\Fixture" << false;
    QTest::newRow("absolute") << "/tmp/Fixture" << false;
    QTest::newRow("missing file") << "Klingon" << false;
}

void TestDataAccess::languageNames()
{
    QFETCH(QString, language);
    QFETCH(bool, accepted);
    DataFixture fixture;
    Database db;
    QString error;
    QCOMPARE(db.openLanguageDatabase(fixture.folder(), language, fixturePassword, &error),
             accepted);
    QCOMPARE(error.isEmpty(), accepted);
}

void TestDataAccess::languageFileLetterCase()
{
    DataFixture fixture;
    Database db;
    QString error;
    QVERIFY2(db.openLanguageDatabase(fixture.folder(), QStringLiteral("FIXTURE"), fixturePassword,
                                     &error),
             qPrintable(error));
    QVERIFY(db.path().endsWith(QLatin1String("/Fixture.ttb")));
}

void TestDataAccess::transactionRollsBackUnlessCommitted()
{
    DataFixture fixture;
    Database &db = *fixture.db();
    {
        Transaction transaction(db);
        QVERIFY(transaction.isActive());
        QVERIFY(db.exec(QStringLiteral("DELETE FROM Lumtex")));
        Transaction nested(db);
        QVERIFY(!nested.isActive());
    }
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Lumtex")).toInt(), 7);
    {
        Transaction transaction(db);
        QVERIFY(db.exec(QStringLiteral("DELETE FROM Lumtex WHERE sura=3")));
        QVERIFY(transaction.commit());
    }
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Lumtex")).toInt(), 5);
    QVERIFY(!db.inTransaction());
}

void TestDataAccess::threeStates()
{
    DataFixture fixture;
    Recordset rs;
    QCOMPARE(rs.state(), Recordset::State::NoResult);
    QVERIFY(rs.isEof() && rs.isBof());
    QVERIFY(!rs.moveNext());
    QCOMPARE(rs.recordCount(), 0);

    QVERIFY(rs.open(fixture.db(), QStringLiteral("Select * from Lumtex where sura=99")));
    QCOMPARE(rs.state(), Recordset::State::Empty);
    QVERIFY(rs.hasResult());
    QVERIFY(rs.isEof() && rs.isBof());
    QCOMPARE(rs.absolutePosition(), 0);
    // No move leaves an empty result set where EOF and BOF both hold.
    QVERIFY(!rs.movePrevious());
    QVERIFY(!rs.moveNext());
    QVERIFY(rs.isEof() && rs.isBof());
    QCOMPARE(rs.fieldCount(), 7);
    QVERIFY(!rs.value(QStringLiteral("Words")).isValid());

    QVERIFY(rs.open(fixture.db(), QStringLiteral("Select * from Lumtex where sura=2")));
    QCOMPARE(rs.state(), Recordset::State::Rows);
    QCOMPARE(rs.recordCount(), 3);
    QCOMPARE(rs.absolutePosition(), 1);
}

void TestDataAccess::failedQueryLeavesNoResult()
{
    DataFixture fixture;
    DataControl control;
    control.setDatabase(fixture.db());
    control.setRecordSource(QStringLiteral("Select * from Lumtex"));
    QVERIFY(control.refresh());
    QCOMPARE(control.recordset()->recordCount(), 7);

    control.setRecordSource(QStringLiteral("Select * from NoSuchTable"));
    QString error;
    QVERIFY(!control.refresh(&error));
    QVERIFY2(error.contains(QLatin1String("NoSuchTable")), qPrintable(error));
    QCOMPARE(control.recordset()->state(), Recordset::State::NoResult);
    QCOMPARE(control.recordset()->recordCount(), 0);
    QVERIFY(control.recordset()->isEof());
    // The record source reads back as it was set.
    QCOMPARE(control.recordSource(), QStringLiteral("Select * from NoSuchTable"));

    DataControl unconnected;
    unconnected.setRecordSource(QStringLiteral("Select * from Lumtex"));
    QVERIFY(!unconnected.refresh());
    QCOMPARE(unconnected.recordset()->state(), Recordset::State::NoResult);
}

void TestDataAccess::recordSourceRefused_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("two statements") << "Select * from Lumtex; Delete from Lumtex";
    QTest::newRow("two selects") << "Select * from Lumtex; Select * from Q";
    QTest::newRow("delete") << "Delete from Lumtex";
    QTest::newRow("update") << "Update Lumtex set YourNotes='x'";
    QTest::newRow("pragma") << "PRAGMA table_info(Lumtex)";
    QTest::newRow("attach") << "ATTACH DATABASE '/tmp/x.db' AS x";
    QTest::newRow("empty") << "";
    QTest::newRow("unknown table name") << "NoSuchTable";
}

void TestDataAccess::recordSourceRefused()
{
    QFETCH(QString, source);
    DataFixture fixture;
    Recordset rs;
    QString error;
    QVERIFY(!rs.open(fixture.db(), source, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(rs.state(), Recordset::State::NoResult);
    QCOMPARE(fixture.db()->scalar(QStringLiteral("SELECT count(*) FROM Lumtex")).toInt(), 7);
    QVERIFY(fixture.db()
                ->scalar(QStringLiteral("SELECT count(*) FROM Lumtex WHERE "
                                        "YourNotes='x'"))
                .toInt() == 0);
}

void TestDataAccess::positions()
{
    DataFixture fixture;
    Recordset rs;
    QVERIFY(rs.open(fixture.db(), QStringLiteral("Select * from Lumtex order by sura, verse")));
    QCOMPARE(rs.recordCount(), 7);
    QCOMPARE(rs.absolutePosition(), 1);
    QVERIFY(!rs.isBof());

    QVERIFY(rs.movePrevious());
    QVERIFY(rs.isBof());
    QVERIFY(!rs.isEof());
    QCOMPARE(rs.absolutePosition(), 0);
    QVERIFY(!rs.hasCurrentRow());
    QVERIFY(!rs.movePrevious());

    QVERIFY(rs.moveLast());
    QCOMPARE(rs.absolutePosition(), 7);
    QVERIFY(!rs.isEof());
    QVERIFY(rs.moveNext());
    QVERIFY(rs.isEof());
    QCOMPARE(rs.absolutePosition(), 0);
    QVERIFY(!rs.value(QStringLiteral("sura")).isValid());
    QVERIFY(!rs.moveNext());
    QVERIFY(rs.movePrevious());
    QCOMPARE(rs.absolutePosition(), 7);

    QVERIFY(rs.setAbsolutePosition(4)); // verse 2:1
    QCOMPARE(rs.value(QStringLiteral("sura")).toInt(), 2);
    QCOMPARE(rs.value(QStringLiteral("verse")).toInt(), 1);
    QVERIFY(!rs.setAbsolutePosition(0));
    QVERIFY(!rs.setAbsolutePosition(8));
    QCOMPARE(rs.absolutePosition(), 4);

    QVERIFY(rs.moveFirst());
    int count = 0;
    while (!rs.isEof()) {
        ++count;
        rs.moveNext();
    }
    QCOMPARE(count, 7);
}

void TestDataAccess::fieldsByNameAndPosition()
{
    DataFixture fixture;
    Recordset rs;
    QVERIFY(rs.open(fixture.db(), QStringLiteral("Select Sura, VERSE from Lumtex where sura=3")));
    QCOMPARE(rs.fieldIndex(QStringLiteral("sura")), 0);
    QCOMPARE(rs.fieldIndex(QStringLiteral("SURA")), 0);
    QCOMPARE(rs.fieldIndex(QStringLiteral("Verse")), 1);
    QCOMPARE(rs.fieldIndex(QStringLiteral("Words")), -1);
    QCOMPARE(rs.value(0).toInt(), 3);
    QCOMPARE(rs.value(QStringLiteral("verse")).toInt(), 0);

    // A Select * join returns ID twice: the name finds the first, "Table.ID" the other.
    QVERIFY(rs.open(fixture.db(),
                    QStringLiteral("Select * from Headers,SuraTable where "
                                   "Headers.sura=SuraTable.chOrder and instr(1,header,'Moses',1) "
                                   "order by SuraTable.rvOrder,verse")));
    QCOMPARE(rs.recordCount(), 2);
    QCOMPARE(rs.value(QStringLiteral("id")).toInt(), 1);
    QCOMPARE(rs.value(QStringLiteral("SuraTable.ID")).toInt(), 2);
    QCOMPARE(rs.value(QStringLiteral("headers.id")).toInt(), 1);
    QCOMPARE(rs.value(QStringLiteral("Title")).toString(), QStringLiteral("The Heifer"));
    QCOMPARE(rs.value(QStringLiteral("chorder")).toInt(), 2);
    QCOMPARE(rs.value(QStringLiteral("RVOrder")).toInt(), 87);
}

void TestDataAccess::nullKeptApartFromEmpty()
{
    DataFixture fixture;
    Recordset rs;
    QVERIFY(rs.open(fixture.db(), QStringLiteral("Select * from Lumtex where sura=2 order by "
                                                 "verse")));
    QVERIFY(rs.setAbsolutePosition(1)); // YourNotes ''
    QVERIFY(rs.value(QStringLiteral("YourNotes")).isValid());
    QVERIFY(!rs.isNull(QStringLiteral("YourNotes")));
    QCOMPARE(rs.value(QStringLiteral("YourNotes")).toString(), QString());
    QVERIFY(rs.setAbsolutePosition(2)); // YourNotes NULL
    QVERIFY(!rs.value(QStringLiteral("YourNotes")).isValid());
    QVERIFY(rs.isNull(QStringLiteral("yournotes")));
    QCOMPARE(rs.text(QStringLiteral("YourNotes")), QString());
    QCOMPARE(rs.value(QStringLiteral("sum")).typeId(), QMetaType::LongLong);
}

void TestDataAccess::addNewLeavesNulls()
{
    DataFixture fixture;
    Recordset rs;
    QVERIFY(rs.open(fixture.db(), QStringLiteral("Select * from Articles order by ID")));
    QVERIFY(rs.isUpdatable());
    QCOMPARE(rs.tableName(), QStringLiteral("Articles"));
    QVERIFY(rs.addNew());
    QVERIFY(!rs.value(QStringLiteral("Words")).isValid());
    QVERIFY(rs.setValue(QStringLiteral("articles"), QStringLiteral("New topic")));
    QVERIFY(rs.setValue(QStringLiteral("Sura"), 2));
    QVERIFY(rs.setValue(QStringLiteral("Verse"), 1));
    QVERIFY(rs.setValue(QStringLiteral("Words"), QString(QLatin1String(""))));
    QString error;
    QVERIFY2(rs.update(&error), qPrintable(error));
    QCOMPARE(rs.recordCount(), 4);
    QCOMPARE(rs.absolutePosition(), 4);
    // The key comes from the table; fields never set stay Null; empty text stays text.
    QCOMPARE(rs.value(QStringLiteral("ID")).toInt(), 4);
    QVERIFY(rs.isNull(QStringLiteral("GroupID")));
    QVERIFY(rs.isNull(QStringLiteral("Ind")));
    QVERIFY(!rs.isNull(QStringLiteral("Words")));

    auto db = fixture.db();
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Articles WHERE Articles='new topic' "
                                       "AND Ind IS NULL AND GroupID IS NULL AND Words=''"))
                 .toInt(),
             1);

    // Bound parameters: text with apostrophes and SQL goes in as it stands.
    QVERIFY(rs.addNew());
    const QString odd = QStringLiteral("it's'); DELETE FROM Articles; --");
    QVERIFY(rs.setValue(QStringLiteral("Articles"), odd));
    QVERIFY(rs.update());
    QCOMPARE(rs.text(QStringLiteral("Articles")), odd);
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Articles")).toInt(), 5);

    // A new row left by a move is saved, as the row set did.
    QVERIFY(rs.addNew());
    QVERIFY(rs.setValue(QStringLiteral("Articles"), QStringLiteral("saved on move")));
    QVERIFY(rs.moveFirst());
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Articles")).toInt(), 6);

    // cancelUpdate drops a new row.
    QVERIFY(rs.addNew());
    rs.cancelUpdate();
    QVERIFY(rs.update());
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Articles")).toInt(), 6);
}

void TestDataAccess::updateByRowid()
{
    DataFixture fixture;
    auto db = fixture.db();
    // Two identical rows in a table without a key: only the current one changes.
    QVERIFY(db->exec(QStringLiteral("INSERT INTO SimWords (\"Word/Phrase\", Similar1) VALUES "
                                    "('god', 'lord'), ('god', 'lord')")));
    Recordset rs;
    QVERIFY(rs.open(db, QStringLiteral("SimWords")));
    QVERIFY(rs.isUpdatable());
    QVERIFY(rs.setAbsolutePosition(2));
    QVERIFY(rs.setValue(QStringLiteral("Similar1"), QStringLiteral("master")));
    QCOMPARE(rs.text(QStringLiteral("similar1")), QStringLiteral("master"));
    QVERIFY(rs.update());
    QCOMPARE(rs.value(QStringLiteral("Word/Phrase")).toString(), QStringLiteral("god"));
    QCOMPARE(columnOf(rs, QStringLiteral("Similar1")), QStringLiteral("lord,master"));
    QCOMPARE(db->scalar(QStringLiteral("SELECT group_concat(Similar1) FROM SimWords")).toString(),
             QStringLiteral("lord,master"));

    // Setting Null writes Null.
    QVERIFY(rs.moveFirst());
    QVERIFY(rs.setValue(QStringLiteral("Similar1"), QVariant()));
    QVERIFY(rs.update());
    QCOMPARE(
        db->scalar(QStringLiteral("SELECT count(*) FROM SimWords WHERE Similar1 IS NULL")).toInt(),
        1);

    // A failed write keeps the edit pending and reports the engine's message.
    QVERIFY(rs.open(db, QStringLiteral("Select * from Lumtex where sura=1 order by verse")));
    QVERIFY(rs.setValue(QStringLiteral("verse"), 2)); // (1, 2) exists: the key refuses it
    QString error;
    QVERIFY(!rs.update(&error));
    QVERIFY2(error.contains(QLatin1String("UNIQUE")), qPrintable(error));
    QVERIFY(rs.isEditing());
    rs.cancelUpdate();
    QCOMPARE(rs.value(QStringLiteral("verse")).toInt(), 1);
}

void TestDataAccess::updateOfVanishedRow()
{
    // Another program deletes the row while its note is being edited: the save says so.
    DataFixture fixture;
    Recordset rs;
    QVERIFY(rs.open(fixture.db(), QStringLiteral("Select * from Lumtex where sura=1 and verse=2")));
    Database other;
    QVERIFY(other.open(fixture.path(), QString::fromLatin1(DataFixture::password)));
    QVERIFY(other.exec(QStringLiteral("DELETE FROM Lumtex WHERE sura=1 AND verse=2")));
    QVERIFY(rs.setValue(QStringLiteral("YourNotes"), QStringLiteral("a new note")));
    QString error;
    QVERIFY(!rs.update(&error));
    QVERIFY2(error.contains(QLatin1String("no longer")), qPrintable(error));
    QVERIFY(rs.isEditing());
}

void TestDataAccess::deleteThenPosition()
{
    DataFixture fixture;
    Recordset rs;
    QVERIFY(rs.open(fixture.db(), QStringLiteral("Select * from Q where Sura=2 order by Verse")));
    QVERIFY(rs.setAbsolutePosition(2)); // 2:1
    QVERIFY(rs.remove());
    QCOMPARE(rs.recordCount(), 2);
    // Until the next move the position stands on the deleted row, which has no fields.
    QVERIFY(!rs.hasCurrentRow());
    QVERIFY(!rs.isEof());
    QCOMPARE(rs.absolutePosition(), 2);
    QVERIFY(!rs.value(QStringLiteral("Verse")).isValid());
    QVERIFY(rs.moveNext());
    QCOMPARE(rs.value(QStringLiteral("Verse")).toInt(), 2);
    QCOMPARE(rs.absolutePosition(), 2);

    // Deleting the last row, then MoveNext: EOF. MovePrevious from a deleted row: the row before.
    QVERIFY(rs.remove());
    QVERIFY(!rs.isEof());
    QVERIFY(rs.moveNext());
    QVERIFY(rs.isEof());
    QVERIFY(rs.moveFirst());
    QCOMPARE(rs.value(QStringLiteral("Verse")).toInt(), 0);
    QCOMPARE(fixture.db()->scalar(QStringLiteral("SELECT count(*) FROM Q WHERE Sura=2")).toInt(),
             1);
}

void TestDataAccess::deleteWalk()
{
    // Emptying a table the way the builder does: delete the current row, move next, until EOF.
    DataFixture fixture;
    Recordset rs;
    QVERIFY(rs.open(fixture.db(), QStringLiteral("Lumtex")));
    int deleted = 0;
    while (!rs.isEof()) {
        QVERIFY(rs.remove());
        ++deleted;
        rs.moveNext();
    }
    QCOMPARE(deleted, 7);
    QCOMPARE(rs.state(), Recordset::State::Empty);
    QVERIFY(!rs.movePrevious());
    QVERIFY(rs.isEof() && rs.isBof());

    // MovePrevious from the deleted only row, too, ends where EOF and BOF both hold.
    QVERIFY(rs.open(fixture.db(), QStringLiteral("Select * from Q where Sura=1 and Verse=1")));
    QVERIFY(rs.remove());
    QVERIFY(rs.movePrevious());
    QVERIFY(rs.isEof() && rs.isBof());
    QCOMPARE(fixture.db()->scalar(QStringLiteral("SELECT count(*) FROM Lumtex")).toInt(), 0);
}

void TestDataAccess::joinIsReadOnly()
{
    DataFixture fixture;
    Recordset rs;
    QVERIFY(rs.open(fixture.db(),
                    QStringLiteral("Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q "
                                   "where Lumtex.sura=Q.sura and Lumtex.verse=Q.verse")));
    QVERIFY(!rs.isUpdatable());
    QVERIFY(!rs.setValue(QStringLiteral("Words"), QStringLiteral("x")));
    QVERIFY(!rs.addNew());
    QVERIFY(!rs.remove());
    QVERIFY(rs.open(fixture.db(), QStringLiteral("Select distinct sura from Lumtex")));
    QVERIFY(!rs.isUpdatable());
    QVERIFY(rs.open(fixture.db(), QStringLiteral("Select count(*) from Lumtex where sura=2")));
    QVERIFY(!rs.isUpdatable());
    QCOMPARE(rs.value(0).toInt(), 3);
}

void TestDataAccess::bareTableName()
{
    DataFixture fixture;
    Recordset rs;
    QVERIFY(rs.open(fixture.db(), QStringLiteral("suratable")));
    QCOMPARE(rs.recordCount(), 6);
    QVERIFY(rs.isUpdatable());
    QVERIFY(rs.open(fixture.db(), QStringLiteral(" IntSuras ")));
    QCOMPARE(rs.recordCount(), 2);
}

void TestDataAccess::moveSignalOnEveryMove()
{
    DataFixture fixture;
    DataControl control;
    control.setDatabase(fixture.db());
    control.setRecordSource(QStringLiteral("Select * from Lumtex where sura=2 order by verse"));
    QSignalSpy spy(&control, &DataControl::moveComplete);
    QVERIFY(control.refresh());
    QCOMPARE(spy.count(), 1);
    Recordset *rs = control.recordset();
    rs->moveNext();
    rs->movePrevious();
    rs->moveLast();
    rs->moveFirst();
    rs->setAbsolutePosition(2);
    rs->setAbsolutePosition(2);
    QCOMPARE(spy.count(), 7);
    QVERIFY(!rs->setAbsolutePosition(9));
    QCOMPARE(spy.count(), 7);
    QVERIFY(control.refresh());
    QCOMPARE(spy.count(), 8);
    QCOMPARE(rs->absolutePosition(), 1);
}

void TestDataAccess::boundFieldsFollowTheRow()
{
    DataFixture fixture;
    DataControl control;
    control.setDatabase(fixture.db());
    QLabel notes;
    QStringList seen;
    control.bindField(QStringLiteral("yournotes"), &notes, "text");
    const int id = control.bindField(QStringLiteral("Verse"), [&](const QVariant &v) {
        seen.append(v.isValid() ? v.toString() : QStringLiteral("<none>"));
    });
    // The move signal comes first; the bound fields then hold the new row.
    QString textAtMove;
    connect(&control, &DataControl::moveComplete, this, [&] { textAtMove = notes.text(); });

    control.setRecordSource(QStringLiteral("Select * from Lumtex where sura=1 order by verse"));
    QVERIFY(control.refresh());
    QCOMPARE(notes.text(), QString());
    control.recordset()->moveNext();
    QCOMPARE(notes.text(), QStringLiteral("my note on mercy"));
    QCOMPARE(textAtMove, QString());
    control.recordset()->moveNext(); // EOF: no row, empty text
    QCOMPARE(notes.text(), QString());
    QCOMPARE(seen,
             QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("<none>")}));

    control.recordset()->moveFirst();
    QCOMPARE(seen.size(), 4);
    control.unbindField(id);
    control.setRecordSource(QStringLiteral("Select * from Lumtex where sura=1 and verse=2"));
    QVERIFY(control.refresh());
    QCOMPARE(notes.text(), QStringLiteral("my note on mercy"));
    QCOMPARE(seen.size(), 4);
    // An empty result, and a failed one, empty the bound boxes.
    control.setRecordSource(QStringLiteral("Select * from Lumtex where sura=77"));
    QVERIFY(control.refresh());
    QCOMPARE(notes.text(), QString());
    control.setRecordSource(QStringLiteral("Select * from Lumtex where sura=1 and verse=2"));
    QVERIFY(control.refresh());
    control.setRecordSource(QStringLiteral("Select * from Nothing"));
    QVERIFY(!control.refresh());
    QCOMPARE(notes.text(), QString());
}

void TestDataAccess::saveBoundFields()
{
    DataFixture fixture;
    DataControl control;
    control.setDatabase(fixture.db());
    QLabel notes;
    control.bindField(QStringLiteral("YourNotes"), &notes, "text");
    control.setRecordSource(QStringLiteral("Select * from Lumtex where sura=2 and verse=1"));
    QVERIFY(control.refresh());
    notes.setText(QStringLiteral("typed note"));
    // A move does not write the box back; only saveBoundFields does.
    control.recordset()->moveFirst();
    QCOMPARE(fixture.db()
                 ->scalar(QStringLiteral("SELECT YourNotes FROM Lumtex WHERE sura=2 AND "
                                         "verse=1"))
                 .isValid(),
             false);
    notes.setText(QStringLiteral("typed note"));
    QVERIFY(control.saveBoundFields());
    QCOMPARE(fixture.db()
                 ->scalar(QStringLiteral("SELECT YourNotes FROM Lumtex WHERE sura=2 AND verse=1"))
                 .toString(),
             QStringLiteral("typed note"));
}

QTEST_MAIN(TestDataAccess)
#include "tst_dataaccess.moc"
