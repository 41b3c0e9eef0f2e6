// The benchmark's search options: each search it prints is the one the search dialog would
// run, checked against counts of the same rows made here directly.

#include "BuildRun.h"
#include "Database.h"
#include "RtfReader.h"
#include "Statement.h"
#include "TestFolders.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>

using namespace velnora;

namespace {

// The words of the fixture: neither occurs in the demo's text, and "condor" is the
// alternate word of "quetzal".
using Match = std::function<bool(const QString &text)>;

QString verseBlock(int sura, int verse, const QString &text)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}}\\fs21 "
                          "[%1:%2] %3\\par}")
        .arg(sura)
        .arg(verse)
        .arg(text);
}

struct Edit
{
    QString sql;
    QVariantList values;
};

// Verses, notes, topics, general and appendix notes, subtitles, a footnote, a title, a
// page, glossary entries and a word group, in several suras and letter cases.
QList<Edit> fixtureEdits()
{
    QList<Edit> edits;
    for (const auto &[sura, verse, text] : {std::tuple{2, 10, "The quetzal sang."},
                                            {2, 11, "The condor listened."},
                                            {5, 120, "A quetzal at the end."},
                                            {6, 1, "A condor at the start."},
                                            {7, 4, "Quetzal and condor together."},
                                            {9, 5, "QUETZAL in capitals."},
                                            {40, 2, "The quetzal's song."},
                                            {40, 3, "A condor answered the quetzal."}}) {
        const QString words = QString::fromLatin1(text);
        edits.append({QStringLiteral("UPDATE Lumtex SET Words=?3 WHERE sura=?1 AND verse=?2"),
                      {sura, verse, verseBlock(sura, verse, words)}});
        edits.append({QStringLiteral("UPDATE Q SET Words=?3 WHERE Sura=?1 AND Verse=?2"),
                      {sura, verse, words}});
        edits.append({QStringLiteral("UPDATE LumtexSch SET Words=?3 WHERE sura=?1 AND verse=?2"),
                      {sura, verse, words}});
    }
    for (const auto &[sura, verse, text] : {std::tuple{2, 255, "A quetzal note"},
                                            {7, 3, "Quetzal with a capital"},
                                            {9, 3, "the condor note"},
                                            {20, 1, "quetzal far away, no condor"}})
        edits.append({QStringLiteral("UPDATE Lumtex SET YourNotes=?3 WHERE sura=?1 AND verse=?2"),
                      {sura, verse, QString::fromLatin1(text)}});
    for (const auto &[sura, verse, text] : {std::tuple{2, 5, "The quetzal flies."},
                                            {8, 1, "A condor soars."},
                                            {30, 2, "QUETZAL and condor high."}})
        edits.append({QStringLiteral("INSERT INTO Articles (Articles, Sura, Verse, Words) "
                                     "VALUES ('Birds', ?1, ?2, ?3)"),
                      {sura, verse, verseBlock(sura, verse, QString::fromLatin1(text))}});
    edits.append({QStringLiteral("UPDATE Articles1 SET Words='quetzal in the general notes' "
                                 "WHERE Articles='GeneralNotes'"),
                  {}});
    edits.append({QStringLiteral("UPDATE Articles1 SET Words='Quetzal in a note on appendix 5' "
                                 "WHERE Articles='05'"),
                  {}});
    edits.append({QStringLiteral("INSERT INTO Headers (Sura, Verse, header) VALUES "
                                 "(2, 7, 'A quetzal subtitle'), (12, 1, 'Condor subtitle')"),
                  {}});
    edits.append({QStringLiteral("INSERT INTO Footers (Sura, Verse, footer) VALUES "
                                 "(3, 7, 'A quetzal footnote')"),
                  {}});
    edits.append(
        {QStringLiteral("UPDATE SuraTable SET Title=Title || ' quetzal' WHERE ChOrder=36"), {}});
    edits.append({QStringLiteral("UPDATE Appendices SET Words='The quetzal page' "
                                 "WHERE Title='Front Matter'"),
                  {}});
    edits.append({QStringLiteral("UPDATE GlosIndex SET Content=Content || ' condor' WHERE rowid "
                                 "IN (SELECT rowid FROM GlosIndex WHERE Title='Glossary' LIMIT 2)"),
                  {}});
    edits.append({QStringLiteral("INSERT INTO SimWords (\"Word/Phrase\", Similar1) "
                                 "VALUES ('quetzal', 'condor')"),
                  {}});
    return edits;
}

