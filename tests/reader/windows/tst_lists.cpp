#include "AppFixture.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "Database.h"
#include "DisplayValues.h"
#include "InstallationFolder.h"
#include "LanguageDatabase.h"
#include "Recordset.h"
#include "TestClasses.h"
#include "TopicTestData.h"
#include "Velnora2.h"
#include "Velnora2Emphasis.h"
#include "Velnora2Topics.h"
#include "WindowRegistry.h"
#include "frmHeaders.h"
#include "frmJLoc.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <tuple>

using namespace velnora;
using namespace velnora::test;

namespace {

DataGrid *visibleGrid(frmHeaders *lists)
{
    DataGrid *shown = nullptr;
    for (DataGrid *grid : {lists->HDGrid(), lists->FDGrid(), lists->PNDGrid()}) {
        if (!grid->isHidden()) {
            if (shown)
                return nullptr;
            shown = grid;
        }
    }
    return shown;
}

// The rows a grid shows, "sura:verse text", in order.
QStringList gridRows(const DataGrid *grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows.append(grid->cellText(r, 1) + u':' + grid->cellText(r, 2) + u' ' +
                    grid->cellText(r, 3));
    return rows;
}

QStringList rowsOf(const QString &sql)
{
    QStringList rows;
    for (const QString &row : languageRows(sql)) {
        const QStringList c = row.split(u'|');
        rows.append(c[0] + u':' + c[1] + u' ' + c.mid(2).join(u'|'));
    }
    return rows;
}

} // namespace

class ListsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void lists_data();
    void lists();
    void otherKindsChangeNothing();
    void menuEntries_data();
    void menuEntries();
    void jumpFromEachList_data();
    void jumpFromEachList();
    void jumpPositions_data();
    void jumpPositions();
    void emptyList();
    void newNotesAndLanguages();

private:
    std::unique_ptr<AppFixture> m_app;
    Velnora2 *m_window = nullptr;
};

void ListsTest::init()
{
    m_app = std::make_unique<AppFixture>();
    addTopicFixture();
    for (const auto &[sura, verse, note] :
         {std::tuple{2, 5, "on 2:5"}, std::tuple{2, 0, "on 2:0"}, std::tuple{9, 5, "on 9:5"},
          std::tuple{1, 1, "on 1:1"}, std::tuple{3, 6, "on 3:6"}})
        QVERIFY(execLanguageSql(
            QStringLiteral("Update Lumtex set YourNotes=?3 where sura=?1 and verse=?2"),
            {sura, verse, QString::fromLatin1(note)}));
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
    m_app->dialogs.clear();
}

void ListsTest::cleanup()
{
    m_window = nullptr;
    m_app.reset();
}

void ListsTest::lists_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("rows");

    const QString title = QStringLiteral("The Heifer");
    QTest::newRow("Subtitles") << "Subtitles"
                               << "Subtitles - " + title << "HDGrid"
                               << "Subtitles"
                               << "Select Sura, Verse, header from Headers where Sura=2";
    QTest::newRow("SubtitlesAll") << "SubtitlesAll"
                                  << "Subtitles - Quran"
                                  << "HDGrid"
                                  << "Subtitles"
                                  << "Select Sura, Verse, header from Headers order by Sura, Verse";
    QTest::newRow("Footers") << "Footers"
                             << "Footnotes - " + title << "FDGrid"
                             << "Footnotes"
                             << "Select Sura, Verse, footer from Footers where Sura=2";
    QTest::newRow("FootersAll") << "FootersAll"
                                << "Footnotes - Quran"
                                << "FDGrid"
                                << "Footnotes"
                                << "Select Sura, Verse, footer from Footers order by Sura, Verse";
    QTest::newRow("Personal Notes")
        << "Personal Notes"
        << "Personal Notes - " + title << "PNDGrid"
        << "Personal Notes"
        << "Select sura, verse, YourNotes from Lumtex where sura=2 and YourNotes <> '' order by "
           "verse";
    QTest::newRow("Personal Notes All")
        << "Personal Notes All"
        << "Personal Notes - Quran"
        << "PNDGrid"
        << "Personal Notes"
        << "Select sura, verse, YourNotes from Lumtex where YourNotes <> '' order by sura, verse";
}

void ListsTest::lists()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, grid);
    QFETCH(QString, column);
    QFETCH(QString, rows);

    frmHeaders *lists = singleWindow<frmHeaders>();
    lists->getSN(2, QStringLiteral("The Heifer"));
    lists->getType(kind);
    QCOMPARE(lists->windowTitle(), caption);
    DataGrid *shown = visibleGrid(lists);
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), grid);
    QStringList headers;
    for (int c = 0; c < shown->columnCount(); ++c)
        headers.append(shown->model()->headerData(c, Qt::Horizontal).toString());
    QCOMPARE(headers, (QStringList{"ID", "Sura", "Verse", column}));
    const QStringList expected = rowsOf(rows);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(gridRows(shown), expected);
}

