#include "Database.h"
#include "PageIntegrity.h"
#include "Recordset.h"
#include "RtfReader.h"
#include "TestFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace velnora;

namespace {

const int verseCounts[114] = {
    7,   286, 200, 176, 120, 165, 206, 75, 129, 109, 123, 111, 43, 52, 99, 128, 111, 110, 98,
    135, 112, 78,  118, 64,  77,  227, 93, 88,  69,  60,  34,  30, 73, 54, 45,  83,  182, 88,
    75,  85,  54,  53,  89,  59,  37,  35, 38,  29,  18,  45,  60, 49, 62, 55,  78,  96,  29,
    22,  24,  13,  14,  11,  11,  18,  12, 12,  30,  52,  52,  44, 28, 28, 20,  56,  40,  31,
    50,  40,  46,  42,  29,  19,  36,  25, 22,  17,  19,  26,  30, 20, 15, 21,  11,  8,   8,
    19,  5,   8,   8,   11,  11,  8,   3,  9,   5,   4,   7,   3,  6,  3,  5,   4,   5,   6,
};

int runGenerator(const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral(VELNORA_DEMO_GENERATOR), arguments);
    if (!process.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardError() +
                                         process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray treeDigest(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        hash.addData(QDir(folder).relativeFilePath(path).toUtf8());
        hash.addData(file.readAll());
    }
    return hash.result().toHex();
}

int godCount(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\bGOD\\b"));
    int count = 0;
    for (auto it = word.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

} // namespace

class TestDemoInstallation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void buildFilledTheInstallationFolder();
    void suras();
    void verses();
    void verseBlocks();
    void godCounters();
    void plainTextIsTheBlocksText();
    void contentPagesPassTheirIntegrityTest();
    void noteRowsAndCollections();
    void tablesForTheBuilder();
    void backupTemplate();
    void sameFilesEveryRun();
    void versesFromFile();
    void badVerseFile();
    void commandLine_data();
    void commandLine();

private:
    QVariant scalar(const QString &sql)
    {
        QString error;
        const QVariant value = m_db->scalar(sql, {}, &error);
        if (!error.isEmpty())
            qWarning("%s: %s", qPrintable(sql), qPrintable(error));
        return value;
    }

    QTemporaryDir m_dir;
    QByteArray m_digest; // of the files as written, before any test opened them
    std::shared_ptr<Database> m_db = std::make_shared<Database>();
};

void TestDemoInstallation::initTestCase()
{
    // The generator writes into a folder of the test's own: the build's installation folder
    // may already hold a reader's notes or the first-use build.
    QString output;
    QCOMPARE(runGenerator({m_dir.path()}, &output), 0);
    m_digest = treeDigest(m_dir.path());
    QString error;
    QVERIFY2(m_db->openLanguageDatabase(m_dir.path(), QStringLiteral("English"),
                                        defaultDatabasePassword(), &error),
             qPrintable(error));
}

void TestDemoInstallation::buildFilledTheInstallationFolder()
{
    const QDir demo(test::demoInstallationPath());
    for (const char *name : {"English.ttb", "css", "Files/Help.htm", "Files/Backup.mdb",
                             "Files/English/Introduction.htm", "Files/English/File7",
                             "Files/English/Appendices/Appendix 38.htm"})
        QVERIFY2(QFileInfo::exists(demo.filePath(QString::fromLatin1(name))), name);
    QCOMPARE(QFileInfo(m_dir.filePath(QStringLiteral("css"))).size(), 1500);
}

void TestDemoInstallation::suras()
{
    QCOMPARE(
        scalar(QStringLiteral("SELECT count(*) FROM SuraTable WHERE ChOrder IS NOT NULL")).toInt(),
        114);
    QCOMPARE(scalar(QStringLiteral("SELECT sum(Verses) FROM SuraTable WHERE ChOrder IS NOT NULL"))
                 .toInt(),
             6236);
    Recordset rs;
    QVERIFY(rs.open(m_db, QStringLiteral("Select * from SuraTable where ChOrder <> Null order by "
                                         "ChOrder")));
    QSet<int> ranks;
    for (int sura = 1; !rs.isEof(); rs.moveNext(), ++sura) {
        QCOMPARE(rs.value(QStringLiteral("ChOrder")).toInt(), sura);
        QCOMPARE(rs.value(QStringLiteral("ID")).toInt(), sura);
        QCOMPARE(rs.value(QStringLiteral("Verses")).toInt(), verseCounts[sura - 1]);
        QVERIFY(!rs.text(QStringLiteral("Title")).isEmpty());
        ranks.insert(rs.value(QStringLiteral("RVOrder")).toInt());
    }
    QCOMPARE(ranks.size(), 114);
    QCOMPARE(*std::min_element(ranks.begin(), ranks.end()), 1);
    QCOMPARE(*std::max_element(ranks.begin(), ranks.end()), 114);
    QCOMPARE(scalar(QStringLiteral("SELECT RvOrder FROM SuraTable WHERE ChOrder=2")).toInt(), 87);
    QCOMPARE(scalar(QStringLiteral("SELECT RvOrder FROM SuraTable WHERE ChOrder=96")).toInt(), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM IntSuras")).toInt(), 29);
    QCOMPARE(
        scalar(QStringLiteral("SELECT count(*) FROM IntSuras WHERE sura IN (2, 50, 68)")).toInt(),
        3);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM TableofContents WHERE SuraNo BETWEEN 1 "
                                   "AND 114")).toInt(),
             114);
    QCOMPARE(scalar(QStringLiteral("SELECT group_concat(EngName) FROM (SELECT EngName FROM "
                                   "TableofContents WHERE SuraNo IS NULL ORDER BY MID)"))
                 .toString(),
             QStringLiteral("Introduction,Appendices,Glossary,Index"));
    QCOMPARE(scalar(QStringLiteral("SELECT sum(NoOfVerses) FROM TableofContents")).toInt(), 6236);
}

