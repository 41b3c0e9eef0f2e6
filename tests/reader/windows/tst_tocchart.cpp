#include "AppFixture.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "PageFixtures.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RevelationOrder.h"
#include "RichTextBox.h"
#include "TestClasses.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmBrowser.h"
#include "frmChro.h"
#include "frmTOC.h"
#include "frmViewer.h"

#include <QAction>
#include <QListWidget>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

frmTOC *openContents(Velnora2 *window)
{
    window->findChild<QAction *>(QStringLiteral("mnuTOC"))->trigger();
    return existingSingleWindow<frmTOC>();
}

// Double-clicks the table-of-contents row whose EngName is given.
void doubleClickRow(frmTOC *toc, const QString &name)
{
    DataGrid *grid = toc->DataGrid1();
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->cellText(row, 2) == name) {
            grid->selectRow(row);
            Q_EMIT grid->dblClick();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row ") + name));
}

} // namespace

class ContentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableOfContentsLists();
    void tableOfContentsOpensASura();
    void tableOfContentsOpensTheDocuments_data();
    void tableOfContentsOpensTheDocuments();
    void tableOfContentsSetting_data();
    void tableOfContentsSetting();
    void chartEntries_data();
    void chartEntries();
    void chartHoldsEverySura();
    void chartPicksShowTheSura_data();
    void chartPicksShowTheSura();
};

void ContentsTest::tableOfContentsLists()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    frmTOC *toc = openContents(window);
    QVERIFY(toc && toc->isVisible());
    DataGrid *grid = toc->DataGrid1();
    QCOMPARE(grid->rowCount(), 118);
    QCOMPARE(grid->cellText(0, 2), QStringLiteral("Introduction"));
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("1"));
    QCOMPARE(grid->cellText(117, 2), QStringLiteral("Index"));
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(!toc->isVisible());
    QCOMPARE(existingSingleWindow<frmTOC>(), toc);
}

void ContentsTest::tableOfContentsOpensASura()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    window->setTopicMode(true);
    frmTOC *toc = openContents(window);
    // Row 19 holds sura 19 (the introduction comes first).
    doubleClickRow(toc, toc->DataGrid1()->cellText(19, 2));
    QVERIFY(!toc->isVisible());
    QCOMPARE(shownVerse(window), QStringLiteral("19:0"));
    QVERIFY(!window->topicMode());
}

void ContentsTest::tableOfContentsOpensTheDocuments_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("opened");
    QTest::newRow("glossary") << "Glossary"
                              << "viewer:Glossary";
    QTest::newRow("index") << "Index"
                           << "viewer:Index";
    QTest::newRow("introduction") << "Introduction"
                                  << "browser:Introduction";
    QTest::newRow("appendices") << "Appendices"
                                << "browser:01 :";
}

void ContentsTest::tableOfContentsOpensTheDocuments()
{
    QFETCH(QString, row);
    QFETCH(QString, opened);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    doubleClickRow(openContents(window), row);
    settle();
    if (opened.startsWith(QLatin1String("viewer:"))) {
        frmViewer *viewer = existingSingleWindow<frmViewer>();
        QVERIFY(viewer && viewer->isVisible());
        QVERIFY(viewer->rtf()->text().startsWith(opened.mid(7)));
    } else {
        frmBrowser *browser = existingSingleWindow<frmBrowser>();
        QVERIFY(browser && browser->isVisible());
        QVERIFY(browser->windowTitle().startsWith(opened.mid(8)));
    }
    QVERIFY(app.dialogs.calls.isEmpty());
}

void ContentsTest::tableOfContentsSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");
    QTest::newRow("no") << "No"
                        << "No";
    QTest::newRow("unset") << ""
                           << "Yes";
    QTest::newRow("other") << "no"
                           << "Yes";
}

void ContentsTest::tableOfContentsSetting()
{
    QFETCH(QString, stored);
    QFETCH(QString, written);
    AppFixture app;
    saveReaderSetting(ReaderKey::TableOfContents, stored);
    Velnora2 *window = app.openFirstMainWindow();
    openContents(window)->close();
    settle();
    QVERIFY(!existingSingleWindow<frmTOC>());
    QCOMPARE(readerSetting(ReaderKey::TableOfContents), written);
}

void ContentsTest::chartEntries_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("sura");
    QTest::addColumn<QString>("entry");
    QTest::newRow("two-digit sura") << 1 << 96 << QStringLiteral("1 \u00A0. . . . . .96");
    QTest::newRow("one-digit sura") << 5 << 1 << QStringLiteral("5\u00A0 \u00A0. . . . . .1");
    QTest::newRow("three-digit sura") << 21 << 114 << QStringLiteral("21\u00A0 \u00A0. . . .114");
    QTest::newRow("three-digit order") << 114 << 110 << QStringLiteral("114\u00A0 \u00A0. . .110");
}

void ContentsTest::chartEntries()
{
    QFETCH(int, order);
    QFETCH(int, sura);
    QFETCH(QString, entry);
    QCOMPARE(revelationEntry(order, sura), entry);
    QCOMPARE(suraOfRevelationEntry(entry), sura);
}

void ContentsTest::chartHoldsEverySura()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    window->findChild<QAction *>(QStringLiteral("mnuSRO"))->trigger();
    frmChro *chart = existingSingleWindow<frmChro>();
    QVERIFY(chart && chart->isVisible());
    const QList<int> sizes{21, 21, 21, 21, 21, 10};
    QSet<int> suras;
    for (int i = 0; i < revelationListCount; ++i) {
        QListWidget *list = chart->rvList(i);
        QCOMPARE(list->count(), sizes[i]);
        for (int row = 0; row < list->count(); ++row) {
            if (const int sura = suraOfRevelationEntry(list->item(row)->text()))
                suras.insert(sura);
        }
    }
    QCOMPARE(suras.size(), 114);
    QCOMPARE(chart->rvList(0)->item(0)->text(), QStringLiteral("Order...Sura"));
    // The fixed chart, where the database gives no order, leaves twenty suras out.
    QCOMPARE(fixedRevelationPairs().size(), 94);
}

void ContentsTest::chartPicksShowTheSura_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown"); // empty: nothing happens
    QTest::newRow("header") << 0 << 0 << "";
    QTest::newRow("order 5") << 0 << 5 << "1:1";
    QTest::newRow("order 114") << 5 << 9 << "110:0";
    QTest::newRow("order 39, once missing") << 1 << 18 << "7:0";
}

void ContentsTest::chartPicksShowTheSura()
{
    QFETCH(int, list);
    QFETCH(int, row);
    QFETCH(QString, shown);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    window->findChild<QAction *>(QStringLiteral("mnuSRO"))->trigger();
    frmChro *chart = existingSingleWindow<frmChro>();
    QListWidget *box = chart->rvList(list);
    const QRect place = box->visualItemRect(box->item(row));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, place.center());
    if (shown.isEmpty()) {
        QVERIFY(chart->isVisible());
        QCOMPARE(shownVerse(window), QStringLiteral("1:1"));
        return;
    }
    QVERIFY(!chart->isVisible());
    QCOMPARE(shownVerse(window), shown);
    window->findChild<QAction *>(QStringLiteral("mnuSRO"))->trigger();
    QCOMPARE(existingSingleWindow<frmChro>(), chart);
    QVERIFY(box->selectedItems().isEmpty());
}

int runContentsTests(int argc, char **argv)
{
    ContentsTest test;
    return runTestClass(test, argc, argv);
}

#include "tst_tocchart.moc"
