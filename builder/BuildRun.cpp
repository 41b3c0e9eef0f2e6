#include "BuildRun.h"

#include "BuildLock.h"
#include "BuildMarker.h"
#include "BuildProgress.h"
#include "BuildSteps.h"
#include "Database.h"
#include "InstallationFolder.h"
#include "LanguageDatabase.h"
#include "PageImports.h"
#include "ReaderSettings.h"
#include "TableCopies.h"

#include <QDir>
#include <QLockFile>

#include <functional>

#include <cstdio>

namespace velnora {

namespace {

void diagnostic(const QString &text)
{
    std::fprintf(stderr, "process: %s\n", qUtf8Printable(text));
    std::fflush(stderr);
}

void writeProgress(qint64 value)
{
    // Said once: settings that cannot be stored fail every value alike, and the reader then
    // waits for this program to end instead.
    static bool told = false;
    if (!saveBuildProgress(value) && !told) {
        told = true;
        diagnostic(QStringLiteral("could not write the progress value ") + QString::number(value));
    }
}

} // namespace

BuildOutcome runBuild()
{
    const QString folder = installationFolder();

    // A live builder is never taken for stale; one that was killed is (its process is gone).
    QLockFile lock(builderLockPath(folder));
    lock.setStaleLockTime(0);
    const bool locked = lock.tryLock(0);
    if (!locked && lock.error() == QLockFile::LockFailedError) {
        diagnostic(QStringLiteral("another build is running in ") + folder);
        return BuildOutcome::AlreadyRunning;
    }

    const QString marker = installationPath(QStringLiteral("css"));
    if (!markerAllowsBuild(marker))
        return BuildOutcome::Finished;

    BuildProgress progress(writeProgress);
    progress.start();

    // Every step runs even when one before it failed; the build counts as done only when
    // all of them did their work.
    QStringList failures;
    auto runStep = [&](const QString &step, const QString &what,
                       const std::function<bool(QString *)> &work) {
        QString error;
        if (work(&error))
            return;
        diagnostic(step + QStringLiteral(": ") + error);
        failures.append(what.isEmpty() ? error : what + QStringLiteral(": ") + error);
    };

    Database db;
    QString error;
    if (!locked) {
        failures.append(QStringLiteral("The installation folder %1 cannot be written.")
                            .arg(QDir::toNativeSeparators(folder)));
        diagnostic(QStringLiteral("the installation folder cannot be locked: ") + lock.fileName());
    } else if (!db.openLanguageDatabase(folder, QStringLiteral("English"), databasePassword(),
                                        &error) ||
               !db.checkWritable(&error)) {
        failures.append(error);
        diagnostic(error);
    } else {
        const QList<TableCopy> &copies = tableCopies();
        auto copy = [&](const TableCopy &table) {
            runStep(table.name,
                    QStringLiteral("The search table %1 could not be rebuilt").arg(table.target),
                    [&](QString *why) {
                        QStringList skipped;
                        const bool copied = copyTable(db, table, progress, &skipped, why);
                        for (const QString &column : skipped)
                            diagnostic(table.name +
                                       QStringLiteral(": column left at its default: ") + column);
                        return copied;
                    });
        };
        for (qsizetype i = 0; i + 1 < copies.size(); ++i)
            copy(copies.at(i));
        runStep(QStringLiteral("Adjustments"),
                QStringLiteral("The fixed verse texts could not be written"),
                [&](QString *why) { return writeFixedVerseTexts(db, why); });
        runStep(QStringLiteral("page import"), QStringLiteral("The pages could not be imported"),
                [&](QString *why) {
                    QStringList skipped;
                    const bool imported = importPages(db, progress, &skipped, why);
                    for (const QString &page : skipped)
                        diagnostic(QStringLiteral("page not imported (missing or unreadable): ") +
                                   page);
                    return imported;
                });
        copy(copies.last());
        db.close();
        if (failures.isEmpty()) {
            runStep(QStringLiteral("marker"),
                    QStringLiteral("The build marker %1 could not be written")
                        .arg(QDir::toNativeSeparators(marker)),
                    [&](QString *why) { return writeFinishedMarker(marker, why); });
        }
    }

    // The reader waits for the finished value whatever happened. After a failure the marker
    // stays short, so that its next start tries the build again, and it learns why first.
    if (!failures.isEmpty())
        saveBuildFailure(failures.join(u'\n'));
    progress.finish();
    return failures.isEmpty() ? BuildOutcome::Finished : BuildOutcome::NotBuilt;
}

} // namespace velnora