void TestDemoInstallation::verses()
{
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Lumtex")).toInt(), 6348);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM LumtexSch")).toInt(), 6348);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Q")).toInt(), 6348);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Lumtex WHERE verse=0")).toInt(), 112);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Lumtex WHERE verse=0 AND sura IN (1, 9)"))
                 .toInt(),
             0);
    for (int sura = 1; sura <= 114; ++sura) {
        const int rows =
            scalar(QStringLiteral("Select count(*) from Lumtex where sura=%1").arg(sura)).toInt();
        QCOMPARE(rows, verseCounts[sura - 1] + (sura == 1 || sura == 9 ? 0 : 1));
    }
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Lumtex l JOIN Q q ON q.Sura=l.sura AND "
                                   "q.Verse=l.verse JOIN LumtexSch s ON s.sura=l.sura AND "
                                   "s.verse=l.verse"))
                 .toInt(),
             6348);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Lumtex WHERE YourNotes <> '' OR "
                                   "YourNotes IS NULL"))
                 .toInt(),
             0);
    // Plain text of a realistic size.
    const qint64 plain =
        scalar(QStringLiteral("SELECT sum(length(Words)) FROM LumtexSch")).toLongLong();
    QVERIFY2(plain > 1000000 && plain < 2500000, QByteArray::number(plain).constData());
}

