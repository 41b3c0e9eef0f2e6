#include "StartBench.h"

#include "BenchInstallation.h"
#include "Database.h"
#include "RtfReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>

namespace velnora::bench {

namespace {

constexpr int kPaintTimeoutMs = 20000;

const QString kProbeLine = QStringLiteral("velnora-bench painted ");

// The visible line of verse 1:1 as the reading pane shows it: the start is measured to the
// paint that shows it.
QString firstVerseLine(const QString &folder, QString *error)
{
    Database db;
    if (!db.openLanguageDatabase(folder, QStringLiteral("English"), defaultDatabasePassword(),
                                 error))
        return {};
    const QString rtf =
        db.scalar(QStringLiteral("SELECT Words FROM Lumtex WHERE sura = 1 AND verse = 1"))
            .toString();
    const QStringList lines = rtfToPlainText(rtf).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.contains(QLatin1String("[1:1]")))
            return line.trimmed().left(60);
    }
    *error = QStringLiteral("verse 1:1 has no line with its tag [1:1]");
    return {};
}

} // namespace

PaintRun runUntilPainted(const QString &program, QProcessEnvironment environment,
                         const QString &pluginFolder, const QString &window, const QString &text,
                         const QString &textBox)
{
    PaintRun run;
    const QString pluginPath = environment.value(QStringLiteral("QT_PLUGIN_PATH"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                       pluginPath.isEmpty() ? pluginFolder
                                            : pluginFolder + QLatin1Char(':') + pluginPath);
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                       QStringLiteral("velnorapaintprobe"));
    environment.insert(QStringLiteral("VELNORA_BENCH_PAINT_WINDOW"), window);
    if (!text.isEmpty()) {
        environment.insert(QStringLiteral("VELNORA_BENCH_PAINT_TEXT"), text);
        environment.insert(QStringLiteral("VELNORA_BENCH_PAINT_TEXT_IN"), textBox);
    }

    QProcess child;
    child.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    child.start(program, {});
    if (!child.waitForStarted(kPaintTimeoutMs)) {
        run.error = QStringLiteral("cannot start ") + program;
        return run;
    }
    QByteArray output;
    while (run.milliseconds < 0 && clock.elapsed() < kPaintTimeoutMs) {
        if (!child.waitForReadyRead(int(kPaintTimeoutMs - clock.elapsed())) &&
            child.state() == QProcess::NotRunning)
            break;
        output += child.readAllStandardOutput();
        const qsizetype at = output.indexOf(kProbeLine.toLatin1());
        if (at >= 0 && output.indexOf('\n', at) > at) {
            run.milliseconds = double(clock.nsecsElapsed()) / 1e6;
            const QByteArray kb = output.mid(at + kProbeLine.size()).split('\n').value(0);
            run.peakMegabytes = kb.trimmed().toDouble() / 1024;
        }
    }
    if (run.milliseconds < 0) {
        run.error = QDir(program).dirName() + QStringLiteral(": no window \"") + window +
                    QStringLiteral("\" painted") +
                    (text.isEmpty()
                         ? QString()
                         : QStringLiteral(" with \"") + text + QStringLiteral("\" in ") + textBox);
        child.kill();
        child.waitForFinished(kPaintTimeoutMs);
        std::fputs(child.readAllStandardError().constData(), stderr);
        return run;
    }
    child.waitForFinished(kPaintTimeoutMs);
    return run;
}

StartFigures measureStartup(BenchInstallation &copy, const QString &benchFolder, int repetitions)
{
    StartFigures figures;
    BenchRow &start = figures.start;
    start.figure = QStringLiteral("Start of `Velnora` to main window painted with sura 1");
    start.unit = QStringLiteral("ms");
    start.reference = QStringLiteral("bare Qt main window program, same way");
    start.limit = 150;
    BenchRow &memory = figures.memory;
    memory.figure = QStringLiteral("Peak resident memory, one main window (VmHWM)");
    memory.unit = QStringLiteral("MB");
    memory.reference = QStringLiteral("bare Qt main window program");
    memory.limit = 150;

    auto fail = [&](const QString &why) {
        start.samples.clear();
        memory.samples.clear();
        start.note = memory.note = why;
        return figures;
    };
    if (!copy.acknowledgeStartQuestions())
        return fail(copy.error());

    QString error;
    const QString verse = firstVerseLine(copy.folder(), &error);
    if (verse.isEmpty())
        return fail(error);
    figures.details =
        QStringLiteral("Start-up: measured to the paint of the main window whose reading pane "
                       "Msg2 shows \"%1\"")
            .arg(verse);

    const QString plugins = benchFolder + QStringLiteral("/plugins");
    const QString reader = copy.filePath(QStringLiteral("Velnora"));
    const QString bare = benchFolder + QStringLiteral("/velnora-bench-window");
    auto startReader = [&] {
        return runUntilPainted(reader, copy.environment(), plugins, QStringLiteral("Velnora2"),
                               verse, QStringLiteral("Msg2"));
    };
    auto startBare = [&] {
        return runUntilPainted(bare, copy.environment(), plugins, QStringLiteral("BareWindow"));
    };

    // The first start after the build, as a reader makes it: it writes the first-use display
    // settings and its marker. It also brings the programs and libraries into memory.
    const PaintRun first = startReader();
    if (!first.error.isEmpty())
        return fail(first.error);
    // Its first-use defaults put the command to seek refuge back on: acknowledge it again.
    if (!copy.markFirstUseDone() || !copy.acknowledgeStartQuestions())
        return fail(copy.error());
    startBare();

    for (int i = 0; i < repetitions; ++i) {
        // Reader and reference alternate, so that a change in the machine's load meets both.
        for (const bool reference : {false, true}) {
            const PaintRun run = reference ? startBare() : startReader();
            if (!run.error.isEmpty())
                return fail(run.error);
            (reference ? start.refSamples : start.samples).append(run.milliseconds);
            (reference ? memory.refSamples : memory.samples).append(run.peakMegabytes);
        }
    }
    return figures;
}

} // namespace velnora::bench
