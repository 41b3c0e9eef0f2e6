#pragma once

#include "ContentPages.h"
#include "DataControl.h"
#include "Recordset.h"
#include "TestTools.h"
#include "Velnora2.h"

#include <QFile>
#include <QString>

namespace velnora::test {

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

// The verse of the main cursor's row, as "sura:verse".
inline QString shownVerse(Velnora2 *window)
{
    const Recordset *rows = window->LumtexAdodc()->recordset();
    return rows->text(QStringLiteral("sura")) + QLatin1Char(':') +
           rows->text(QStringLiteral("verse"));
}

} // namespace velnora::test