void TestDemoInstallation::verseBlocks()
{
    Statement rows = m_db->prepare(QStringLiteral(
        "SELECT l.sura, l.verse, l.Words, q.Words, s.Words, h.header, f.footer FROM Lumtex l "
        "JOIN Q q ON q.Sura=l.sura AND q.Verse=l.verse JOIN LumtexSch s ON s.sura=l.sura AND "
        "s.verse=l.verse LEFT JOIN Headers h ON h.Sura=l.sura AND h.Verse=l.verse LEFT JOIN "
        "Footers f ON f.Sura=l.sura AND f.Verse=l.verse ORDER BY l.sura, l.verse"));
    int subtitles = 0;
    int footnotes = 0;
    int macrons = 0;
    while (rows.next()) {
        const QString where =
            rows.value(0).toString() + QLatin1Char(':') + rows.value(1).toString();
        const QString tag = QLatin1Char('[') + where + QStringLiteral("] ");
        const QString rtf = rows.value(2).toString();
        const QString verse = rows.value(3).toString();
        const QString plain = rows.value(4).toString();
        QVERIFY2(rtf.startsWith(QLatin1String("{\\rtf1\\ansi")), qPrintable(where));
        QVERIFY(rtf.contains(QLatin1String("Times New Roman")));
        // The first size code of the body is that of a verse or subtitle (or the opening line).
        const QString firstSize =
            QRegularExpression(QStringLiteral("\\\\fs\\d+")).match(rtf).captured();
        QVERIFY2(firstSize == QLatin1String("\\fs21") || firstSize == QLatin1String("\\fs24"),
                 qPrintable(where));
        QVERIFY2(verse.startsWith(tag), qPrintable(where));
        QVERIFY(plain.contains(verse));
        const qsizetype tagAt = rtf.indexOf(tag);
        QVERIFY2(tagAt > 0, qPrintable(where));
        // Subtitle: the text before the tag; footnotes: from the first \fs20 after the verse.
        const bool hasHeader = rows.value(5).isValid();
        QCOMPARE(plain.startsWith(tag), !hasHeader);
        if (hasHeader) {
            ++subtitles;
            QCOMPARE(plain.left(plain.indexOf(tag)), rows.value(5).toString() + "\r\n");
        }
        const qsizetype footAt = rtf.indexOf(QLatin1String("\\fs20"));
        QCOMPARE(footAt >= 0, rows.value(6).isValid());
        if (footAt >= 0) {
            ++footnotes;
            QVERIFY(footAt > tagAt);
            QVERIFY(plain.endsWith(rows.value(6).toString()));
            QVERIFY(verse.endsWith(QLatin1Char('*')));
        }
        if (rtf.contains(QLatin1String("\\'af")))
            ++macrons;
    }
    QVERIFY(!rows.hasError());
    QVERIFY2(subtitles > 300, QByteArray::number(subtitles).constData());
    QVERIFY2(footnotes > 300, QByteArray::number(footnotes).constData());
    QVERIFY(macrons > 0);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Headers")).toInt(), subtitles);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Footers")).toInt(), footnotes);
}

void TestDemoInstallation::plainTextIsTheBlocksText()
{
    // LumtexSch holds what a reader of the stored block shows, footnotes included.
    Statement rows = m_db->prepare(
        QStringLiteral("SELECT l.sura, l.verse, l.Words, s.Words FROM Lumtex l JOIN LumtexSch s "
                       "ON s.sura=l.sura AND s.verse=l.verse ORDER BY l.sura, l.verse"));
    int compared = 0;
    while (rows.next()) {
        QString shown = rtfToPlainText(rows.value(2).toString());
        while (shown.endsWith(QLatin1String("\r\n")))
            shown.chop(2);
        QCOMPARE(shown, rows.value(3).toString());
        ++compared;
    }
    QCOMPARE(compared, 6348);
}

void TestDemoInstallation::godCounters()
{
    Recordset rs;
    QVERIFY(rs.open(m_db, QStringLiteral("Select Lumtex.sura, Lumtex.verse, Lumtex.sum, "
                                         "Lumtex.count, Q.Words from Lumtex, Q where "
                                         "Lumtex.sura=Q.sura and Lumtex.verse=Q.verse order by "
                                         "Lumtex.sura, Lumtex.verse")));
    QCOMPARE(rs.recordCount(), 6348);
    qint64 verses = 0;
    qint64 words = 0;
    for (; !rs.isEof(); rs.moveNext()) {
        const int here = godCount(rs.text(QStringLiteral("Words")));
        verses += here > 0;
        words += here;
        QCOMPARE(rs.value(QStringLiteral("sum")).toLongLong(), verses);
        QCOMPARE(rs.value(QStringLiteral("count")).toLongLong(), words);
    }
    QVERIFY(verses > 1000);
    QVERIFY(words > verses);
}

