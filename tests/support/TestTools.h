#pragma once

#include "Database.h"
#include "InstallationFolder.h"
#include "LanguageDatabase.h"
#include "ToolReading.h"

#include <QCoreApplication>
#include <QFile>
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
