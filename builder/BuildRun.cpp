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
    if (!saveBuildProgress(value))
        diagnostic(QStringLiteral("could not write the progress value ") + QString::number(value));
}

void runStep(bool succeeded, const QString &step, const QString &error)
{
    if (!succeeded)
        diagnostic(step + QStringLiteral(": ") + error);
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

    Database db;
    QString error;
    if (!locked) {
        error = QStringLiteral("the installation folder cannot be locked: ") + lock.fileName();
    } else if (!db.openLanguageDatabase(folder, QStringLiteral("English"), databasePassword(),
                                        &error)) {
        error = QStringLiteral("English.ttb could not be opened: ") + error;
    } else {
        const QList<TableCopy> &copies = tableCopies();
        for (qsizetype i = 0; i + 1 < copies.size(); ++i)
            runStep(copyTable(db, copies.at(i), progress, &error), copies.at(i).name, error);
        runStep(writeFixedVerseTexts(db, &error), QStringLiteral("Adjustments"), error);
        QStringList skipped;
        runStep(importPages(db, progress, &skipped, &error), QStringLiteral("page import"), error);
        for (const QString &page : skipped)
            diagnostic(QStringLiteral("page not imported (missing or unreadable): ") + page);
        runStep(copyTable(db, copies.last(), progress, &error), copies.last().name, error);
        db.close();

        if (!writeFinishedMarker(marker, &error))
            diagnostic(QStringLiteral("could not rewrite the build marker: ") + error);
        progress.finish();
        return BuildOutcome::Finished;
    }

    // The reader waits for the finished value; the marker stays short, so that its next
    // start tries the build again.
    diagnostic(error);
    progress.finish();
    return BuildOutcome::NotBuilt;
}

} // namespace velnora