void TestDemoInstallation::contentPagesPassTheirIntegrityTest()
{
    const QDir pages(m_dir.filePath(QStringLiteral("Files/English")));
    QStringList checked;
    auto check = [&](const QString &query, const QString &file) {
        Recordset rs;
        QVERIFY2(rs.open(m_db, query), qPrintable(query));
        QCOMPARE(rs.recordCount(), 1);
        const QFileInfo info(pages.filePath(file));
        QVERIFY2(info.isFile(), qPrintable(file));
        QCOMPARE(pageIntegrityValue(info.size()), rs.value(QStringLiteral("ID")).toLongLong());
        checked.append(file);
    };
    check(QStringLiteral("Select * from SuraTable where Title='Introduction'"),
          QStringLiteral("Introduction.htm"));
    for (int n = 1; n <= 7; ++n)
        check(QStringLiteral("Select * from SuraTable where Title='File%1'").arg(n),
              QStringLiteral("File%1").arg(n));
    for (int n = 1; n <= 38; ++n)
        check(QStringLiteral("Select * from SuraTable where Appendix=%1").arg(n),
              QStringLiteral("Appendices/Appendix %1.htm").arg(n, 2, 10, QLatin1Char('0')));
    for (const char *key : {"VConcordance", "FConcordance", "SConcordance"})
        check(QStringLiteral("Select * from SuraTable where Title='%1'").arg(QLatin1String(key)),
              QLatin1String(key) + QStringLiteral(".htm"));
    QCOMPARE(checked.size(), 49);
    // Every row of SuraTable has its own ID: sura rows 1 to 114, page rows above.
    QCOMPARE(scalar(QStringLiteral("SELECT count(DISTINCT ID) FROM SuraTable")).toInt(), 163);
    QCOMPARE(scalar(QStringLiteral("SELECT min(ID) FROM SuraTable WHERE ChOrder IS NULL")).toInt() >
                 114,
             true);
    QCOMPARE(scalar(QStringLiteral("Select count(*) from (Select distinct Appendix, Title from "
                                   "Appendices where Appendix is not Null order by Appendix)"))
                 .toInt(),
             38);
    // The front matter is RTF in the same shape as the verse blocks.
    QFile file(pages.filePath(QStringLiteral("File1")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("{\\rtf1\\ansi"));
}

void TestDemoInstallation::noteRowsAndCollections()
{
    QStringList notes{QStringLiteral("GeneralNotes")};
    for (int n = 1; n <= 38; ++n)
        notes.append(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    for (const QString &table : {QStringLiteral("Articles"), QStringLiteral("Articles1")}) {
        for (const QString &note : notes) {
            Recordset rs;
            QVERIFY(rs.open(
                m_db, QStringLiteral("Select * from %1 where Articles='%2'").arg(table, note)));
            QCOMPARE(rs.recordCount(), 1);
            QCOMPARE(rs.value(QStringLiteral("Sura")).toInt(), 0);
            QCOMPARE(rs.value(QStringLiteral("Verse")).toInt(), 0);
            QVERIFY(rs.isNull(QStringLiteral("Ind")));
        }
    }
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Articles1")).toInt(), 39);
    // Index collections: listed by the collections window's query, verses carrying blocks.
    Recordset rs;
    QVERIFY(rs.open(m_db, QStringLiteral("Select GroupID,Articles,Ind,count(*) from Articles group "
                                         "by GroupID,Articles,Ind having Ind='Y'")));
    QVERIFY(rs.recordCount() >= 5);
    QVERIFY(rs.open(m_db, QStringLiteral("Select * from Articles where GroupID=1 and sura <> 0")));
    QVERIFY(rs.recordCount() > 0);
    QVERIFY(rs.text(QStringLiteral("Words")).startsWith(QLatin1String("{\\rtf1")));
    QVERIFY(scalar(QStringLiteral("SELECT count(*) FROM SimWords")).toInt() > 5);
    QVERIFY(
        scalar(QStringLiteral("SELECT count(*) FROM GlosIndex WHERE Title='Glossary'")).toInt() >
        10);
    QVERIFY(scalar(QStringLiteral("SELECT count(*) FROM GlosIndex WHERE Title='Index'")).toInt() >
            10);
}

void TestDemoInstallation::tablesForTheBuilder()
{
    for (const char *table :
         {"Lumtex1", "Q1", "Headers1", "Footers1", "GlosIndex1", "SuraTable1", "Appendices1"})
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Appendices WHERE Appendix IS NOT NULL"))
                 .toInt(),
             38);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Appendices WHERE Title='Introduction'"))
                 .toInt(),
             1);
    for (int n = 1; n <= 7; ++n)
        QCOMPARE(scalar(QStringLiteral("Select count(*) from Appendices where Title='Front "
                                       "Matter Pg %1'")
                            .arg(n))
                     .toInt(),
                 1);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Q WHERE Sura=50 AND Verse=1")).toInt(), 1);
}