// A text the search queries: the rows it reads here directly, their sura (0 where the
// suras do not apply), and the category box it belongs to.
struct Source
{
    const char *caption; // the beginning of its grid's caption in the hits line
    const char *sql;
    bool scoped;
    QStringList categories; // all must be ticked
};

const QList<Source> &sources()
{
    static const QList<Source> all = {
        {"Quran: ", "SELECT sura, Words FROM Q", true, {QStringLiteral("verses")}},
        {"Lumtex: ",
         "SELECT sura, Words FROM LumtexSch",
         true,
         {QStringLiteral("verses"), QStringLiteral("subtitles"), QStringLiteral("footnotes")}},
        {"My Notes (basic search): ",
         "SELECT sura, YourNotes FROM Lumtex",
         true,
         {QStringLiteral("notes")}},
        {"My Notes: ",
         "SELECT Sura, Words FROM Articles1 WHERE Sura=0 AND Verse=0 AND Ind IS NULL",
         true,
         {QStringLiteral("notes")}},
        {"Subtitles: ", "SELECT sura, header FROM Headers", true, {QStringLiteral("subtitles")}},
        {"Footnotes: ", "SELECT sura, footer FROM Footers", true, {QStringLiteral("footnotes")}},
        {"Proclamation, Introduction, Appendices etc.:: ",
         "SELECT 0, Words FROM Appendices",
         false,
         {QStringLiteral("pages")}},
        {"Titles: ", "SELECT 0, Title FROM SuraTable", false, {QStringLiteral("titles")}},
        {"Glossary: ",
         "SELECT 0, Content FROM GlosIndex WHERE Title='Glossary'",
         false,
         {QStringLiteral("glossary")}},
        {"Index: ",
         "SELECT 0, Content FROM GlosIndex WHERE Title='Index'",
         false,
         {QStringLiteral("index")}},
        {"Created Topics: ",
         "SELECT sura, Words FROM Articles WHERE Ind IS NULL",
         true,
         {QStringLiteral("topics")}},
    };
    return all;
}

const QStringList allCategories = {
    QStringLiteral("verses"), QStringLiteral("subtitles"), QStringLiteral("footnotes"),
    QStringLiteral("pages"),  QStringLiteral("titles"),    QStringLiteral("glossary"),
    QStringLiteral("index"),  QStringLiteral("notes"),     QStringLiteral("topics")};

// The suras of a --suras value: a range "a-b" or a list "a,b,c"; none without one, for
// "All Suras" puts no condition on the sura (the general notes, of sura 0, are found then
// only).
QSet<int> surasOf(const QString &value)
{
    QSet<int> suras;
    if (value.contains(QLatin1Char('-'))) {
        const QStringList ends = value.split(QLatin1Char('-'));
        for (int s = ends[0].toInt(); s <= ends[1].toInt(); ++s)
            suras.insert(s);
    } else if (!value.isEmpty()) {
        for (const QString &s : value.split(QLatin1Char(',')))
            suras.insert(s.toInt());
    }
    return suras;
}

Match containing(const QString &word, Qt::CaseSensitivity cs = Qt::CaseInsensitive)
{
    return [=](const QString &text) {
        return text.contains(word, cs);
    };
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runBench(const QStringList &arguments)
{
    QProcess bench;
    bench.start(QStringLiteral(VELNORA_BENCH), arguments);
    Run run;
    if (!bench.waitForFinished(120000)) {
        bench.kill();
        bench.waitForFinished();
        return run;
    }
    run.exitCode = bench.exitStatus() == QProcess::NormalExit ? bench.exitCode() : -1;
    run.out = QString::fromUtf8(bench.readAllStandardOutput());
    run.err = QString::fromUtf8(bench.readAllStandardError());
    return run;
}

QString hitsLine(const QString &out)
{
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Hits of ")))
            return line;
    }
    return {};
}

