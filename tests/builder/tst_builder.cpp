#include "BuildMarker.h"
#include "BuildProgress.h"
#include "BuildRun.h"
#include "Database.h"
#include "HtmlToText.h"
#include "LanguageSchema.h"
#include "PageImports.h"
#include "PageText.h"
#include "ReaderSettings.h"
#include "RtfReader.h"
#include "SearchText.h"
#include "TestFolders.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace velnora;
using namespace Qt::StringLiterals;

class TestBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase();

    void searchText_data();
    void searchText();
    void cleaningFollowsTheRulesStepByStep();
    void searchTextEmptySource_data();
    void searchTextEmptySource();
    void pageText_data();
    void pageText();
    void crLfLineBreaks_data();
    void crLfLineBreaks();
    void pageMap();
    void finishedMarker();
    void progressStaysBelowFinishedUntilTheEnd();
    void progressWritesAreThrottled();
    void progressStartsAtZero();

    // The program run as a child on copies of the demo installation.
    void markerDecides_data();
    void markerDecides();
    void derivedRows_data();
    void derivedRows();
    void noteRowsKeepTheirText();
    void fixedVerseTexts();
    void missingVerseRowIsAdded();
    void pageTexts_data();
    void pageTexts();
    void missingPagesLeaveTheirRows();
    void progressSeenByPoller();
    void rebuildKeepsNotesAndGivesTheSameTables();
    void secondBuilderEndsAtOnce();
    void killedBuildIsRedoneCleanly();
    void simultaneousBuildersLeaveNoDuplicates();
    void missingTableSkipsOnlyItsStep();
    void missingColumnIsLeftAtItsDefault_data();
    void missingColumnIsLeftAtItsDefault();
    void databaseThatCannotBePrepared_data();
    void databaseThatCannotBePrepared();

private:
    // One full build, made on first use and shared by the checks of what it wrote.
    bool sharedBuild();
    void makeSharedBuild();
    bool m_sharedTried = false;
    bool m_sharedReady = false;
    std::unique_ptr<test::TempSettingsRoot> m_settings;
    std::unique_ptr<test::TempInstallation> m_built;
    QStringList m_progressSeen;
    int m_exitCode = -1;
    QVariant m_lastVerseBefore; // Q 114:6, which the build leaves alone
};

void TestBuilder::searchText_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString(u""_s) << u" "_s;
    QTest::newRow("null") << QString() << u" "_s;
    QTest::newRow("fixed verse 50:1")
        << u"[50:1] Q., and the glorious Quran.* "_s << u" 50 1 Q and the glorious Quran "_s;
    QTest::newRow("twenty symbols") << u"a[b]c(d)e*f&g`h,i.j:k;l-m_n!o+p?q=r\\s/t%u"_s
                                    << u" a b c d e f g h i j k l m n o p q r s t u "_s;
    QTest::newRow("apostrophe joins the word") << u"God's"_s << u" Gods "_s;
    QTest::newRow("acute accent removed") << u"it\u00B4s"_s << u" its "_s;
    QTest::newRow("straight double quotes blank") << u"say \"x\"now"_s << u" say x now "_s;
    QTest::newRow("typographic quotes") << u"\u2018a\u2019 \u201Cb\u201Dc"_s << u" a b c "_s;
    QTest::newRow("folded letters, capitals kept")
        << u"\u00C3 \u00C4 \u00C5 \u00E4 \u00E5 \u00E3 \u00EE\u00FB"_s
        << u" A \u00C4 \u00C5 a a a iu "_s;
    QTest::newRow("decomposed accent stays") << u"a\u0303"_s << u" a\u0303 "_s;
    QTest::newRow("trailing CR LF") << u"x\r\n"_s << u" x "_s;
    QTest::newRow("CR LF inside") << u"a\r\nb"_s << u" a b "_s;
    QTest::newRow("lone CR stays") << u"a\rb"_s << u" a\rb "_s;
    QTest::newRow("lone LF stays") << u"a\nb"_s << u" a\nb "_s;
    QTest::newRow("CR LF joined after removals") << u"a\r'\nb"_s << u" a b "_s;
    QTest::newRow("letter case counts") << u"GOD god"_s << u" GOD god "_s;
    QTest::newRow("2048 blanks become one") << u"a"_s + QString(2048, u' ') + u"b"_s << u" a b "_s;
    QTest::newRow("2049 blanks keep two") << u"a"_s + QString(2049, u' ') + u"b"_s << u" a  b "_s;
    QTest::newRow("only symbols") << u"..."_s << u" "_s;
}

void TestBuilder::searchText()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    const QString result = makeSearchText(source);
    QCOMPARE(result, expected);
    QVERIFY(!result.isNull());
}

namespace {

// The two cleaning rules written out step by step, one replacement after the other, as
// the reference for the single-pass versions.
QString collapseStepByStep(QString text)
{
    text.replace(u"\r\n"_s, u" "_s);
    for (int pass = 0; pass < 11; ++pass)
        text.replace(u"  "_s, u" "_s);
    return text;
}

QString foldStepByStep(QString text)
{
    for (const auto &[from, to] : {std::pair{u'\u00E3', u'a'},
                                   {u'\u00C3', u'A'},
                                   {u'\u00EE', u'i'},
                                   {u'\u00FB', u'u'},
                                   {u'\u00E4', u'a'},
                                   {u'\u00E5', u'a'}})
        text.replace(QChar(from), QChar(to));
    return text;
}

QString searchTextStepByStep(const QString &source)
{
    QString text = u' ' + source + u' ';
    for (const QChar c : u"[]()*&`,.:;-_!+?=\\/%"_s)
        text.replace(c, u' ');
    text.remove(QChar(0x00B4));
    text.remove(u'\'');
    text.replace(u'"', u' ');
    text.remove(QChar(0x2018));
    text.remove(QChar(0x2019));
    text.replace(QChar(0x201C), u' ');
    text.replace(QChar(0x201D), u' ');
    return collapseStepByStep(foldStepByStep(text));
}

QString pageTextStepByStep(QString text)
{
    text.replace(u'`', u'\'');
    text.replace(QChar(0x00B4), u'\'');
    text.remove(u'\'');
    text.replace(u'"', u' ');
    text.replace(QChar(0x2018), u'\'');
    text.replace(QChar(0x2019), u'\'');
    return collapseStepByStep(foldStepByStep(text));
}

} // namespace

