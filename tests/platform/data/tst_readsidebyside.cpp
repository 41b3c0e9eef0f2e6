#include "DataFixture.h"
#include "ReadSideBySide.h"
#include "Recordset.h"
#include "Transaction.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace velnora;
using namespace velnora::test;

namespace {

const QString noteOfVerse1 =
    QStringLiteral("SELECT YourNotes FROM Lumtex WHERE sura=1 AND verse=1");

QVector<ReadJob> jobsOn(const std::shared_ptr<Database> &db, const QStringList &sources)
{
    QVector<ReadJob> jobs;
    for (const QString &source : sources)
        jobs.append({db, source});
    return jobs;
}

QString firstValue(const RecordsetRows &rows)
{
    return rows.ok && !rows.rows.isEmpty() ? rows.rows.first().first().toString()
                                           : QStringLiteral("<") + rows.error + QLatin1Char('>');
}

void compareRows(const RecordsetRows &read, const RecordsetRows &alone)
{
    QCOMPARE(read.ok, alone.ok);
    QCOMPARE(read.error, alone.error);
    QCOMPARE(read.rows, alone.rows);
    QCOMPARE(read.rowids, alone.rowids);
    QCOMPARE(read.table, alone.table);
    QCOMPARE(read.fields.size(), alone.fields.size());
    for (qsizetype i = 0; i < read.fields.size(); ++i) {
        QCOMPARE(read.fields[i].name, alone.fields[i].name);
        QCOMPARE(read.fields[i].table, alone.fields[i].table);
        QCOMPARE(read.fields[i].origin, alone.fields[i].origin);
    }
}

// A database without a password (a rollback journal) whose one row holds the text.
bool writeOneRowFile(const QString &path, const QString &text)
{
    Database db;
    return db.create(path, QString()) && db.exec(QStringLiteral("CREATE TABLE T (x TEXT)")) &&
           db.exec(QStringLiteral("INSERT INTO T VALUES (?1)"), {text});
}

} // namespace

class ReadSideBySideTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAsEachSourceAloneWithConnectionsKept();
    void readsWhatWasCommittedSince();
    void aFailingSourceFailsAlone_data();
    void aFailingSourceFailsAlone();
    void followsAFilePutBackUnderItsName();
    void readsAForeignFileAsForeign();
};

void ReadSideBySideTest::readsAsEachSourceAloneWithConnectionsKept()
{
    DataFixture fixture;
    const QStringList sources{
        QStringLiteral("Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q where "
                       "Lumtex.sura=Q.sura and Lumtex.verse=Q.verse and instr(1,Q.Words,'mercy',1) "
                       "order by Lumtex.sura,Lumtex.verse"),
        QStringLiteral("Select * from Headers where instr(1,header,'moses',1) order by sura,verse"),
        QStringLiteral("GlosIndex"),
        QStringLiteral("Select * from Articles where IsNull(Ind)=True order by sura,verse"),
        QStringLiteral("Select * from SuraTable order by rvOrder")};
    const int before = readConnectionsOpened();
    const QVector<RecordsetRows> read = readSideBySide(jobsOn(fixture.db(), sources));
    QCOMPARE(read.size(), sources.size());
    for (qsizetype i = 0; i < sources.size(); ++i) {
        QVERIFY2(read[i].ok, qPrintable(read[i].error));
        QVERIFY(!read[i].rows.isEmpty());
        compareRows(read[i], Recordset::fetch(*fixture.db(), sources[i]));
    }
    // One connection per source, opened once: the next reads open none.
    QCOMPARE(readConnectionsOpened(), before + sources.size());
    readSideBySide(jobsOn(fixture.db(), sources));
    readSideBySide(jobsOn(fixture.db(), sources.mid(0, 2)));
    QCOMPARE(readConnectionsOpened(), before + sources.size());

    // A read connection refuses to write.
    Database reader;
    QVERIFY(reader.openBeside(*fixture.db()));
    QVERIFY(!reader.exec(QStringLiteral("UPDATE Lumtex SET YourNotes='x'")));
    QCOMPARE(fixture.db()->scalar(noteOfVerse1).toString(), QString());
}