// The count the hits line gives after a caption; -1 when the caption is not there.
int printedCount(const QString &line, const QString &caption)
{
    const QRegularExpression count(QStringLiteral("(?:: |; )") +
                                   QRegularExpression::escape(caption) + QStringLiteral("(\\d+) "));
    const QRegularExpressionMatch m = count.match(line);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

Q_DECLARE_METATYPE(Match)

class BenchSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void countsOfEachCategory_data();
    void countsOfEachCategory();
    void setsOfTheComprehensiveSearch_data();
    void setsOfTheComprehensiveSearch();
    void refusedSearchSaysTheDialogsMessage_data();
    void refusedSearchSaysTheDialogsMessage();
    void malformedValueIsAUsageError_data();
    void malformedValueIsAUsageError();
    void helpListsEveryOptionWithAnExample();
    void installationNotBuiltIsBuiltFirst();

private:
    int directCount(const Source &source, const QSet<int> &suras, const Match &match);
    QStringList baseArguments() const;

    test::TempSettingsRoot m_settings;
    test::TempInstallation m_install{true};
    Database m_db;
};

void BenchSearchTest::initTestCase()
{
    QVERIFY(m_install.isValid());
    {
        Database db;
        QVERIFY(db.openLanguageDatabase(m_install.path(), QStringLiteral("English"),
                                        defaultDatabasePassword()));
        for (const Edit &edit : fixtureEdits())
            QVERIFY2(db.exec(edit.sql, edit.values), qPrintable(edit.sql));
    }
    // Built once here: the benchmark then searches it as it stands.
    QCOMPARE(runBuild(), BuildOutcome::Finished);
    QVERIFY(m_db.openLanguageDatabase(m_install.path(), QStringLiteral("English"),
                                      defaultDatabasePassword()));
}

QStringList BenchSearchTest::baseArguments() const
{
    return {QStringLiteral("--search-only"), QStringLiteral("--repetitions"), QStringLiteral("1"),
            QStringLiteral("--installation"), m_install.path()};
}

int BenchSearchTest::directCount(const Source &source, const QSet<int> &suras, const Match &match)
{
    Statement rows = m_db.prepare(QLatin1String(source.sql));
    if (!rows.isValid())
        return -2;
    int count = 0;
    while (rows.next()) {
        if (source.scoped && !suras.isEmpty() && !suras.contains(rows.value(0).toInt()))
            continue;
        if (match(rows.value(1).toString()))
            ++count;
    }
    return count;
}

