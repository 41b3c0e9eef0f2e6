#pragma once

#include "Database.h"
#include "InstallationFolder.h"
#include "LanguageDatabase.h"
#include "StudyHooks.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QVariantList>

namespace velnora::test {

// Runs one statement on the installation's English database.
inline bool execLanguage(const QString &sql, const QVariantList &values = {})
{
    Database db;
    return db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                   databasePassword()) &&
           db.exec(sql, values);
}

inline QVariant languageValue(const QString &sql)
{
    Database db;
    if (!db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                 databasePassword()))
        return {};
    return db.scalar(sql);
}

// Lets queued notifications (a page finished loading) and deferred deletions run.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// What a command-line tool made of a file, for the checks that read a file as another
// program would. A test skips when the tool is missing and fails when it could not read
// the file.
struct ToolReading
{
    QString missing; // why the tool cannot run here; empty when it is installed
    QString failure; // why it did not read the file; empty when it did
    QString text;    // what it wrote
};

inline ToolReading readWithTool(const QString &name, const QString &package,
                                const QStringList &arguments)
{
    ToolReading reading;
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty()) {
        reading.missing =
            QStringLiteral("%1 is not installed (Debian package %2)").arg(name, package);
        return reading;
    }
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000)) {
        reading.failure = QStringLiteral("%1 did not finish: %2").arg(name, process.errorString());
        process.kill();
        process.waitForFinished();
        return reading;
    }
    reading.text = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        reading.failure = QStringLiteral("%1 failed (%2): %3")
                              .arg(name, QString::number(process.exitCode()),
                                   QString::fromLocal8Bit(process.readAllStandardError()));
    else if (reading.text.trimmed().isEmpty())
        reading.failure = QStringLiteral("%1 found no text in %2").arg(name, arguments.join(u' '));
    return reading;
}

// The text of a PDF file as pdftotext reads it.
inline ToolReading pdfText(const QString &pdf)
{
    return readWithTool(QStringLiteral("pdftotext"), QStringLiteral("poppler-utils"),
                        {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The text of an RTF file as unrtf reads it (its HTML output).
inline ToolReading unrtfHtml(const QString &rtfFile)
{
    return readWithTool(QStringLiteral("unrtf"), QStringLiteral("unrtf"),
                        {QStringLiteral("--html"), rtfFile});
}

// Puts the study hooks back as they were when a test filled them.
struct HooksInPlace
{
    StudyHooks saved = studyHooks();
    ~HooksInPlace() { studyHooks() = saved; }
};

} // namespace velnora::test
