#pragma once

#include "ContentPages.h"
#include "DataControl.h"
#include "Recordset.h"
#include "TestTools.h"
#include "Velnora2.h"

#include <QFile>
#include <QScreen>
#include <QString>
#include <QTest>

#include <functional>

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
    const std::optional<VerseRef> verse = window->currentVerse();
    return verse ? suraVerseText(*verse) : QString();
}

// A main window away from the middle of the screen, which a new window would take by itself;
// on the screen, and large enough that a window centred on it is on the screen as well.
inline void placeAwayFromTheMiddle(Velnora2 *window)
{
    window->showNormal();
    const QRect available = window->screen()->availableGeometry();
    window->setGeometry(available.adjusted(0, 0, -40, -40));
}

// The window opened centred on the main window; moved by the reader, hidden and opened
// again by reopen, it stays where it was put.
inline void checkCentredOnceThenKept(QWidget *shown, Velnora2 *window,
                                     const std::function<void()> &reopen)
{
    QVERIFY(shown && shown->isVisible());
    const QPoint offset = shown->frameGeometry().center() - window->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    shown->move(window->pos() + QPoint(40, 30));
    const QPoint moved = shown->pos();
    reopen();
    QCOMPARE(shown->pos(), moved);
}

} // namespace velnora::test