void BenchSearchTest::countsOfEachCategory_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("suras");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<Match>("match");

    const QString q = QStringLiteral("quetzal");
    const auto qOpt = [](const QString &query) {
        return QStringList{QStringLiteral("--query"), query};
    };
    QTest::newRow("phrase, every category")
        << qOpt(q) << QString() << allCategories << containing(q);
    QTest::newRow("letter case") << qOpt(QStringLiteral("Quetzal")) + QStringList{"--match-case"}
                                 << QString() << allCategories
                                 << containing(QStringLiteral("Quetzal"), Qt::CaseSensitive);
    QTest::newRow("range of suras") << qOpt(q) + QStringList{"--suras", "2-10"}
                                    << QStringLiteral("2-10") << allCategories << containing(q);
    QTest::newRow("specified suras") << qOpt(q) + QStringList{"--suras", "2,7,9"}
                                     << QStringLiteral("2,7,9") << allCategories << containing(q);
    QTest::newRow("revelation order, range")
        << qOpt(q) + QStringList{"--revelation-order", "--suras", "5-40"} << QStringLiteral("5-40")
        << allCategories << containing(q);
    QTest::newRow("my notes and my topics")
        << qOpt(q) + QStringList{"--categories", "notes,topics"} << QString()
        << QStringList{"notes", "topics"} << containing(q);
    QTest::newRow("verses and subtitles")
        << qOpt(q) + QStringList{"--categories", "verses,subtitles"} << QString()
        << QStringList{"verses", "subtitles"} << containing(q);
    const Match quetzalNoCondor = [](const QString &text) {
        return text.contains(QLatin1String("quetzal"), Qt::CaseInsensitive) &&
               !text.contains(QLatin1String("condor"), Qt::CaseInsensitive);
    };
    QTest::newRow("operators") << qOpt(QStringLiteral("+quetzal \\condor")) << QString()
                               << allCategories << quetzalNoCondor;
    QTest::newRow("operators, letter case, suras")
        << qOpt(QStringLiteral("+quetzal \\condor")) + QStringList{"--match-case", "--suras", "2-9"}
        << QStringLiteral("2-9") << allCategories << Match([](const QString &text) {
               return text.contains(QLatin1String("quetzal")) &&
                      !text.contains(QLatin1String("condor"));
           });
    const Match eitherBird = [](const QString &text) {
        return text.contains(QLatin1String("quetzal"), Qt::CaseInsensitive) ||
               text.contains(QLatin1String("condor"), Qt::CaseInsensitive);
    };
    QTest::newRow("word group by @")
        << qOpt(QStringLiteral("quetzal@")) << QString() << allCategories << eitherBird;
    QTest::newRow("automatic alternate words")
        << qOpt(QStringLiteral("condor")) +
               QStringList{"--alternate-words", "--categories", "verses,notes,topics"}
        << QString() << QStringList{"verses", "notes", "topics"} << eitherBird;
    QTest::newRow("whole words, verses")
        << qOpt(q) + QStringList{"--way", "whole-words", "--categories", "verses"} << QString()
        << QStringList{"verses"} << Match([](const QString &text) {
               static const QRegularExpression word(QStringLiteral("(?<![\\w'])quetzal(?![\\w'])"),
                                                    QRegularExpression::CaseInsensitiveOption);
               return word.match(text).hasMatch();
           });
}

void BenchSearchTest::countsOfEachCategory()
{
    QFETCH(QStringList, options);
    QFETCH(QString, suras);
    QFETCH(QStringList, categories);
    QFETCH(Match, match);

    const Run run = runBench(baseArguments() + options);
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    const QString line = hitsLine(run.out);
    QVERIFY2(!line.isEmpty(), qPrintable(run.out));

    const QSet<int> inScope = surasOf(suras);
    int found = 0;
    for (const Source &source : sources()) {
        const bool searched = std::all_of(source.categories.begin(), source.categories.end(),
                                          [&](const QString &c) { return categories.contains(c); });
        const QString caption = QLatin1String(source.caption);
        const int printed = printedCount(line, caption);
        if (!searched) {
            QVERIFY2(printed < 0, qPrintable(caption + QStringLiteral(" in ") + line));
            continue;
        }
        const int expected = directCount(source, inScope, match);
        QVERIFY2(printed == expected, qPrintable(QStringLiteral("%1printed %2, counted %3 in: %4")
                                                     .arg(caption)
                                                     .arg(printed)
                                                     .arg(expected)
                                                     .arg(line)));
        found += expected;
    }
    // The fixture's words are found somewhere in every search.
    QVERIFY(found > 0);
    QVERIFY2(!run.out.contains(QLatin1String("n/a")), qPrintable(run.out));
}

void BenchSearchTest::setsOfTheComprehensiveSearch_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("chronological");
    QTest::addColumn<Qt::CaseSensitivity>("letterCase");

    QTest::newRow("sets of 2") << QStringList{"--query", "+quetzal +condor", "--comprehensive", "2"}
                               << 2 << false << Qt::CaseInsensitive;
    QTest::newRow("sets of 3, revelation order")
        << QStringList{"--query", "+quetzal +condor", "--comprehensive", "3", "--revelation-order"}
        << 3 << true << Qt::CaseInsensitive;
    QTest::newRow("letter case") << QStringList{"--query", "+Quetzal +condor", "--comprehensive",
                                                "2", "--match-case"}
                                 << 2 << false << Qt::CaseSensitive;
}