void TestBuilder::cleaningFollowsTheRulesStepByStep()
{
    const QString alphabet = u"ab Z \r\n\r\n[]()*&`,.:;-_!+?=\\/%'\"\u00B4\u2018\u2019\u201C\u201D"
                             "\u00E3\u00C3\u00EE\u00FB\u00E4\u00E5\u00C4\u00C5\t"_s +
                             QChar(0);
    QRandomGenerator random(19);
    for (int i = 0; i < 5000; ++i) {
        QString text;
        const int length = random.bounded(80);
        for (int k = 0; k < length; ++k) {
            // Long runs of blanks now and then, to reach the limit of the eleven passes.
            if (random.bounded(200) == 0)
                text += QString(random.bounded(1500, 5000), u' ');
            else
                text += alphabet.at(random.bounded(int(alphabet.size())));
        }
        QCOMPARE(makeSearchText(text), searchTextStepByStep(text));
        QCOMPARE(makePageText(text), pageTextStepByStep(text));
    }
}

void TestBuilder::searchTextEmptySource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("expected");

    const int oneBlank = int(EmptySource::OneBlank);
    const int emptyText = int(EmptySource::EmptyText);
    QTest::newRow("empty, one blank") << QString(u""_s) << oneBlank << u" "_s;
    QTest::newRow("null, one blank") << QString() << oneBlank << u" "_s;
    QTest::newRow("empty, empty text") << QString(u""_s) << emptyText << QString(u""_s);
    QTest::newRow("null, empty text") << QString() << emptyText << QString(u""_s);
    QTest::newRow("blank is not empty") << u" "_s << emptyText << u" "_s;
    QTest::newRow("symbols are not empty") << u"--"_s << emptyText << u" "_s;
    QTest::newRow("text, empty text") << u"Sura 1"_s << emptyText << u" Sura 1 "_s;
}

void TestBuilder::searchTextEmptySource()
{
    QFETCH(QString, source);
    QFETCH(int, rule);
    QFETCH(QString, expected);
    const QString result = makeSearchText(source, EmptySource(rule));
    QCOMPARE(result, expected);
    QVERIFY(!result.isNull());
}

void TestBuilder::pageText_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    QTest::newRow("apostrophe joins the word") << u"don't"_s << u"dont"_s;
    QTest::newRow("grave accent") << u"it`s"_s << u"its"_s;
    QTest::newRow("acute accent") << u"it\u00B4s"_s << u"its"_s;
    QTest::newRow("typographic single quotes become apostrophes")
        << u"\u2018word\u2019"_s << u"'word'"_s;
    QTest::newRow("straight double quotes blank") << u"say \"x\""_s << u"say x "_s;
    QTest::newRow("typographic double quotes stay") << u"\u201Cx\u201D"_s << u"\u201Cx\u201D"_s;
    QTest::newRow("punctuation stays") << u"[2:255] (a), b.* c-d"_s << u"[2:255] (a), b.* c-d"_s;
    QTest::newRow("folded letters")
        << u"\u00E3 \u00C3 \u00EE \u00FB \u00E4 \u00E5 \u00C4"_s << u"a A i u a a \u00C4"_s;
    QTest::newRow("paragraphs join") << u"a\r\n\r\nb"_s << u"a b"_s;
    QTest::newRow("no blank added, none trimmed") << u" lead\r\n"_s << u" lead "_s;
    QTest::newRow("lone LF stays") << u"a\nb"_s << u"a\nb"_s;
}

void TestBuilder::pageText()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(makePageText(source), expected);
}

void TestBuilder::crLfLineBreaks_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    QTest::newRow("LF") << u"a\nb\n"_s << u"a\r\nb\r\n"_s;
    QTest::newRow("CR LF kept") << u"a\r\nb"_s << u"a\r\nb"_s;
    QTest::newRow("lone CR") << u"a\rb"_s << u"a\r\nb"_s;
    QTest::newRow("separators") << u"a\u2029b\u2028c"_s << u"a\r\nb\r\nc"_s;
}

void TestBuilder::crLfLineBreaks()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(withCrLfLineBreaks(source), expected);
}

void TestBuilder::pageMap()
{
    const QList<PageImport> pages = pageImports();
    QCOMPARE(pages.size(), 46);

    QCOMPARE(pages.at(6).file, u"Files/English/Appendices/Appendix 07.htm"_s);
    QCOMPARE(pages.at(6).key.toInt(), 7);
    QCOMPARE(pages.at(9).file, u"Files/English/Appendices/Appendix 10.htm"_s);
    QCOMPARE(pages.at(9).key.toInt(), 10);
    QCOMPARE(pages.at(37).file, u"Files/English/Appendices/Appendix 38.htm"_s);
    QCOMPARE(pages.at(37).keyColumn, u"Appendix"_s);

    QCOMPARE(pages.at(38).file, u"Files/English/Introduction.htm"_s);
    QCOMPARE(pages.at(38).kind, PageImport::Kind::HtmlPage);
    QCOMPARE(pages.at(38).keyColumn, u"Title"_s);
    QCOMPARE(pages.at(38).key.toString(), u"Introduction"_s);

    for (int n = 1; n <= 7; ++n) {
        const PageImport &page = pages.at(38 + n);
        QCOMPARE(page.kind, PageImport::Kind::FrontMatter);
        QCOMPARE(page.file, u"Files/English/File"_s + QString::number(n));
        QCOMPARE(page.key.toString(), u"Front Matter Pg "_s + QString::number(n));
    }
}

void TestBuilder::finishedMarker()
{
    const QString text = finishedMarkerText();
    QCOMPARE(text.size(), 2911);
    const QStringList runs = text.split(u' ');
    QCOMPARE(runs.size(), 32);
    for (const QString &run : runs)
        QCOMPARE(run, QString(90, u'T'));
    QVERIFY(finishedMarkerRtf().size() > buildMarkerLimit);
    QVERIFY(finishedMarkerRtf().startsWith("{\\rtf1"));
}