void ListsTest::otherKindsChangeNothing()
{
    frmHeaders *lists = singleWindow<frmHeaders>();
    lists->getSN(2, QStringLiteral("The Heifer"));
    lists->getType(QStringLiteral("FootersAll"));
    const QString source = lists->Adodc1()->recordSource();
    for (const char *kind : {"subtitles", "Personal notes", "Footers ", ""}) {
        lists->getType(QString::fromLatin1(kind));
        QCOMPARE(lists->windowTitle(), QStringLiteral("Footnotes - Quran"));
        QCOMPARE(visibleGrid(lists), lists->FDGrid());
        QCOMPARE(lists->Adodc1()->recordSource(), source);
    }
}

void ListsTest::menuEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("rows");

    QTest::newRow("this sura: subtitles")
        << "mnuSSubtitles"
        << "Subtitles - %1"
        << "Select Sura, Verse, header from Headers where Sura=%2";
    QTest::newRow("this sura: footnotes")
        << "mnuSFootnotes"
        << "Footnotes - %1"
        << "Select Sura, Verse, footer from Footers where Sura=%2";
    QTest::newRow("this sura: my notes")
        << "mnuSNotes"
        << "Personal Notes - %1"
        << "Select sura, verse, YourNotes from Lumtex where sura=%2 and YourNotes <> '' order by "
           "verse";
    QTest::newRow("entire text: subtitles")
        << "mnuQSubtitles"
        << "Subtitles - Quran"
        << "Select Sura, Verse, header from Headers order by Sura, Verse";
    QTest::newRow("entire text: footnotes")
        << "mnuQFootnotes"
        << "Footnotes - Quran"
        << "Select Sura, Verse, footer from Footers order by Sura, Verse";
    QTest::newRow("entire text: my notes")
        << "mnuQNotes"
        << "Personal Notes - Quran"
        << "Select sura, verse, YourNotes from Lumtex where YourNotes <> '' order by sura, verse";
}