void BenchSearchTest::setsOfTheComprehensiveSearch()
{
    QFETCH(QStringList, options);
    QFETCH(int, size);
    QFETCH(bool, chronological);
    QFETCH(Qt::CaseSensitivity, letterCase);

    const Run run = runBench(baseArguments() + options);
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    const QString line = hitsLine(run.out);
    static const QRegularExpression sets(QStringLiteral(": (\\d+) sets found$"));
    const QRegularExpressionMatch printed = sets.match(line);
    QVERIFY2(printed.hasMatch(), qPrintable(run.out));

    // Every verse row in the order asked for; a set is the rows of its first row's sura
    // among the next `size`.
    Statement rows = m_db.prepare(
        chronological
            ? QStringLiteral("SELECT Lumtex.sura, Lumtex.Words FROM Lumtex JOIN SuraTable "
                             "ON Lumtex.sura = SuraTable.ChOrder "
                             "ORDER BY SuraTable.RvOrder, Lumtex.verse")
            : QStringLiteral("SELECT sura, Words FROM Lumtex ORDER BY sura, verse"));
    QVERIFY(rows.isValid());
    QList<std::pair<int, QString>> verses;
    while (rows.next())
        verses.append({rows.value(0).toInt(), rtfToPlainText(rows.value(1).toString())});
    const QString first = options.at(1).split(QLatin1Char(' ')).at(0).mid(1);
    int expected = 0;
    for (qsizetype start = 0; start + size <= verses.size(); ++start) {
        bool hasFirst = false;
        bool hasSecond = false;
        for (qsizetype r = start; r < start + size; ++r) {
            if (verses.at(r).first != verses.at(start).first)
                continue;
            hasFirst = hasFirst || verses.at(r).second.contains(first, letterCase);
            hasSecond =
                hasSecond || verses.at(r).second.contains(QLatin1String("condor"), letterCase);
        }
        expected += hasFirst && hasSecond;
    }
    QVERIFY(expected > 0);
    QCOMPARE(printed.captured(1).toInt(), expected);
}

void BenchSearchTest::refusedSearchSaysTheDialogsMessage_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");

    QTest::newRow("special characters only")
        << QStringList{"--query", "?!", "--way", "ignore-special"}
        << QStringLiteral("If Ignore Special Character is selected, the character(s) will get "
                          "ignored");
    QTest::newRow("nothing to search for")
        << QStringList{"--query", "  "}
        << QStringLiteral("Please enter the search word(s)/phrase(s) first");
    QTest::newRow("comprehensive, one word")
        << QStringList{"--query", "+quetzal", "--comprehensive", "2"}
        << QStringLiteral("The search text should contain more than one word for Comprehensive "
                          "Search of Multiple Words within a block of verses.");
    QTest::newRow("comprehensive, absent words only")
        << QStringList{"--query", "quetzal \\condor", "--comprehensive", "2"}
        << QStringLiteral("Please mark at least one word or phrase with \"+\" (must occur) or "
                          "\"/\" (may occur) for the Comprehensive Search within a block of "
                          "verses.");
}

void BenchSearchTest::refusedSearchSaysTheDialogsMessage()
{
    QFETCH(QStringList, options);
    QFETCH(QString, message);

    const Run run = runBench(baseArguments() + options);
    // The benchmark did what was asked: the refusal is its result, not a failure.
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    const QString line = hitsLine(run.out);
    QVERIFY2(line.endsWith(QStringLiteral(": none, the search dialog refuses it: ") + message),
             qPrintable(line));
    QCOMPARE(run.out.count(QLatin1String("| the search dialog refuses it |")), 2);
}