namespace {

// A copy of the demo installation with its own settings root.
struct Installation
{
    test::TempSettingsRoot settings;
    test::TempInstallation folder{true};
};

struct ChildRun
{
    int exitCode = -1;
    QString errors;
    QStringList progressSeen; // each change of pStatus the poller saw, in order
};

// Runs the installed builder as the reader does: no arguments, its own process; with a
// launcher in front when one is given (to run it with fewer rights).
ChildRun runBuilder(const test::TempInstallation &installation, bool poll = false,
                    const QStringList &launcher = {})
{
    ChildRun run;
    QProcess child;
    child.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    if (launcher.isEmpty())
        child.start(installation.filePath(u"process"_s), {});
    else
        child.start(launcher.first(),
                    launcher.mid(1) + QStringList{installation.filePath(u"process"_s)});
    if (!child.waitForStarted(10000))
        return run;
    QString last = buildProgressText();
    QDeadlineTimer deadline(60000);
    while (!child.waitForFinished(poll ? 1 : 1000) && child.state() != QProcess::NotRunning &&
           !deadline.hasExpired()) {
        if (!poll)
            continue;
        const QString value = buildProgressText();
        if (value != last)
            run.progressSeen.append(value);
        last = value;
    }
    if (poll && buildProgressText() != last)
        run.progressSeen.append(buildProgressText());
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.errors = QString::fromUtf8(child.readAllStandardError());
    return run;
}

std::unique_ptr<Database> openEnglish(const QString &folder)
{
    auto db = std::make_unique<Database>();
    QString error;
    if (!db->openLanguageDatabase(folder, u"English"_s, defaultDatabasePassword(), &error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    return db;
}

QList<QVariantList> rows(Database &db, const QString &sql, const QVariantList &params = {})
{
    QList<QVariantList> result;
    Statement statement = db.prepare(sql);
    if (!statement.isValid() || !statement.bindAll(params))
        return result;
    while (statement.next()) {
        QVariantList row;
        for (int i = 0; i < statement.columnCount(); ++i)
            row.append(statement.value(i));
        result.append(row);
    }
    return result;
}

qint64 count(Database &db, const QString &table)
{
    return db.scalar(u"SELECT count(*) FROM "_s + table).toLongLong();
}

qint64 fileSize(const QString &path)
{
    return QFileInfo(path).exists() ? QFileInfo(path).size() : -1;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString presetProgress = u"777"_s;

} // namespace

namespace {

// A progress under a clock that the test moves by hand.
struct ProgressProbe
{
    qint64 now = 0;
    QStringList written;
    QList<qint64> writtenAt;
    BuildProgress progress{[this](qint64 value) {
                               written.append(QString::number(value));
                               writtenAt.append(now);
                           },
                           [this] {
                               return now;
                           }};
};

} // namespace

void TestBuilder::progressStaysBelowFinishedUntilTheEnd()
{
    ProgressProbe probe;
    probe.progress.start();
    for (int step = 0; step < 5; ++step) {
        for (int row = 0; row < 9000; ++row) {
            probe.progress.advance();
            probe.now += 1;
        }
        probe.progress.endStep();
    }
    QCOMPARE(probe.progress.count(), 45000); // far beyond a 16-bit count
    QVERIFY(probe.written.size() > 2);
    qint64 previous = -1;
    for (qsizetype i = 0; i < probe.written.size(); ++i) {
        bool ok = false;
        const qint64 value = probe.written.at(i).toLongLong(&ok);
        QVERIFY(ok);
        QVERIFY2(value >= previous, qPrintable(probe.written.at(i)));
        QVERIFY2(value < BuildProgress::finishedValue, qPrintable(probe.written.at(i)));
        previous = value;
    }
    QCOMPARE(probe.written.last(), u"18359"_s);

    probe.progress.finish();
    QCOMPARE(probe.written.last(), u"18360"_s);
    QCOMPARE(BuildProgress::reportedValue(std::numeric_limits<qint64>::max()), 18359);
    QCOMPARE(BuildProgress::reportedValue(-3), 0);
}

void TestBuilder::progressWritesAreThrottled()
{
    ProgressProbe probe;
    probe.progress.start();
    // A fast step: 1000 rows within 10 ms gives no write until the step's end.
    for (int row = 0; row < 1000; ++row) {
        probe.progress.advance();
        if (row % 100 == 0)
            probe.now += 1;
    }
    QCOMPARE(probe.written, QStringList{u"0"_s});
    probe.progress.endStep();
    QCOMPARE(probe.written, (QStringList{u"0"_s, u"1000"_s}));
    probe.progress.endStep();
    QCOMPARE(probe.written.size(), 2); // nothing new to report

    // A slow step: one row every 5 ms; the writes come at least 40 ms apart.
    probe.written.clear();
    probe.writtenAt.clear();
    for (int row = 0; row < 200; ++row) {
        probe.now += 5;
        probe.progress.advance();
    }
    QVERIFY(probe.written.size() >= 20);
    for (qsizetype i = 1; i < probe.writtenAt.size(); ++i)
        QVERIFY(probe.writtenAt.at(i) - probe.writtenAt.at(i - 1) >= 40);
}

void TestBuilder::progressStartsAtZero()
{
    ProgressProbe probe;
    probe.progress.start();
    probe.progress.advance();
    probe.progress.finish();
    probe.written.clear();
    probe.progress.start();
    QCOMPARE(probe.written, QStringList{u"0"_s});
    QCOMPARE(probe.progress.count(), 0);
}

bool TestBuilder::sharedBuild()
{
    if (!m_sharedTried) {
        m_sharedTried = true;
        makeSharedBuild();
        m_sharedReady = !QTest::currentTestFailed();
    }
    return m_sharedReady;
}

void TestBuilder::makeSharedBuild()
{
    QVERIFY2(QFileInfo::exists(test::demoInstallationPath() + u"/English.ttb"_s),
             "the demo installation has not been generated");

    // The shared build runs over a copy that has been used: junk in every search copy,
    // empty sources, a topic and notes the reader wrote, and an old progress value.
    m_settings = std::make_unique<test::TempSettingsRoot>();
    m_built = std::make_unique<test::TempInstallation>(true);
    {
        auto db = openEnglish(m_built->path());
        QVERIFY(db);
        for (const QString &table : derivedTableNames())
            QVERIFY(db->exec(u"INSERT INTO "_s + table + u" DEFAULT VALUES"_s));
        QVERIFY(db->exec(u"UPDATE LumtexSch SET Words = ?1 WHERE rowid = "
                         "(SELECT min(rowid) FROM LumtexSch)"_s,
                         {QVariant()}));
        QVERIFY(db->exec(u"UPDATE Q SET Words = '' WHERE Sura = 2 AND Verse = 1"_s));
        QVERIFY(db->exec(u"UPDATE Articles SET Words = ?1 WHERE rowid = "
                         "(SELECT min(rowid) FROM Articles WHERE Ind = 'Y')"_s,
                         {QVariant()}));
        QCOMPARE(db->changes(), 1);
        QVERIFY(db->exec(u"UPDATE GlosIndex SET Content = '' WHERE rowid = "
                         "(SELECT min(rowid) FROM GlosIndex)"_s));
        QVERIFY(db->exec(u"UPDATE Headers SET header = '' WHERE rowid = "
                         "(SELECT min(rowid) FROM Headers)"_s));
        QVERIFY(db->exec(u"UPDATE Footers SET footer = ?1 WHERE rowid = "
                         "(SELECT min(rowid) FROM Footers)"_s,
                         {QVariant()}));
        QVERIFY(db->exec(u"UPDATE SuraTable SET Title = ?1 WHERE ID = "
                         "(SELECT max(ID) FROM SuraTable)"_s,
                         {QVariant()}));
        QVERIFY(db->exec(u"INSERT INTO Articles (Articles, Sura, Verse, Words) "
                         "SELECT 'My reading on patience', sura, verse, Words FROM Lumtex "
                         "WHERE sura = 2 AND verse = 153"_s));
        QVERIFY(db->exec(u"INSERT INTO Articles (Articles, Sura, Verse, Words) "
                         "VALUES ('Empty topic row', 3, 1, ?1)"_s,
                         {QVariant()}));
        QVERIFY(db->exec(u"UPDATE Articles1 SET Words = ?1 "
                         "WHERE Articles = '05' AND Sura = 0 AND Verse = 0"_s,
                         {u"My note on appendix 5: don't forget (as typed)"_s}));
        QVERIFY(db->exec(u"UPDATE Articles1 SET Words = ' my general notes ' "
                         "WHERE Articles = 'GeneralNotes' AND Sura = 0 AND Verse = 0"_s));
        QCOMPARE(db->changes(), 1);
        m_lastVerseBefore = db->scalar(u"SELECT Words FROM Q WHERE Sura = 114 AND Verse = 6"_s);
        QVERIFY(m_lastVerseBefore.isValid());
    }
    QVERIFY(saveBuildProgress(presetProgress.toLongLong()));

    const ChildRun run = runBuilder(*m_built, true);
    m_exitCode = run.exitCode;
    m_progressSeen = run.progressSeen;
}

void TestBuilder::cleanupTestCase()
{
    m_built.reset();
    m_settings.reset();
}

void TestBuilder::markerDecides_data()
{
    QTest::addColumn<qint64>("markerSize"); // -1: no marker
    QTest::addColumn<bool>("builds");

    QTest::newRow("no marker") << qint64(-1) << false;
    QTest::newRow("2001 bytes") << qint64(2001) << false;
    QTest::newRow("exactly 2000 bytes") << qint64(2000) << true;
    QTest::newRow("as shipped") << qint64(1500) << true;
}

void TestBuilder::markerDecides()
{
    QFETCH(qint64, markerSize);
    QFETCH(bool, builds);

    Installation installation;
    const QString marker = installation.folder.filePath(u"css"_s);
    if (markerSize < 0)
        QVERIFY(QFile::remove(marker));
    else
        QVERIFY(writeFile(marker, QByteArray(markerSize, 'x')));
    QVERIFY(saveBuildProgress(presetProgress.toLongLong()));

    const ChildRun run = runBuilder(installation.folder);
    QCOMPARE(run.exitCode, int(BuildOutcome::Finished));

    auto db = openEnglish(installation.folder.path());
    QVERIFY(db);
    if (!builds) {
        QCOMPARE(buildProgressText(), presetProgress);
        QCOMPARE(fileSize(marker), markerSize);
        QCOMPARE(count(*db, u"Lumtex1"_s), 0);
        return;
    }
    QCOMPARE(buildProgressText(), u"18360"_s);
    QVERIFY(fileSize(marker) > buildMarkerLimit);
    QCOMPARE(rtfToPlainText(QString::fromLatin1(readFile(marker))).trimmed(), finishedMarkerText());
    QCOMPARE(count(*db, u"Lumtex1"_s), count(*db, u"LumtexSch"_s));

    // A finished build is not run again.
    QVERIFY(saveBuildProgress(presetProgress.toLongLong()));
    QCOMPARE(runBuilder(installation.folder).exitCode, int(BuildOutcome::Finished));
    QCOMPARE(buildProgressText(), presetProgress);
}

void TestBuilder::derivedRows_data()
{
    // Each row: the source rows and the copy's rows, both as the copied columns followed by
    // the text column, in the order the copy must keep.
    QTest::addColumn<QString>("sourceSql");
    QTest::addColumn<QString>("copySql");
    QTest::addColumn<int>("emptySource");

    const int oneBlank = int(EmptySource::OneBlank);
    const int emptyText = int(EmptySource::EmptyText);
    QTest::newRow("Lumtex1") << u"SELECT sura, verse, Words FROM LumtexSch ORDER BY sura, verse"_s
                             << u"SELECT sura, verse, words FROM Lumtex1 ORDER BY rowid"_s
                             << oneBlank;
    const QString notFixed =
        u" WHERE NOT ((Sura = 50 AND Verse = 1) OR (Sura = 114 AND Verse = 6))"_s;
    QTest::newRow("Q1") << u"SELECT Sura, Verse, Words FROM Q"_s + notFixed +
                               u" ORDER BY Sura, Verse"_s
                        << u"SELECT Sura, Verse, Words FROM Q1"_s + notFixed + u" ORDER BY rowid"_s
                        << oneBlank;
    QTest::newRow("Footers1") << u"SELECT Sura, Verse, footer FROM Footers ORDER BY Sura, Verse"_s
                              << u"SELECT Sura, Verse, footer FROM Footers1 ORDER BY rowid"_s
                              << oneBlank;
    QTest::newRow("Headers1") << u"SELECT Sura, Verse, header FROM Headers ORDER BY Sura, Verse"_s
                              << u"SELECT Sura, Verse, header FROM Headers1 ORDER BY rowid"_s
                              << oneBlank;
    QTest::newRow("GlosIndex1")
        << u"SELECT Title, Number, Content FROM GlosIndex ORDER BY Title, Number"_s
        << u"SELECT Title, Number, Content FROM GlosIndex1 ORDER BY rowid"_s << emptyText;
    QTest::newRow("SuraTable1")
        << u"SELECT ID, ChOrder, RvOrder, Appendix, Verses, Title FROM SuraTable ORDER BY ID"_s
        << u"SELECT ID, ChOrder, RvOrder, Appendix, Verses, Title FROM SuraTable1 ORDER BY rowid"_s
        << emptyText;
    // Note rows are kept rather than copied (checked apart); topic rows hold their verse's copy.
    QTest::newRow("Articles1")
        << u"SELECT a.GroupID, a.Ind, a.Articles, a.Sura, a.Verse, "
           "CASE WHEN coalesce(a.Ind, '') = '' THEN l.words END, a.Words FROM Articles a "
           "LEFT JOIN Lumtex1 l ON l.sura = a.Sura AND l.verse = a.Verse "
           "WHERE NOT (a.Sura = 0 AND a.Verse = 0 AND a.Ind IS NULL) ORDER BY a.ID"_s
        << u"SELECT GroupID, Ind, Articles, Sura, Verse, NULL, Words FROM Articles1 "
           "WHERE NOT (Sura = 0 AND Verse = 0 AND Ind IS NULL) ORDER BY ID"_s
        << emptyText;
    QTest::newRow("Appendices1")
        << u"SELECT Appendix, Title, ID, Words FROM Appendices ORDER BY rowid"_s
        << u"SELECT Appendix, Title, ID, Words FROM Appendices1 ORDER BY rowid"_s << oneBlank;
}

void TestBuilder::derivedRows()
{
    QFETCH(QString, sourceSql);
    QFETCH(QString, copySql);
    QFETCH(int, emptySource);

    QVERIFY(sharedBuild());
    auto db = openEnglish(m_built->path());
    QVERIFY(db);
    const QList<QVariantList> source = rows(*db, sourceSql);
    const QList<QVariantList> copy = rows(*db, copySql);
    QVERIFY(!source.isEmpty());
    QCOMPARE(copy.size(), source.size());

    const bool articles = QTest::currentDataTag() == QByteArrayView("Articles1");
    const qsizetype copied = source.first().size() - (articles ? 2 : 1);
    bool sawEmpty = false;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QVariantList &from = source.at(i);
        const QVariantList &to = copy.at(i);
        for (qsizetype c = 0; c < copied; ++c)
            QCOMPARE(to.at(c), from.at(c));
        const QString text = from.last().toString();
        sawEmpty = sawEmpty || text.isEmpty();
        const QVariant verseCopy = articles ? from.at(copied) : QVariant();
        const QString expected = verseCopy.isValid()
                                     ? verseCopy.toString()
                                     : makeSearchText(text, EmptySource(emptySource));
        QVERIFY(to.last().isValid());
        QCOMPARE(to.last().toString(), expected);
    }
    if (QTest::currentDataTag() != QByteArrayView("Appendices1"))
        QVERIFY2(sawEmpty, "the fixture holds an empty source text");
}

void TestBuilder::noteRowsKeepTheirText()
{
    QVERIFY(sharedBuild());
    auto db = openEnglish(m_built->path());
    QVERIFY(db);
    const auto note = [&db](const QString &name) {
        return rows(*db,
                    u"SELECT Words FROM Articles1 WHERE Articles = ?1 AND Sura = 0 AND Verse = 0"_s,
                    {name});
    };
    QCOMPARE(note(u"05"_s),
             (QList<QVariantList>{{u"My note on appendix 5: don't forget (as typed)"_s}}));
    QCOMPARE(note(u"GeneralNotes"_s), (QList<QVariantList>{{u" my general notes "_s}}));
    // Every note row of the copy is there once, with its name and place.
    QCOMPARE(rows(*db, u"SELECT Articles, count(*) FROM Articles1 WHERE Sura = 0 AND Verse = 0 "
                       "AND Ind IS NULL GROUP BY Articles HAVING count(*) > 1"_s),
             QList<QVariantList>());
    QCOMPARE(
        db->scalar(u"SELECT count(*) FROM Articles1 WHERE Sura = 0 AND Verse = 0 AND Ind IS NULL"_s)
            .toInt(),
        39);

    const QList<QVariantList> topic =
        rows(*db, u"SELECT a.Words, l.words FROM Articles1 a JOIN Lumtex1 l ON l.sura = a.Sura AND "
                  "l.verse = a.Verse WHERE a.Articles = 'My reading on patience'"_s);
    QCOMPARE(topic.size(), 1);
    QCOMPARE(topic.first().at(0), topic.first().at(1));
    QVERIFY(!topic.first().at(0).toString().contains(u"\\rtf"_s));
}

void TestBuilder::fixedVerseTexts()
{
    QVERIFY(sharedBuild());
    auto db = openEnglish(m_built->path());
    QVERIFY(db);
    const auto words = [&db](const QString &table, int sura, int verse) {
        return rows(*db, u"SELECT Words FROM "_s + table + u" WHERE Sura = ?1 AND Verse = ?2"_s,
                    {sura, verse});
    };
    QCOMPARE(words(u"Q"_s, 50, 1),
             (QList<QVariantList>{{u"[50:1] Q., and the glorious Quran.* "_s}}));
    QCOMPARE(words(u"Q1"_s, 50, 1), (QList<QVariantList>{{u" 50 1 Q and the glorious Quran "_s}}));
    QCOMPARE(words(u"Q1"_s, 114, 6),
             (QList<QVariantList>{{u" 114 6 Be they of the jinns or the people 2698 118123 "_s}}));
    QCOMPARE(words(u"Q"_s, 114, 6), (QList<QVariantList>{{m_lastVerseBefore}}));
    QCOMPARE(makeSearchText(u"[50:1] Q., and the glorious Quran.* "_s),
             u" 50 1 Q and the glorious Quran "_s);
}

void TestBuilder::missingVerseRowIsAdded()
{
    Installation installation;
    {
        auto db = openEnglish(installation.folder.path());
        QVERIFY(db);
        QVERIFY(db->exec(u"DELETE FROM Q WHERE Sura = 114 AND Verse = 6"_s));
    }
    QCOMPARE(runBuilder(installation.folder).exitCode, int(BuildOutcome::Finished));
    auto db = openEnglish(installation.folder.path());
    QVERIFY(db);
    QCOMPARE(rows(*db, u"SELECT Words FROM Q1 WHERE Sura = 114 AND Verse = 6"_s),
             (QList<QVariantList>{{u" 114 6 Be they of the jinns or the people 2698 118123 "_s}}));
    QCOMPARE(count(*db, u"Q1"_s), count(*db, u"Q"_s) + 1);
    QCOMPARE(db->scalar(u"SELECT count(*) FROM Q WHERE Sura = 114 AND Verse = 6"_s).toInt(), 0);
}

void TestBuilder::pageTexts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("row"); // the condition that picks the Appendices row
    QTest::addColumn<bool>("frontMatter");

    QTest::newRow("appendix 1") << u"Files/English/Appendices/Appendix 01.htm"_s
                                << u"Appendix = 1"_s << false;
    QTest::newRow("appendix 7") << u"Files/English/Appendices/Appendix 07.htm"_s
                                << u"Appendix = 7"_s << false;
    QTest::newRow("appendix 10") << u"Files/English/Appendices/Appendix 10.htm"_s
                                 << u"Appendix = 10"_s << false;
    QTest::newRow("appendix 38") << u"Files/English/Appendices/Appendix 38.htm"_s
                                 << u"Appendix = 38"_s << false;
    QTest::newRow("introduction") << u"Files/English/Introduction.htm"_s
                                  << u"Title = 'Introduction'"_s << false;
    QTest::newRow("front matter 1")
        << u"Files/English/File1"_s << u"Title = 'Front Matter Pg 1'"_s << true;
    QTest::newRow("front matter 7")
        << u"Files/English/File7"_s << u"Title = 'Front Matter Pg 7'"_s << true;
}

void TestBuilder::pageTexts()
{
    QFETCH(QString, file);
    QFETCH(QString, row);
    QFETCH(bool, frontMatter);

    QVERIFY(sharedBuild());
    auto db = openEnglish(m_built->path());
    QVERIFY(db);
    const QList<QVariantList> stored =
        rows(*db, u"SELECT Words, ID FROM Appendices WHERE "_s + row + u" ORDER BY rowid"_s);
    QVERIFY(!stored.isEmpty());
    const QString words = stored.first().at(0).toString();

    const QByteArray bytes = readFile(m_built->filePath(file));
    QVERIFY(!bytes.isEmpty());
    if (frontMatter) {
        QVERIFY(words.startsWith(u"\r\n"_s));
        QVERIFY(!words.mid(2).contains(u'\r') && !words.mid(2).contains(u'\n'));
        QVERIFY(!words.contains(u"\\par"_s) && !words.contains(u'{'));
    } else {
        QCOMPARE(words, makePageText(htmlToText(bytes)));
        QVERIFY(!words.contains(u'<') && !words.contains(u'\r') && !words.contains(u'\n'));
        QVERIFY(!words.startsWith(u' '));
    }
    QVERIFY(words.size() > 20);
    QVERIFY(!words.contains(u"  "_s));

    // The search copy of the page holds the normalised stored text.
    QCOMPARE(rows(*db, u"SELECT Words FROM Appendices1 WHERE ID = ?1"_s, {stored.first().at(1)}),
             (QList<QVariantList>{{makeSearchText(words)}}));
}

void TestBuilder::missingPagesLeaveTheirRows()
{
    Installation installation;
    QVERIFY(
        QFile::remove(installation.folder.filePath(u"Files/English/Appendices/Appendix 05.htm"_s)));
    QVERIFY(QFile::remove(installation.folder.filePath(u"Files/English/File3"_s)));
    auto db = openEnglish(installation.folder.path());
    QVERIFY(db);
    QVERIFY(db->exec(u"UPDATE Appendices SET Words = 'kept five' WHERE Appendix = 5"_s));
    QVERIFY(db->exec(
        u"UPDATE Appendices SET Words = 'kept three' WHERE Title = 'Front Matter Pg 3'"_s));
    QVERIFY(db->exec(u"UPDATE Appendices SET Words = 'old six' WHERE Appendix = 6"_s));

    BuildProgress progress([](qint64) {});
    QStringList skipped;
    QString error;
    QVERIFY2(importPages(*db, progress, &skipped, &error), qPrintable(error));
    QCOMPARE(progress.count(), 40);
    QCOMPARE(skipped, (QStringList{u"Files/English/Appendices/Appendix 05.htm"_s,
                                   u"Files/English/File3"_s}));
    QCOMPARE(db->scalar(u"SELECT Words FROM Appendices WHERE Appendix = 5"_s).toString(),
             u"kept five"_s);
    QCOMPARE(
        db->scalar(u"SELECT Words FROM Appendices WHERE Title = 'Front Matter Pg 3'"_s).toString(),
        u"kept three"_s);
    QVERIFY(db->scalar(u"SELECT Words FROM Appendices WHERE Appendix = 6"_s).toString() !=
            u"old six"_s);
}

void TestBuilder::progressSeenByPoller()
{
    QVERIFY(sharedBuild());
    QCOMPARE(m_exitCode, int(BuildOutcome::Finished));
    QVERIFY(m_progressSeen.size() >= 2);
    QCOMPARE(m_progressSeen.last(), u"18360"_s);
    qint64 previous = -1;
    for (qsizetype i = 0; i < m_progressSeen.size(); ++i) {
        bool ok = false;
        const qint64 value = m_progressSeen.at(i).toLongLong(&ok);
        QVERIFY2(ok, qPrintable(m_progressSeen.join(u'|')));
        QVERIFY2(value >= previous, qPrintable(m_progressSeen.join(u' ')));
        if (i + 1 < m_progressSeen.size())
            QVERIFY2(value < 18360, qPrintable(m_progressSeen.join(u' ')));
        previous = value;
    }
}

void TestBuilder::rebuildKeepsNotesAndGivesTheSameTables()
{
    Installation installation;
    QCOMPARE(runBuilder(installation.folder).exitCode, int(BuildOutcome::Finished));

    // Everything the copies hold but the note the reader changes in between (and the
    // own row key of Articles1).
    const auto snapshot = [&installation] {
        QList<QList<QVariantList>> tables;
        auto db = openEnglish(installation.folder.path());
        for (const QString &table : derivedTableNames()) {
            const QString sql =
                table == u"Articles1"_s
                    ? u"SELECT GroupID, Ind, Articles, Sura, Verse, Words FROM Articles1 "
                      "WHERE coalesce(Articles, '') <> '12' ORDER BY rowid"_s
                    : u"SELECT * FROM "_s + table + u" ORDER BY rowid"_s;
            tables.append(rows(*db, sql));
        }
        return tables;
    };
    const auto first = snapshot();

    // The reader writes an appendix note after the first build; an update ships a short
    // marker again.
    {
        auto db = openEnglish(installation.folder.path());
        QVERIFY(db);
        QVERIFY(db->exec(u"UPDATE Articles1 SET Words = 'Read with 74:30' "
                         "WHERE Articles = '12' AND Sura = 0 AND Verse = 0"_s));
        QCOMPARE(db->changes(), 1);
    }
    QVERIFY(writeFile(installation.folder.filePath(u"css"_s), QByteArray(1500, 'x')));
    QCOMPARE(runBuilder(installation.folder).exitCode, int(BuildOutcome::Finished));

    QCOMPARE(snapshot(), first);
    auto db = openEnglish(installation.folder.path());
    QVERIFY(db);
    QCOMPARE(db->scalar(u"SELECT Words FROM Articles1 WHERE Articles = '12'"_s).toString(),
             u"Read with 74:30"_s);
}

void TestBuilder::secondBuilderEndsAtOnce()
{
    Installation installation;
    // The first builder holds the installation.
    QLockFile running(builderLockPath(installation.folder.path()));
    QVERIFY(running.tryLock(0));
    QVERIFY(saveBuildProgress(presetProgress.toLongLong()));

    const ChildRun run = runBuilder(installation.folder);
    QCOMPARE(run.exitCode, int(BuildOutcome::AlreadyRunning));
    QCOMPARE(buildProgressText(), presetProgress);
    QCOMPARE(fileSize(installation.folder.filePath(u"css"_s)), 1500);
    auto db = openEnglish(installation.folder.path());
    QVERIFY(db);
    QCOMPARE(count(*db, u"Lumtex1"_s), 0);

    // Once it is gone, a builder runs.
    running.unlock();
    QCOMPARE(runBuilder(installation.folder).exitCode, int(BuildOutcome::Finished));
    QCOMPARE(count(*db, u"Lumtex1"_s), count(*db, u"LumtexSch"_s));
}

void TestBuilder::killedBuildIsRedoneCleanly()
{
    Installation installation;
    QVERIFY(saveBuildProgress(presetProgress.toLongLong()));
    QProcess child;
    child.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    child.start(installation.folder.filePath(u"process"_s), {});
    QVERIFY(child.waitForStarted(10000));
    QDeadlineTimer deadline(30000);
    while (buildProgressText() == presetProgress && child.state() != QProcess::NotRunning &&
           !deadline.hasExpired())
        child.waitForFinished(1);
    child.kill();
    child.waitForFinished();

    // Each copy is either as shipped or complete, never half-written.
    const QList<std::pair<QString, QString>> copies = {{u"Lumtex1"_s, u"LumtexSch"_s},
                                                       {u"Q1"_s, u"Q"_s},
                                                       {u"Footers1"_s, u"Footers"_s},
                                                       {u"Headers1"_s, u"Headers"_s},
                                                       {u"GlosIndex1"_s, u"GlosIndex"_s}};
    {
        auto db = openEnglish(installation.folder.path());
        QVERIFY(db);
        for (const auto &[copy, source] : copies) {
            const qint64 rows = count(*db, copy);
            QVERIFY2(rows == 0 || rows == count(*db, source), qPrintable(copy));
        }
    }

    // The lock the killed builder left does not keep the next one out.
    QVERIFY(writeFile(installation.folder.filePath(u"css"_s), QByteArray(1500, 'x')));
    QCOMPARE(runBuilder(installation.folder).exitCode, int(BuildOutcome::Finished));
    QCOMPARE(buildProgressText(), u"18360"_s);
    auto db = openEnglish(installation.folder.path());
    QVERIFY(db);
    for (const auto &[copy, source] : copies)
        QCOMPARE(count(*db, copy), count(*db, source));
}

void TestBuilder::simultaneousBuildersLeaveNoDuplicates()
{
    Installation installation;
    QList<std::shared_ptr<QProcess>> children;
    for (int i = 0; i < 3; ++i) {
        auto child = std::make_shared<QProcess>();
        child->setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        child->start(installation.folder.filePath(u"process"_s), {});
        children.append(child);
    }
    QList<int> outcomes;
    for (const auto &child : children) {
        QVERIFY(child->waitForFinished(60000));
        outcomes.append(child->exitCode());
    }
    QCOMPARE(outcomes.count(int(BuildOutcome::NotBuilt)), 0);
    QCOMPARE(buildProgressText(), u"18360"_s);

    auto db = openEnglish(installation.folder.path());
    QVERIFY(db);
    QCOMPARE(count(*db, u"Lumtex1"_s), count(*db, u"LumtexSch"_s));
    QCOMPARE(count(*db, u"Headers1"_s), count(*db, u"Headers"_s));
    QCOMPARE(count(*db, u"Articles1"_s), count(*db, u"Articles"_s));
    QCOMPARE(count(*db, u"Appendices1"_s), count(*db, u"Appendices"_s));
}

// A step that fails does not stop the others, but the build does not count as done: the
// reader is told why and the next start tries again.
void TestBuilder::missingTableSkipsOnlyItsStep()
{
    Installation installation;
    {
        auto db = openEnglish(installation.folder.path());
        QVERIFY(db);
        QVERIFY(db->exec(u"DROP TABLE Footers1"_s));
    }
    const ChildRun run = runBuilder(installation.folder);
    QCOMPARE(run.exitCode, int(BuildOutcome::NotBuilt));
    QVERIFY2(run.errors.contains(u"FootersFooters1"_s), qPrintable(run.errors));
    QCOMPARE(buildProgressText(), u"18360"_s);
    QCOMPARE(fileSize(installation.folder.filePath(u"css"_s)), 1500);
    QVERIFY2(buildFailureText().contains(u"Footers1"_s), qPrintable(buildFailureText()));
    auto db = openEnglish(installation.folder.path());
    QVERIFY(db);
    QCOMPARE(count(*db, u"Headers1"_s), count(*db, u"Headers"_s));
    QCOMPARE(count(*db, u"Appendices1"_s), count(*db, u"Appendices"_s));
    QVERIFY(
        !db->scalar(u"SELECT Words FROM Appendices WHERE Appendix = 38"_s).toString().isEmpty());
}

// A column that cannot be read or set is left out; the rest of every row is copied and
// the column keeps the target's default.
void TestBuilder::missingColumnIsLeftAtItsDefault_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("missing");

