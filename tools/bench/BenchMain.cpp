// velnora-bench: speed and memory of the main paths, each beside a reference measured in
// the same run on the same data, printed as one table.

#include "BenchInstallation.h"
#include "BenchTable.h"
#include "BuildBench.h"
#include "Database.h"
#include "DivisionBench.h"
#include "LongStepBench.h"
#include "MemoryBench.h"
#include "RenderBench.h"
#include "RtfBench.h"
#include "SearchBench.h"
#include "SearchCommandLine.h"
#include "StartBench.h"
#include "StartupRules.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <utility>

using namespace velnora;
using namespace velnora::bench;

namespace {

QString procValue(const QString &file, const QByteArray &key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
    }
    return {};
}

QString machineText()
{
    const double memoryGb = procValue(QStringLiteral("/proc/meminfo"), "MemTotal")
                                .split(QLatin1Char(' '))
                                .value(0)
                                .toDouble() /
                            1024 / 1024;
    return QStringLiteral("%1 cores (nproc), %2, %3 GB memory; Qt %4, platform %5")
        .arg(QThread::idealThreadCount())
        .arg(procValue(QStringLiteral("/proc/cpuinfo"), "model name"))
        .arg(memoryGb, 0, 'f', 1)
        .arg(QString::fromLatin1(qVersion()), QGuiApplication::platformName());
}

// What a connection to the language database costs: the first in a process checks the
// password (the check is remembered for the process), the reader opens several at start-up.
QString connectionDetails(const QString &folder)
{
    QList<double> samples;
    for (int i = 0; i < 6; ++i) {
        velnora::Database db;
        QElapsedTimer clock;
        clock.start();
        if (!db.openLanguageDatabase(folder, QStringLiteral("English"),
                                     velnora::defaultDatabasePassword()))
            return {};
        samples.append(double(clock.nsecsElapsed()) / 1e6);
    }
    const double first = samples.takeFirst();
    return QStringLiteral("Connection to English.ttb: the first in a process (password check) "
                          "%1 ms, each further one %2 ms")
        .arg(first, 0, 'f', 1)
        .arg(median(samples), 0, 'f', 1);
}

