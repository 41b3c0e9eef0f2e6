#pragma once

#include "ContentPages.h"
#include "DataControl.h"
#include "Database.h"
#include "InstallationFolder.h"
#include "LanguageDatabase.h"
#include "Recordset.h"
#include "StudyHooks.h"
#include "Velnora2.h"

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

// A page of the English page folder.
inline QString englishPage(const QString &page)
{
    return contentPagePath(QStringLiteral("English"), page);
}

// Appends bytes to a file, as a modified page grows.
inline bool growFile(const QString &path, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(QByteArray(bytes, ' ')) == bytes;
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

// The verse of the main cursor's row, as "sura:verse".
inline QString shownVerse(Velnora2 *window)
{
    const Recordset *rows = window->LumtexAdodc()->recordset();
    return rows->text(QStringLiteral("sura")) + QLatin1Char(':') +
           rows->text(QStringLiteral("verse"));
}

// Puts the study hooks back as they were when a test filled them.
struct HooksInPlace
{
    StudyHooks saved = studyHooks();
    ~HooksInPlace() { studyHooks() = saved; }
};

} // namespace velnora::test