    QTest::newRow("source column missing")
        << u"CREATE TABLE SuraTableCut AS SELECT ID, ChOrder, Appendix, Title, Verses "
           "FROM SuraTable; DROP TABLE SuraTable; ALTER TABLE SuraTableCut RENAME TO SuraTable; "
           "DROP TABLE SuraTable1; CREATE TABLE SuraTable1 (ID INTEGER, ChOrder INTEGER, "
           "RvOrder INTEGER DEFAULT 99, Appendix INTEGER, Title TEXT, Verses INTEGER)"_s
        << u"RvOrder"_s;
    QTest::newRow("target column missing")
        << u"ALTER TABLE SuraTable1 DROP COLUMN RvOrder"_s << u"RvOrder"_s;
}

void TestBuilder::missingColumnIsLeftAtItsDefault()
{
    QFETCH(QString, change);
    QFETCH(QString, missing);

    Installation installation;
    {
        auto db = openEnglish(installation.folder.path());
        QVERIFY(db);
        QVERIFY2(db->execScript(change), qPrintable(db->lastError()));
    }
    const ChildRun run = runBuilder(installation.folder);
    QCOMPARE(run.exitCode, int(BuildOutcome::Finished));
    QVERIFY2(run.errors.contains(u"SuraTable1."_s + missing), qPrintable(run.errors));
    QVERIFY(fileSize(installation.folder.filePath(u"css"_s)) > buildMarkerLimit);

    auto db = openEnglish(installation.folder.path());
    QVERIFY(db);
    // Every other column is copied, the normalised title included.
    const QString columns = u"SELECT ID, ChOrder, Appendix, Verses, Title FROM "_s;
    const QList<QVariantList> source = rows(*db, columns + u"SuraTable ORDER BY ID"_s);
    const QList<QVariantList> copied = rows(*db, columns + u"SuraTable1 ORDER BY rowid"_s);
    QCOMPARE(copied.size(), source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        QCOMPARE(copied[i].mid(0, 4), source[i].mid(0, 4));
        QCOMPARE(copied[i][4].toString(),
                 makeSearchText(source[i][4].toString(), EmptySource::EmptyText));
    }
    if (QTest::currentDataTag() == QLatin1String("source column missing")) {
        QCOMPARE(rows(*db, u"SELECT DISTINCT "_s + missing + u" FROM SuraTable1"_s),
                 QList<QVariantList>({{qlonglong(99)}}));
    }
}