void print(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The table, the lines below it and the machine. A figure that could not be measured fails
// the run; a missed target does not, as it depends on the machine and its load.
int report(const QList<BenchRow> &rows, const QStringList &details)
{
    print(QStringLiteral("\n") + formatTable(rows) + QStringLiteral("\n"));
    for (const QString &line : details) {
        if (!line.isEmpty())
            print(line + QLatin1Char('\n'));
    }
    print(QStringLiteral("Machine: %1\n").arg(machineText()));
    const bool allMeasured = std::all_of(rows.cbegin(), rows.cend(), [](const BenchRow &row) {
        return row.nothingToRun || (!row.samples.isEmpty() && !row.refSamples.isEmpty());
    });
    return allMeasured ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Headless unless told otherwise; the programs it starts inherit the choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velnora-bench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures Velnora's main paths on a temporary copy of an installation "
                       "and prints one table: each figure the median of repeated runs, beside "
                       "a reference measured in the same run, and its target."));
    parser.addHelpOption();
    const QCommandLineOption installOption(
        QStringLiteral("installation"),
        QStringLiteral("The installation folder to copy (default: the build's demo "
                       "installation). Example: --installation ~/velnora."),
        QStringLiteral("folder"), QStringLiteral(VELNORA_BENCH_INSTALL_DIR));
    const QCommandLineOption repsOption(
        QStringLiteral("repetitions"),
        QStringLiteral("Runs of every figure (default: 5 builds and RTF passes, 11 renders, "
                       "starts and searches). Example: --repetitions 3."),
        QStringLiteral("n"));
    SearchCommandLine searchOptions;
    parser.addOption(installOption);
    parser.addOption(repsOption);
    searchOptions.addTo(parser);

    // A malformed command line is refused with the usage, exit code 2.
    const auto usageError = [&](const QString &message) {
        std::fprintf(stderr, "velnora-bench: %s\n\n%s", qUtf8Printable(message),
                     qUtf8Printable(parser.helpText()));
        return 2;
    };
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("no arguments besides the options: ") +
                          parser.positionalArguments().join(QLatin1Char(' ')));
    QString optionError;
    if (!searchOptions.read(parser, &optionError))
        return usageError(optionError);
    bool repsGiven = false;
    const int repetitions =
        parser.isSet(repsOption) ? parser.value(repsOption).toInt(&repsGiven) : 0;
    if (parser.isSet(repsOption) && (!repsGiven || repetitions < 1))
        return usageError(QStringLiteral("--repetitions takes a whole number, 1 or more"));
    const SearchForm &search = searchOptions.form();

    const QString installation = QDir(parser.value(installOption)).absolutePath();
    auto reps = [&](int byDefault) {
        return repetitions > 0 ? repetitions : byDefault;
    };
    for (const QString &name :
         {QStringLiteral("English.ttb"), QStringLiteral("process"), QStringLiteral("Velnora")}) {
        if (!QFileInfo::exists(installation + QLatin1Char('/') + name)) {
            std::fprintf(stderr, "velnora-bench: %s is not a complete installation (no %s)\n",
                         qUtf8Printable(installation), qUtf8Printable(name));
            return 2;
        }
    }

    print(QStringLiteral("Velnora benchmark on a temporary copy of %1\n").arg(installation));
    QList<BenchRow> rows;
    QStringList details;

    const bool searchOnly = searchOptions.searchOnly();
    if (!searchOnly) {
        print(QStringLiteral("  first-use build ...\n"));
        rows.append(measureBuild(installation, reps(5)));
    }

    // The other figures work on one copy whose first-use build has run; the search alone
    // takes the installation as it stands when its build is done.
    BenchInstallation built(installation, searchOnly ? BenchInstallation::KeepBuild
                                                     : BenchInstallation::RebuildFirst);
    QString error;
    if (!built.isValid())
        error = built.error();
    else if (!searchOnly ||
             needsFirstUseBuild(QFileInfo(built.filePath(QStringLiteral("css"))).size()))
        runBuilderProgram(built, &error);
    if (!error.isEmpty()) {
        print(QStringLiteral("\n") + formatTable(rows));
        std::fprintf(stderr, "velnora-bench: no built installation to measure the rest on: %s\n",
                     qUtf8Printable(error));
        return 1;
    }
    if (searchOnly) {
        print(QStringLiteral("  search ...\n"));
        QString searchDetails;
        rows.append(measureSearch(built, search, reps(11), &searchDetails));
        details.append(searchDetails);
        return report(rows, details);
    }
    const QString database = built.filePath(QStringLiteral("English.ttb"));

    details.append(connectionDetails(built.folder()));

    print(QStringLiteral("  RTF ...\n"));
    const QStringList blocks = readVerseBlocks(database, &error);
    QString rtfDetails;
    BenchRow rtf = measureRtf(blocks, reps(5), &rtfDetails);
    if (!error.isEmpty())
        rtf.note = error;
    rows.append(rtf);
    details.append(rtfDetails);

    // The reader's first start, in the start-up figure, writes the display settings that
    // the rendering then uses.
    print(QStringLiteral("  start-up and memory ...\n"));
    const StartFigures start =
        measureStartup(built, QCoreApplication::applicationDirPath(), reps(11));

    print(QStringLiteral("  rendering ...\n"));
    QString renderDetails;
    rows.append(measureRender(built, reps(11), &renderDetails));
    details.append(renderDetails);
    rows.append(start.start);
    rows.append(start.memory);
    details.append(start.details);

    print(QStringLiteral("  long division ...\n"));
    QString divisionDetails;
    rows.append(measureDivision(reps(5), &divisionDetails));
    details.append(divisionDetails);

    print(QStringLiteral("  search ...\n"));
    QString searchDetails;
    rows.append(measureSearch(built, search, reps(11), &searchDetails));
    details.append(searchDetails);
    // A two-word phrase and the commonest word, whose hits are nearly every verse.
    for (const auto &[phrase, limitMs] : {std::pair{QStringLiteral("painful retribution"), 5.0},
                                          std::pair{QStringLiteral("a"), 10.0}}) {
        QString phraseDetails;
        SearchForm phraseSearch;
        phraseSearch.query = phrase;
        QList<BenchRow> phraseRows = measureSearch(built, phraseSearch, reps(11), &phraseDetails);
        phraseRows.first().limit = limitMs;
        rows.append(phraseRows);
        details.append(phraseDetails);
    }
    // The operator search and the comprehensive search, on words that stand together in
    // the demo's verses.
    QString operatorDetails;
    SearchForm operatorSearch;
    operatorSearch.query = QStringLiteral("+mercy +lord \\wrath");
    rows.append(measureSearch(built, operatorSearch, reps(11), &operatorDetails));
    details.append(operatorDetails);
    QString comprehensiveDetails;
    SearchForm comprehensive;
    comprehensive.query = QStringLiteral("+abraham +covenant \\wrath");
    comprehensive.comprehensive = true;
    rows.append(measureSearch(built, comprehensive, reps(11), &comprehensiveDetails));
    details.append(comprehensiveDetails);

    print(QStringLiteral("  long steps of the study windows ...\n"));
    QString longStepDetails;
    rows.append(measureLongSteps(built, reps(3), &longStepDetails));
    details.append(longStepDetails);

    // Last: its forty searches come and go after everything else is measured.
    print(QStringLiteral("  memory after many searches ...\n"));
    QString memoryDetails;
    rows.append(measureSearchMemory(built, &memoryDetails));
    details.append(memoryDetails);

    return report(rows, details);
}