void TestDemoInstallation::backupTemplate()
{
    Database backup;
    QString error;
    QVERIFY2(backup.open(m_dir.filePath(QStringLiteral("Files/Backup.mdb")), QString(), &error),
             qPrintable(error));
    for (const char *table : {"YourNotes", "Articles", "Articles1"})
        QCOMPARE(
            backup.scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toInt(),
            0);
    QVERIFY(backup.exec(QStringLiteral("INSERT INTO YourNotes (Sura, Verse, YourNotes) VALUES "
                                       "(2, 255, 'note')")));
}

void TestDemoInstallation::sameFilesEveryRun()
{
    QTemporaryDir again;
    QCOMPARE(runGenerator({again.path()}), 0);
    QCOMPARE(treeDigest(again.path()), m_digest);
}

void TestDemoInstallation::versesFromFile()
{
    QTemporaryDir dir;
    const QString tsv = dir.filePath(QStringLiteral("verses.tsv"));
    QFile file(tsv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# sura\tverse\ttext\n2\t255\tGOD: there is no other god beside Him. GOD.\n"
               "114\t6\tFrom among the jinns and the people \xc3\xa4.\r\n");
    file.close();
    const QString folder = dir.filePath(QStringLiteral("install"));
    QString output;
    QCOMPARE(runGenerator({QStringLiteral("--verses"), tsv, folder}, &output), 0);
    Database db;
    QVERIFY(db.openLanguageDatabase(folder, QStringLiteral("English"), defaultDatabasePassword()));
    QCOMPARE(db.scalar(QStringLiteral("SELECT Words FROM Q WHERE Sura=2 AND Verse=255")).toString(),
             QStringLiteral("[2:255] GOD: there is no other god beside Him. GOD."));
    QCOMPARE(db.scalar(QStringLiteral("SELECT Words FROM Q WHERE Sura=114 AND Verse=6")).toString(),
             QStringLiteral("[114:6] From among the jinns and the people ä."));
    QVERIFY(db.scalar(QStringLiteral("SELECT Words FROM Lumtex WHERE sura=114 AND verse=6"))
                .toString()
                .contains(QLatin1String("people \\'e4.")));
    // The counters follow the given text: two occurrences in one verse.
    QCOMPARE(db.scalar(QStringLiteral("SELECT (SELECT \"count\" FROM Lumtex WHERE sura=2 AND "
                                      "verse=255) - (SELECT \"count\" FROM Lumtex WHERE sura=2 "
                                      "AND verse=254)"))
                 .toInt(),
             2);
}

void TestDemoInstallation::badVerseFile()
{
    QTemporaryDir dir;
    const QString tsv = dir.filePath(QStringLiteral("verses.tsv"));
    const struct
    {
        const char *content;
        const char *message;
    } cases[] = {{"2\t255\n", "line 1: expected sura, verse and text"},
                 {"1\t0\tno opening line in sura 1\n", "line 1: there is no verse 1:0"},
                 {"\n2\t287\ttoo far\n", "line 2: there is no verse 2:287"}};
    for (const auto &c : cases) {
        QFile file(tsv);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        QString output;
        QCOMPARE(runGenerator({QStringLiteral("--verses"), tsv, dir.filePath(QStringLiteral("x"))},
                              &output),
                 1);
        QVERIFY2(output.contains(QLatin1String(c.message)), qPrintable(output));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("x/English.ttb"))));
    }
    QCOMPARE(runGenerator({QStringLiteral("--verses"), dir.filePath(QStringLiteral("none.tsv")),
                           dir.filePath(QStringLiteral("x"))}),
             1);
    QCOMPARE(runGenerator({}), 2);
}

void TestDemoInstallation::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage:";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "--verses <FILE.tsv>";
    QTest::newRow("unknown option") << QStringList{"--bogus", "x"} << 2 << "Unknown option";
    QTest::newRow("no folder") << QStringList{} << 2 << "Usage:";
    QTest::newRow("two folders") << QStringList{"a", "b"} << 2 << "one installation folder";
    QTest::newRow("--verses without a file") << QStringList{"--verses"} << 2 << "Missing value";
}

// Options are options: asking for help never writes an installation into a folder named
// after the option.
void TestDemoInstallation::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(VELNORA_DEMO_GENERATOR), arguments);
    QVERIFY(process.waitForFinished(60000));
    const QString output =
        QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY2(output.contains(said), qPrintable(output));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(TestDemoInstallation)
#include "tst_demoinstallation.moc"