void ListsTest::menuEntries()
{
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(QString, rows);

    // In topic mode the sura is the one of the topic's verse under the cursor.
    m_window->topics()->showCollection(
        QStringLiteral("Select * from Articles where Articles='Noah''s ark' order by ID"),
        "Noah's ark", false);
    QCOMPARE(m_window->currentVerse()->sura, 3);
    const QString title =
        languageScalar(QStringLiteral("Select Title from SuraTable where ChOrder=3")).toString();
    trigger(m_window, entry.toLatin1().constData());

    frmHeaders *lists = existingSingleWindow<frmHeaders>();
    QVERIFY(lists && lists->isVisible());
    QCOMPARE(lists->windowTitle(), caption.arg(title));
    const QStringList expected = rowsOf(rows.arg(3));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(gridRows(visibleGrid(lists)), expected);
    QVERIFY(m_app->dialogs.messageTexts().isEmpty());

    QMenu *menu = m_window->menuBar()->findChild<QMenu *>(QStringLiteral("mnuLists"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Lists"));
    QStringList captions;
    for (QAction *sub : menu->actions()) {
        if (!sub->menu()) {
            captions.append(sub->text());
            continue;
        }
        QStringList entries;
        for (const QAction *a : sub->menu()->actions())
            entries.append(a->text());
        captions.append(sub->text() + QStringLiteral(": ") + entries.join(QStringLiteral(", ")));
    }
    QCOMPARE(captions, (QStringList{"For this Sura: &Subtitles, &Footnotes, &My Notes",
                                    "For Entire Quran: &Subtitles, &Footnotes, &My Notes",
                                    "Suras in &Revelation Order"}));
}

void ListsTest::jumpFromEachList_data()
{
    QTest::addColumn<QString>("entry");

    QTest::newRow("subtitles") << "mnuQSubtitles";
    QTest::newRow("footnotes") << "mnuQFootnotes";
    QTest::newRow("my notes") << "mnuQNotes";
}

void ListsTest::jumpFromEachList()
{
    QFETCH(QString, entry);

    // A topic is open and shown in topic mode.
    m_window->topics()->showCollection(
        QStringLiteral("Select * from Articles where Articles='Noah''s ark' order by ID"),
        "Noah's ark", false);
    m_window->colorMV(QStringLiteral("mercy"));
    trigger(m_window, entry.toLatin1().constData());
    frmHeaders *lists = existingSingleWindow<frmHeaders>();
    QVERIFY(lists);
    DataGrid *grid = visibleGrid(lists);
    // The last row: a verse far from the one shown.
    const int row = grid->rowCount() - 1;
    const int s = grid->cellText(row, 1).toInt();
    const int v = grid->cellText(row, 2).toInt();
    QVERIFY(s > 3);
    QVERIFY(doubleClickGridRow(grid, row));

    QVERIFY(lists->isHidden());
    const Recordset *rows = m_window->verseRows();
    QCOMPARE(rows->text(QStringLiteral("sura")).toInt(), s);
    QCOMPARE(rows->text(QStringLiteral("verse")).toInt(), v);
    QCOMPARE(m_window->mainQuery(),
             QStringLiteral("Select * from Lumtex where sura=%1 order by sura, verse").arg(s));
    QVERIFY(!m_window->topicMode());
    QCOMPARE(m_window->lblTopic()->text(), QStringLiteral("Current Topic: Noah's ark"));
    // The sura list names the verse's sura, so ">>"-less paging goes on from it.
    QCOMPARE(m_window->sqCh()->currentIndex(), s);
    QVERIFY(m_app->dialogs.messageTexts().isEmpty());
    QVERIFY(m_window->emphasis()->highlightPhrase().isEmpty());
}

void ListsTest::jumpPositions_data()
{
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("verse");
    QTest::addColumn<int>("position");

    QTest::newRow("9:5, no opening line") << 9 << 5 << 5;
    QTest::newRow("1:1, no opening line") << 1 << 1 << 1;
    QTest::newRow("2:5") << 2 << 5 << 6;
    QTest::newRow("2:0, the opening line") << 2 << 0 << 1;
}

void ListsTest::jumpPositions()
{
    QFETCH(int, sura);
    QFETCH(int, verse);
    QFETCH(int, position);

    trigger(m_window, "mnuQNotes");
    frmHeaders *lists = existingSingleWindow<frmHeaders>();
    DataGrid *grid = lists->PNDGrid();
    int row = -1;
    for (int r = 0; r < grid->rowCount() && row < 0; ++r) {
        if (grid->cellText(r, 1).toInt() == sura && grid->cellText(r, 2).toInt() == verse)
            row = r;
    }
    QVERIFY(doubleClickGridRow(grid, row));
    QCOMPARE(m_window->verseRows()->absolutePosition(), position);
    QCOMPARE(m_window->currentVerse()->verse, verse);
}

void ListsTest::emptyList()
{
    goTo(7, 4);
    m_window->setTopicMode(true);
    trigger(m_window, "mnuSNotes");
    frmHeaders *lists = existingSingleWindow<frmHeaders>();
    QVERIFY(lists && lists->isVisible());
    QCOMPARE(lists->PNDGrid()->rowCount(), 0);
    const QString shown = m_window->mainQuery();
    m_window->colorMV(QStringLiteral("mercy"));
    QTest::mouseDClick(lists->PNDGrid()->viewport(), Qt::LeftButton);
    QCOMPARE(m_app->dialogs.messageTexts(), QStringList{QStringLiteral("No Records in the Grid")});
    QVERIFY(!m_window->topicMode());
    QVERIFY(m_window->emphasis()->highlightPhrase().isEmpty());
    QCOMPARE(m_window->mainQuery(), shown);
    QVERIFY(lists->isVisible());
    QTest::keyClick(lists->PNDGrid(), Qt::Key_Escape);
    QVERIFY(lists->isHidden());
}

void ListsTest::newNotesAndLanguages()
{
    trigger(m_window, "mnuQNotes");
    frmHeaders *lists = existingSingleWindow<frmHeaders>();
    QCOMPARE(lists->PNDGrid()->rowCount(), 5);
    // A note saved after the window loaded is in the next list.
    QVERIFY(execLanguageSql(
        QStringLiteral("Update Lumtex set YourNotes='later' where sura=4 and verse=4")));
    trigger(m_window, "mnuQNotes");
    QCOMPARE(lists->PNDGrid()->rowCount(), 6);

    // Every list is read from the language applied at the time.
    QVERIFY(QFile::copy(installationPath(QStringLiteral("English.ttb")),
                        installationPath(QStringLiteral("Second.ttb"))));
    {
        Database second;
        QVERIFY(second.openLanguageDatabase(installationFolder(), QStringLiteral("Second"),
                                            databasePassword()));
        QVERIFY(second.exec(QStringLiteral("Delete from Headers where ID > 1")));
    }
    trigger(m_window, "mnuQSubtitles");
    QVERIFY(lists->HDGrid()->rowCount() > 1);
    DisplayValues applied = displayValues();
    applied.language = QStringLiteral("Second");
    publishDisplayValues(applied);
    trigger(m_window, "mnuQSubtitles");
    QCOMPARE(lists->HDGrid()->rowCount(), 1);
}

int runListsTests(int argc, char **argv)
{
    ListsTest test;
    return runTestClass(test, argc, argv);
}

#include "tst_lists.moc"