void ReadSideBySideTest::readsWhatWasCommittedSince()
{
    DataFixture fixture;
    const QVector<ReadJob> jobs = jobsOn(fixture.db(), {noteOfVerse1, noteOfVerse1});
    QCOMPARE(firstValue(readSideBySide(jobs).at(1)), QString());

    // Written by another connection after the read connections were opened.
    {
        Database other;
        QVERIFY(other.open(fixture.path(), QString::fromLatin1(DataFixture::password)));
        QVERIFY(other.exec(QStringLiteral("UPDATE Lumtex SET YourNotes='written elsewhere' "
                                          "WHERE sura=1 AND verse=1")));
    }
    QCOMPARE(firstValue(readSideBySide(jobs).at(1)), QStringLiteral("written elsewhere"));

    // Written on the jobs' own connection in a transaction: seen once it is committed.
    Transaction note(*fixture.db());
    QVERIFY(fixture.db()->exec(
        QStringLiteral("UPDATE Lumtex SET YourNotes='not yet kept' WHERE sura=1 AND verse=1")));
    // While it is open, the connection reads what it wrote itself, as a refresh on it would.
    QCOMPARE(firstValue(readSideBySide(jobs).at(1)), QStringLiteral("not yet kept"));
    QVERIFY(note.commit());
    QCOMPARE(firstValue(readSideBySide(jobs).at(1)), QStringLiteral("not yet kept"));
}

void ReadSideBySideTest::aFailingSourceFailsAlone_data()
{
    QTest::addColumn<int>("failing");
    QTest::newRow("the first, read on the calling thread") << 0;
    QTest::newRow("one in the middle") << 2;
    QTest::newRow("the last") << 4;
}

void ReadSideBySideTest::aFailingSourceFailsAlone()
{
    QFETCH(int, failing);
    DataFixture fixture;
    QStringList sources(5, QStringLiteral("Select Words from Q where sura=2 order by verse"));
    sources[failing] = QStringLiteral("Select * from NoSuchTable");
    const QVector<RecordsetRows> read = readSideBySide(jobsOn(fixture.db(), sources));
    for (int i = 0; i < sources.size(); ++i) {
        if (i == failing) {
            QVERIFY(!read[i].ok);
            QVERIFY2(read[i].error.contains(QLatin1String("no such table")),
                     qPrintable(read[i].error));
            QVERIFY(read[i].rows.isEmpty());
        } else {
            QVERIFY2(read[i].ok, qPrintable(read[i].error));
            QCOMPARE(read[i].rows.size(), 3);
            QCOMPARE(read[i].rows.at(1).at(0).toString(),
                     QStringLiteral("[2:1] Moses spoke of mercy"));
        }
    }
}

void ReadSideBySideTest::followsAFilePutBackUnderItsName()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kept.ttb"));
    const QString copy = dir.filePath(QStringLiteral("Copy.ttb"));
    QVERIFY(writeOneRowFile(path, QStringLiteral("before")));
    QVERIFY(writeOneRowFile(copy, QStringLiteral("put back")));
    const QStringList sources(3, QStringLiteral("Select x from T"));
    {
        auto db = std::make_shared<Database>();
        QVERIFY(db->open(path, QString()));
        QCOMPARE(firstValue(readSideBySide(jobsOn(db, sources)).at(2)), QStringLiteral("before"));
    }
    QVERIFY(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) ==
            0);
    auto db = std::make_shared<Database>();
    QVERIFY(db->open(path, QString()));
    QCOMPARE(firstValue(readSideBySide(jobsOn(db, sources)).at(2)), QStringLiteral("put back"));
}

void ReadSideBySideTest::readsAForeignFileAsForeign()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Backup.mdb"));
    QVERIFY(writeOneRowFile(path, QStringLiteral("kept")));
    {
        Database db;
        QVERIFY(db.open(path, QString()));
        QVERIFY(db.exec(QStringLiteral("CREATE VIEW V AS SELECT x FROM T")));
    }
    auto foreign = std::make_shared<Database>();
    QVERIFY(foreign->openForeign(path));
    const QVector<RecordsetRows> read = readSideBySide(
        jobsOn(foreign, {QStringLiteral("Select x from T"), QStringLiteral("Select x from V")}));
    QCOMPARE(firstValue(read.at(0)), QStringLiteral("kept"));
    // Its views are shut off on the connections beside it too.
    QVERIFY(!read.at(1).ok);
    compareRows(read.at(1), Recordset::fetch(*foreign, QStringLiteral("Select x from V")));
}

QTEST_GUILESS_MAIN(ReadSideBySideTest)
#include "tst_readsidebyside.moc"