void BenchSearchTest::malformedValueIsAUsageError_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("said");

    QTest::newRow("sura out of range")
        << QStringList{"--suras", "0-200"} << QStringLiteral("--suras");
    QTest::newRow("sura range backwards")
        << QStringList{"--suras", "10-2"} << QStringLiteral("--suras");
    QTest::newRow("suras not numbers")
        << QStringList{"--suras", "two"} << QStringLiteral("--suras");
    QTest::newRow("three ends") << QStringList{"--suras", "2-3-4"} << QStringLiteral("--suras");
    QTest::newRow("unknown category")
        << QStringList{"--categories", "verses,birds"} << QStringLiteral("\"birds\"");
    QTest::newRow("no category") << QStringList{"--categories", ","}
                                 << QStringLiteral("--categories");
    QTest::newRow("no verses in a set")
        << QStringList{"--comprehensive", "0"} << QStringLiteral("--comprehensive");
    QTest::newRow("set size not a number")
        << QStringList{"--comprehensive", "two"} << QStringLiteral("--comprehensive");
    QTest::newRow("unknown way") << QStringList{"--way", "sideways"} << QStringLiteral("--way");
    QTest::newRow("repetitions not a number")
        << QStringList{"--repetitions", "many"} << QStringLiteral("--repetitions");
    QTest::newRow("unknown option") << QStringList{"--fastest"} << QStringLiteral("fastest");
}

void BenchSearchTest::malformedValueIsAUsageError()
{
    QFETCH(QStringList, options);
    QFETCH(QString, said);

    const Run run = runBench(QStringList{QStringLiteral("--search-only")} + options);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    QVERIFY2(run.err.contains(QLatin1String("Usage:")), qPrintable(run.err));
    // Refused before anything is measured.
    QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
}

void BenchSearchTest::helpListsEveryOptionWithAnExample()
{
    const Run run = runBench({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    // Each option's description, up to the next option, holds an example of its use.
    const QString help = run.out;
    const QStringList options = {"--installation",
                                 "--repetitions",
                                 "--query",
                                 "--way",
                                 "--match-case",
                                 "--suras",
                                 "--revelation-order",
                                 "--categories",
                                 "--alternate-words",
                                 "--comprehensive",
                                 "--search-only"};
    for (const QString &option : options) {
        const qsizetype at = help.indexOf(QStringLiteral("  ") + option);
        QVERIFY2(at >= 0, qPrintable(option));
        const qsizetype next = help.indexOf(QRegularExpression(QStringLiteral("\\n  -")), at + 1);
        const QString described = help.mid(at, next < 0 ? -1 : next - at).simplified();
        QVERIFY2(described.contains(QStringLiteral("Example: ") + option) ||
                     described.contains(QStringLiteral("Examples: ") + option),
                 qPrintable(described));
    }
    for (const char *example : {"--suras 2-10", "--suras 2,7,9", "--comprehensive 2"})
        QVERIFY2(help.simplified().contains(QLatin1String(example)), example);
}

void BenchSearchTest::installationNotBuiltIsBuiltFirst()
{
    // The whole-word search reads the copies only the first-use build makes; the demo's
    // glossary is the fixture's as far as "Moses" goes.
    const QStringList search = {QStringLiteral("--search-only"),
                                QStringLiteral("--repetitions"),
                                QStringLiteral("1"),
                                QStringLiteral("--query"),
                                QStringLiteral("Moses"),
                                QStringLiteral("--way"),
                                QStringLiteral("whole-words"),
                                QStringLiteral("--categories"),
                                QStringLiteral("glossary")};
    const Run unbuilt = runBench(
        search + QStringList{QStringLiteral("--installation"), test::demoInstallationPath()});
    QVERIFY2(unbuilt.exitCode == 0, qPrintable(unbuilt.out + unbuilt.err));
    const Run built =
        runBench(search + QStringList{QStringLiteral("--installation"), m_install.path()});
    QVERIFY2(built.exitCode == 0, qPrintable(built.out + built.err));
    const int found = printedCount(hitsLine(built.out), QStringLiteral("Glossary: "));
    QVERIFY2(found > 0, qPrintable(built.out));
    QCOMPARE(printedCount(hitsLine(unbuilt.out), QStringLiteral("Glossary: ")), found);
}

QTEST_MAIN(BenchSearchTest)

#include "tst_benchsearch.moc"
