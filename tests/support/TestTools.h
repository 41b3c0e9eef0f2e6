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
#include <QWidget>
#include <QWindow>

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

// The text of a PDF file as pdftotext reads it, empty when the tool or the file is missing.
inline QString pdfText(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Puts the study hooks back as they were when a test filled them.
struct HooksInPlace
{
    StudyHooks saved = studyHooks();
    ~HooksInPlace() { studyHooks() = saved; }
};

// The text of an RTF file as unrtf reads it (its HTML output), empty when the tool is
// missing.
inline QString unrtfHtml(const QString &rtfFile)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {QStringLiteral("--html"), rtfFile});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The owner a window's platform tells the window manager about: the X11 platform names the
// transient parent only for dialogs and tool windows, so a plain window has none.
inline QWindow *ownerAsTold(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (!handle)
        return nullptr;
    switch (window->windowType()) {
    case Qt::Dialog:
    case Qt::Tool:
        return handle->transientParent();
    default:
        return nullptr;
    }
}

} // namespace velnora::test