namespace {

// What runs the builder without the right to write a read-only file: nothing for an
// ordinary user, whom the file's mode stops; for root, the same root without the
// capabilities that pass over file modes.
QStringList withoutOverride(QString *skip)
{
    if (::geteuid() != 0)
        return {};
    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
    if (setpriv.isEmpty()) {
        *skip = u"running as root without setpriv: a read-only file cannot be made"_s;
        return {};
    }
    return {setpriv, u"--bounding-set=-dac_override,-dac_read_search,-fowner"_s, u"--"_s};
}

} // namespace

void TestBuilder::databaseThatCannotBePrepared_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");

    QTest::newRow("not a database") << u"garbage"_s << u"could not be opened"_s;
    QTest::newRow("wrong password") << u"password"_s << u"password is not correct"_s;
    QTest::newRow("missing") << u"missing"_s << u"does not exist"_s;
    QTest::newRow("a folder") << u"folder"_s << u"is a folder, not a database file"_s;
    QTest::newRow("read-only") << u"read-only"_s << u"is read-only"_s;
    QTest::newRow("locked by another program") << u"locked"_s << u"in use by another program"_s;
}

void TestBuilder::databaseThatCannotBePrepared()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);

    Installation installation;
    const QString database = installation.folder.filePath(u"English.ttb"_s);
    QStringList launcher;
    Database holder;
    const qint64 derivedBefore = [&] {
        auto db = openEnglish(installation.folder.path());
        return db ? count(*db, u"Lumtex1"_s) : -1;
    }();
    if (damage == u"garbage"_s) {
        QFile::remove(database + u"-wal"_s);
        QFile::remove(database + u"-shm"_s);
        QVERIFY(writeFile(database, QByteArray(4096, 'G')));
    } else if (damage == u"password"_s) {
        QVERIFY(saveReaderSettingNamed(u"databasePassword"_s, u"Not-The-Password"_s));
    } else if (damage == u"missing"_s) {
        QVERIFY(QFile::remove(database));
    } else if (damage == u"folder"_s) {
        QVERIFY(QFile::remove(database));
        QVERIFY(QDir().mkdir(database));
    } else if (damage == u"read-only"_s) {
        QString skip;
        launcher = withoutOverride(&skip);
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        QVERIFY(QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther));
    } else {
        // Another program in the middle of writing: its write lock stays taken.
        QString error;
        QVERIFY2(holder.open(database, defaultDatabasePassword(), &error), qPrintable(error));
        QVERIFY(holder.execScript(u"BEGIN IMMEDIATE"_s));
    }
    QVERIFY(saveBuildProgress(presetProgress.toLongLong()));
    QVERIFY(saveBuildFailure(QString()));

    const ChildRun run = runBuilder(installation.folder, false, launcher);
    if (holder.isOpen())
        holder.execScript(u"ROLLBACK"_s);
    QCOMPARE(run.exitCode, int(BuildOutcome::NotBuilt));
    // The reader stops waiting, learns why, and its next start tries the build again.
    QCOMPARE(buildProgressText(), u"18360"_s);
    QCOMPARE(fileSize(installation.folder.filePath(u"css"_s)), 1500);
    const QString told = buildFailureText();
    QVERIFY2(told.contains(reason) && told.contains(u"English.ttb"_s), qPrintable(told));
    QVERIFY2(run.errors.contains(u"English.ttb"_s), qPrintable(run.errors));
    for (const QString &text : {run.errors, told}) {
        QVERIFY(!text.contains(defaultDatabasePassword()));
        QVERIFY(!text.contains(u"Not-The-Password"_s));
    }
    if (damage == u"read-only"_s || damage == u"locked"_s) {
        auto db = openEnglish(installation.folder.path());
        QVERIFY(db);
        QCOMPARE(count(*db, u"Lumtex1"_s), derivedBefore);
    }
}

QTEST_GUILESS_MAIN(TestBuilder)
#include "tst_builder.moc"
