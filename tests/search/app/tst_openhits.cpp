#include "AppFixture.h"
#include "BuildRun.h"
#include "ComprehensiveSearch.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "Database.h"
#include "HtmlView.h"
#include "InstallationFolder.h"
#include "LanguageDatabase.h"
#include "NamedControl.h"
#include "OpenResults.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "SearchText.h"
#include "SearchWindows.h"
#include "StudyWindows.h"
#include "VNSearch.h"
#include "VNSearch22.h"
#include "VNYNotes.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmBrowser.h"
#include "frmViewer.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

Q_DECLARE_METATYPE(velnora::VNSearch22::Tab)

namespace {

// The word every hit of the tests holds, and what else holds it.
const QString bird = QStringLiteral("quetzal");

struct Edit
{
    const char *sql;
    QVariantList values;
};

QString verseBlock(int sura, int verse, const QString &text)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}}\\fs21 "
                          "[%1:%2] %3\\par}")
        .arg(sura)
        .arg(verse)
        .arg(text);
}

// The rows the tests find, written into the shipped tables before the first-use build
// makes their search copies.
QList<Edit> fixtureEdits()
{
    QList<Edit> edits;
    for (const auto &[sura, verse] : {std::pair{2, 255}, {9, 3}, {1, 1}})
        edits.append(Edit{"UPDATE Lumtex SET YourNotes=?3 WHERE sura=?1 AND verse=?2",
                          {sura, verse, QStringLiteral("A quetzal note")}});
    edits.append(
        Edit{"INSERT INTO Headers (Sura, Verse, header) VALUES (2, 7, 'A quetzal subtitle')", {}});
    edits.append(
        Edit{"INSERT INTO Footers (Sura, Verse, footer) VALUES (3, 7, 'A quetzal footnote')", {}});
    edits.append(
        Edit{"INSERT INTO Articles (Articles, Sura, Verse, Words) VALUES ('Birds', 2, 5, ?1)",
             {verseBlock(2, 5, QStringLiteral("The quetzal flies."))}});
    edits.append(Edit{"UPDATE Articles1 SET Words='quetzal in the general notes' "
                      "WHERE Articles='GeneralNotes'",
                      {}});
    edits.append(Edit{"UPDATE Articles1 SET Words='quetzal in a note on appendix 5' "
                      "WHERE Articles='05'",
                      {}});
    edits.append(Edit{"UPDATE SuraTable SET Title=Title || ' quetzal' "
                      "WHERE ChOrder=36 OR Appendix IN (5, 12)",
                      {}});
    edits.append(
        Edit{"UPDATE Appendices SET Words='The quetzal page' WHERE Title='Front Matter'", {}});
    // Verses for the comprehensive search: two neighbours, a pair cut by the end of sura
    // 5, and an apostrophe.
    for (const auto &[sura, verse, text] : {std::tuple{5, 1, "The quetzal sang."},
                                            {5, 2, "The condor listened."},
                                            {5, 120, "A quetzal at the end."},
                                            {6, 0, "A condor at the start."},
                                            {7, 1, "The quetzal's song."}}) {
        const QString words = QString::fromLatin1(text);
        edits.append(Edit{"UPDATE Lumtex SET Words=?3 WHERE sura=?1 AND verse=?2",
                          {sura, verse, verseBlock(sura, verse, words)}});
        edits.append(
            Edit{"UPDATE Q SET Words=?3 WHERE Sura=?1 AND Verse=?2", {sura, verse, words}});
        edits.append(
            Edit{"UPDATE LumtexSch SET Words=?3 WHERE sura=?1 AND verse=?2", {sura, verse, words}});
    }
    return edits;
}

// A grid's row whose column shows the text.
int rowShowing(DataGrid *grid, int column, const QString &text)
{
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->cellText(row, column).trimmed() == text)
            return row;
    }
    return -1;
}

int columnOf(DataGrid *grid, const QString &field)
{
    const QList<DataGrid::Column> columns = grid->columns();
    for (int c = 0; c < columns.size(); ++c) {
        if (columns.at(c).field.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

// Makes the grid's row current as a click does, and double-clicks it when asked.
void pick(DataGrid *grid, int row, bool doubleClick)
{
    QVERIFY2(row >= 0, qPrintable(grid->objectName()));
    grid->selectRow(row);
    if (doubleClick) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
}

QStringList paneLines(const RichTextBox *box)
{
    QStringList out;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

} // namespace

class OpenHitsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void verseRowsOpenTheirVerse_data();
    void verseRowsOpenTheirVerse();
    void titlesOpenTheirSuraOrPage_data();
    void titlesOpenTheirSuraOrPage();
    void glossaryAndIndexOpenWhole_data();
    void glossaryAndIndexOpenWhole();
    void pagesOpenAfterTheirCheck();
    void frontMatterRowsOpenTheirPage_data();
    void frontMatterRowsOpenTheirPage();
    void noteRowsOpenTheNotesOrTheAppendix();
    void wholeResultsGoToTheMainWindow_data();
    void wholeResultsGoToTheMainWindow();
    void emptyGridsSayWhatTheyMiss_data();
    void emptyGridsSayWhatTheyMiss();

    void comprehensiveBlocks_data();
    void comprehensiveBlocks();
    void comprehensiveRefusals_data();
    void comprehensiveRefusals();
    void comprehensiveFillStops_data();
    void comprehensiveFillStops();
    void searchAskedForMidFillIsNotStarted();
    void comprehensiveWindowClosedMidFill_data();
    void comprehensiveWindowClosedMidFill();
    void closedWindowsLetTheirHitsGo();

private:
    // A search shown apart from a new search dialog, every category ticked.
    VNSearch22 *search(const QString &query, bool wholeWords = false, bool ignoreSpecial = false,
                       bool chronological = false);
    VNSearch *comprehensiveDialog(const QString &query, const QString &blockSize,
                                  bool hiddenVariant = false);
    QStringList messages() const { return m_app->dialogs.messageTexts(); }

    AppFixture *m_app = nullptr;
    Velnora2 *m_window = nullptr;
};

void OpenHitsTest::initTestCase()
{
    installSearchWindows();
    installStudyWindows();
    m_app = new AppFixture;
    {
        Database db;
        QVERIFY(db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                        databasePassword()));
        for (const Edit &edit : fixtureEdits())
            QVERIFY2(db.exec(QLatin1String(edit.sql), edit.values), edit.sql);
    }
    QCOMPARE(runBuild(), BuildOutcome::Finished);
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
}

void OpenHitsTest::cleanupTestCase()
{
    delete m_app;
}

void OpenHitsTest::init()
{
    setCurrentMainWindow(m_window);
    m_window->showNormal();
    m_app->dialogs.clear();
}

void OpenHitsTest::cleanup()
{
    qDeleteAll(openResultsWindows());
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmBrowser *>(w) || qobject_cast<frmViewer *>(w) ||
            qobject_cast<VNYNotes *>(w))
            w->hide();
    }
}

VNSearch22 *OpenHitsTest::search(const QString &query, bool wholeWords, bool ignoreSpecial,
                                 bool chronological)
{
    const QList<VNSearch22 *> before = openResultsWindows();
    VNSearch *dialog = openSearchDialog(m_window);
    child<QComboBox>(dialog, "txtSearch")->setEditText(query);
    for (const char *name : {"checkTitle", "checkQn", "checkSb", "checkFn", "checkApp", "checkGI",
                             "checkGI2", "checkYN", "checkTopics", "checkSeperate"})
        child<QAbstractButton>(dialog, name)->setChecked(true);
    child<QAbstractButton>(dialog, "Check2")->setChecked(wholeWords);
    child<QAbstractButton>(dialog, "Check3")->setChecked(ignoreSpecial);
    child<QAbstractButton>(dialog, chronological ? "opOrder(1)" : "opOrder(0)")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
    for (VNSearch22 *window : openResultsWindows()) {
        if (!before.contains(window))
            return window;
    }
    qWarning() << "no results window;" << messages();
    return nullptr;
}

void OpenHitsTest::verseRowsOpenTheirVerse_data()
{
    QTest::addColumn<VNSearch22::Tab>("tab");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("button"); // empty: the grid's double-click
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("verse");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("shown");
    using Tab = VNSearch22::Tab;
    QTest::newRow("note in sura 2") << Tab::Notes << "YNDGrid"
                                    << "Command3" << 2 << 255 << 256 << true << false;
    QTest::newRow("note in sura 9") << Tab::Notes << "YNDGrid"
                                    << "" << 9 << 3 << 3 << true << false;
    QTest::newRow("note in sura 1") << Tab::Notes << "YNDGrid"
                                    << "" << 1 << 1 << 1 << true << false;
    QTest::newRow("subtitle") << Tab::Subtitles << "HDGrid"
                              << "Command2" << 2 << 7 << 8 << true << false;
    QTest::newRow("footnote") << Tab::Footnotes << "FDGrid"
                              << "Command27" << 3 << 7 << 8 << true << true;
    QTest::newRow("topic") << Tab::Topics << "ArDGrid"
                           << "" << 2 << 5 << 6 << false << true;
}

void OpenHitsTest::verseRowsOpenTheirVerse()
{
    QFETCH(VNSearch22::Tab, tab);
    QFETCH(QString, grid);
    QFETCH(QString, button);
    QFETCH(int, sura);
    QFETCH(int, verse);
    QFETCH(int, position);
    QFETCH(bool, recorded);
    QFETCH(bool, shown);

    // The reading window stands on 4:10, hidden, when the hit is opened.
    m_window->setsql(QStringLiteral("Select * from Lumtex where sura=4 order by sura, verse"));
    m_window->RecScroll()->setValue(11);
    QCOMPARE(m_window->verseRows()->absolutePosition(), 11);
    m_window->setSuraVerse(QStringLiteral("1"), QStringLiteral("1"));
    VNSearch22 *window = search(QLatin1Char('+') + bird);
    QVERIFY(window);
    window->chooseTab(tab);
    m_window->hide();

    auto *rows = child<DataGrid>(window, grid.toLatin1().constData());
    int row = -1;
    for (int r = 0; r < rows->rowCount(); ++r) {
        if (rows->cellText(r, columnOf(rows, QStringLiteral("Sura"))) == QString::number(sura) &&
            rows->cellText(r, columnOf(rows, QStringLiteral("Verse"))) == QString::number(verse))
            row = r;
    }
    pick(rows, row, button.isEmpty());
    if (!button.isEmpty())
        QTest::mouseClick(child<QPushButton>(window, button.toLatin1().constData()),
                          Qt::LeftButton);

    const Recordset *cursor = m_window->verseRows();
    QCOMPARE(m_window->mainQuery(),
             QStringLiteral("Select * from Lumtex where sura=%1 order by sura, verse").arg(sura));
    QCOMPARE(cursor->absolutePosition(), position);
    QCOMPARE(cursor->text(QStringLiteral("sura")), QString::number(sura));
    QCOMPARE(cursor->text(QStringLiteral("verse")), QString::number(verse));
    QVERIFY(m_window->Msg2()->text().contains(QStringLiteral("[%1:%2]").arg(sura).arg(verse)));
    QCOMPARE(m_window->sqCh()->currentIndex(), sura);
    // The verse the reading window stood on becomes the previous position.
    QCOMPARE(m_window->prevSura(), recorded ? QStringLiteral("4") : QStringLiteral("1"));
    QCOMPARE(m_window->prevVerse(), recorded ? QStringLiteral("10") : QStringLiteral("1"));
    QCOMPARE(m_window->isVisible(), shown);
    QVERIFY(window->isVisible());
    QVERIFY(messages().isEmpty());
}

void OpenHitsTest::titlesOpenTheirSuraOrPage_data()
{
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("button");
    QTest::addColumn<int>("sura");        // the sura opened, or 0
    QTest::addColumn<QString>("caption"); // the browser's caption, or empty
    QTest::newRow("sura") << false << "Y.S. quetzal" << true << 36 << "";
    QTest::newRow("appendix with one digit")
        << false << "Heaven and Hell quetzal" << false << 0 << "05: Heaven and Hell quetzal";
    QTest::newRow("appendix with two digits")
        << false << "The Role of the Messengers quetzal" << true << 0
        << "12: The Role of the Messengers quetzal";
    QTest::newRow("whole words: sura") << true << "Y.S. quetzal" << false << 36 << "";
    QTest::newRow("whole words: appendix found by its row")
        << true << "Heaven and Hell quetzal" << true << 0 << "05: Heaven and Hell quetzal";
}

void OpenHitsTest::titlesOpenTheirSuraOrPage()
{
    QFETCH(bool, wholeWords);
    QFETCH(QString, title);
    QFETCH(bool, button);
    QFETCH(int, sura);
    QFETCH(QString, caption);
    // The page of appendix 5 no longer passes its check: a title opens it all the same.
    const QString page05 =
        installationPath(QStringLiteral("Files/English/Appendices/Appendix 05.htm"));
    QFile file(page05);
    QVERIFY(file.open(QIODevice::Append));
    file.write(QByteArray(40, ' '));
    file.close();

    VNSearch22 *window = search(bird, wholeWords);
    QVERIFY(window);
    window->chooseTab(VNSearch22::Tab::Titles);
    auto *grid = child<DataGrid>(window, "GIDGrid3");
    pick(grid, rowShowing(grid, columnOf(grid, QStringLiteral("Title")), title), !button);
    if (button)
        QTest::mouseClick(child<QPushButton>(window, "cmdTitle1"), Qt::LeftButton);

    if (sura > 0) {
        QCOMPARE(m_window->sqCh()->currentIndex(), sura);
        const Recordset *cursor = m_window->verseRows();
        QCOMPARE(cursor->text(QStringLiteral("sura")), QString::number(sura));
        QCOMPARE(cursor->absolutePosition(), 1);
    } else {
        frmBrowser *browser = existingSingleWindow<frmBrowser>();
        QVERIFY(browser && browser->isVisible());
        QCOMPARE(browser->windowTitle(), caption);
        QCOMPARE(browser->cboAddress()->currentText(), caption);
        QVERIFY(browser->brwWebBrowser()->locationUrl().path().endsWith(
            QStringLiteral("Appendix %1.htm").arg(caption.left(2))));
    }
    QVERIFY(messages().isEmpty());
    QVERIFY(window->isVisible());
}

void OpenHitsTest::glossaryAndIndexOpenWhole_data()
{
    QTest::addColumn<VNSearch22::Tab>("tab");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("glossary") << VNSearch22::Tab::Glossary << "GIDgrid"
                              << "cmdTitle3"
                              << "Glossary";
    QTest::newRow("index") << VNSearch22::Tab::Index << "GIDGrid2"
                           << ""
                           << "Index";
}

void OpenHitsTest::glossaryAndIndexOpenWhole()
{
    QFETCH(VNSearch22::Tab, tab);
    QFETCH(QString, grid);
    QFETCH(QString, button);
    QFETCH(QString, title);
    VNSearch22 *window = search(QStringLiteral("+abraham"));
    QVERIFY(window);
    window->chooseTab(tab);
    auto *rows = child<DataGrid>(window, grid.toLatin1().constData());
    QVERIFY(rows->rowCount() > 0);
    pick(rows, rows->rowCount() - 1, button.isEmpty());
    if (!button.isEmpty())
        QTest::mouseClick(child<QPushButton>(window, button.toLatin1().constData()),
                          Qt::LeftButton);

    frmViewer *viewer = existingSingleWindow<frmViewer>();
    QVERIFY(viewer && viewer->isVisible());
    // Every row of the glossary or index, not only the hits, in the order of their number.
    Database db;
    QVERIFY(db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                    databasePassword()));
    const QString text = viewer->rtf()->text();
    QVERIFY(text.contains(
        db.scalar(QStringLiteral("Select Content from GlosIndex where Title=?1 order by Number"),
                  {title})
            .toString()));
    QVERIFY(text.contains(
        db.scalar(QStringLiteral("Select Content from GlosIndex where Title=?1 order by Number "
                                 "desc"),
                  {title})
            .toString()));
    QCOMPARE(viewer->rtf()->selStart(), 0);
}

void OpenHitsTest::pagesOpenAfterTheirCheck()
{
    // Appendix 3's page has been changed on disk.
    QFile page(installationPath(QStringLiteral("Files/English/Appendices/Appendix 03.htm")));
    QVERIFY(page.open(QIODevice::Append));
    page.write(QByteArray(40, ' '));
    page.close();

    VNSearch22 *window = search(QStringLiteral("+the"));
    QVERIFY(window);
    window->chooseTab(VNSearch22::Tab::Pages);
    auto *grid = child<DataGrid>(window, "ApDGrid");
    const int titles = columnOf(grid, QStringLiteral("Title"));
    auto *open = child<QPushButton>(window, "Command4");
    frmBrowser *browser = singleWindow<frmBrowser>();
    browser->hide();

    pick(grid, rowShowing(grid, titles, QStringLiteral("Mercy Before Wrath")), false);
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(messages(), QStringList{QStringLiteral("The file has been modified or corrupted.")});
    QVERIFY(!browser->isVisible());

    pick(grid, rowShowing(grid, titles, QStringLiteral("Jesus")), false);
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(browser->isVisible());
    QCOMPARE(browser->windowTitle(), QStringLiteral("22: Jesus"));

    pick(grid, rowShowing(grid, titles, QStringLiteral("Introduction")), false);
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(browser->windowTitle(), QStringLiteral("Introduction"));
    QVERIFY(browser->brwWebBrowser()->locationUrl().path().endsWith(
        QStringLiteral("Introduction.htm")));
    QCOMPARE(messages().size(), 1);
    QVERIFY(window->isVisible());
}

void OpenHitsTest::frontMatterRowsOpenTheirPage_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("pageAfterNext"); // 0: "OK" hides the viewer
    QTest::newRow("page 7") << "Front Matter Pg 7" << true << 7 << "OK" << 0;
    QTest::newRow("page 3") << "Front Matter Pg 3" << true << 3 << "Next >>" << 4;
    QTest::newRow("no page number counts as the first")
        << "Front Matter" << true << 1 << "Next >>" << 2;
    // The button opens the main window's next front-matter page: the first, as no page
    // was set since one was shown.
    QTest::newRow("the button on page 7") << "Front Matter Pg 7" << false << 1 << "Next >>" << 2;
}

void OpenHitsTest::frontMatterRowsOpenTheirPage()
{
    QFETCH(QString, title);
    QFETCH(bool, doubleClick);
    QFETCH(int, page);
    QFETCH(QString, next);
    QFETCH(int, pageAfterNext);
    VNSearch22 *window = search(QStringLiteral("+the /quetzal"));
    QVERIFY(window);
    window->chooseTab(VNSearch22::Tab::Pages);
    auto *grid = child<DataGrid>(window, "ApDGrid");
    pick(grid, rowShowing(grid, columnOf(grid, QStringLiteral("Title")), title), doubleClick);
    if (!doubleClick)
        QTest::mouseClick(child<QPushButton>(window, "Command4"), Qt::LeftButton);

    frmViewer *viewer = existingSingleWindow<frmViewer>();
    QVERIFY(viewer && viewer->isVisible());
    const auto pageText = [](int n) {
        RichTextBox file;
        file.loadFile(installationPath(QStringLiteral("Files/English/File%1").arg(n)));
        return file.text();
    };
    QCOMPARE(viewer->rtf()->text(), pageText(page));
    QCOMPARE(viewer->cmdNext()->text(), next);
    QTest::mouseClick(viewer->cmdNext(), Qt::LeftButton);
    if (pageAfterNext == 0)
        QVERIFY(!viewer->isVisible());
    else
        QCOMPARE(viewer->rtf()->text(), pageText(pageAfterNext));
    QVERIFY(messages().isEmpty());
}

void OpenHitsTest::noteRowsOpenTheNotesOrTheAppendix()
{
    VNSearch22 *window = search(QLatin1Char('+') + bird);
    QVERIFY(window);
    window->chooseTab(VNSearch22::Tab::Notes);
    auto *grid = child<DataGrid>(window, "YNDGrid1");
    QCOMPARE(grid->rowCount(), 2);
    const int names = columnOf(grid, QStringLiteral("Articles"));

    pick(grid, rowShowing(grid, names, QStringLiteral("GeneralNotes")), true);
    VNYNotes *notes = existingSingleWindow<VNYNotes>();
    QVERIFY(notes && notes->isVisible());
    QCOMPARE(notes->mode(), NotesMode::GeneralNotes);
    QVERIFY(window->isVisible());

    pick(grid, rowShowing(grid, names, QStringLiteral("05")), false);
    QTest::mouseClick(child<QPushButton>(window, "CommandXYZ"), Qt::LeftButton);
    frmBrowser *browser = existingSingleWindow<frmBrowser>();
    QVERIFY(browser && browser->isVisible());
    QCOMPARE(browser->windowTitle(), QStringLiteral("Appendix 05"));
    QVERIFY(
        browser->brwWebBrowser()->locationUrl().path().endsWith(QStringLiteral("Appendix 05.htm")));
    // The results window stays where it was.
    QVERIFY(window->isVisible());
    QVERIFY(messages().isEmpty());
}

void OpenHitsTest::wholeResultsGoToTheMainWindow_data()
{
    QTest::addColumn<VNSearch22::Tab>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("text");
    QTest::addColumn<bool>("chronological");
    QTest::addColumn<QString>("query");
    QTest::newRow("verses with subtitles and footnotes")
        << VNSearch22::Tab::Lumtex << "Command1" << int(SearchText::Lumtex) << false
        << "+condor /quetzal";
    QTest::newRow("verses, in the order of revelation")
        << VNSearch22::Tab::Verses << "Command50" << int(SearchText::Verses) << true
        << "+condor /quetzal";
    QTest::newRow("topics") << VNSearch22::Tab::Topics << "Command6" << int(SearchText::Topics)
                            << false << "+quetzal";
}

void OpenHitsTest::wholeResultsGoToTheMainWindow()
{
    QFETCH(VNSearch22::Tab, tab);
    QFETCH(QString, button);
    QFETCH(int, text);
    QFETCH(bool, chronological);
    QFETCH(QString, query);
    VNSearch22 *window = search(query, false, false, chronological);
    QVERIFY(window);
    window->chooseTab(tab);
    m_window->hide();
    QTest::mouseClick(child<QPushButton>(window, button.toLatin1().constData()), Qt::LeftButton);

    const DataControl *hits = window->dataControl(SearchText(text));
    QCOMPARE(m_window->mainQuery(), hits->recordSource());
    QVERIFY(m_window->isVisible());
    const Recordset *cursor = m_window->verseRows();
    QCOMPARE(cursor->recordCount(), hits->recordset()->recordCount());
    QVERIFY(cursor->recordCount() > 0);
    if (chronological) {
        // Sura 6 was revealed before sura 5.
        const int sura = cursor->fieldIndex(QStringLiteral("sura"));
        QCOMPARE(cursor->valueAt(0, sura).toInt(), 6);
        QCOMPARE(cursor->valueAt(cursor->recordCount() - 1, sura).toInt(), 5);
    }
    QVERIFY(messages().isEmpty());
}

void OpenHitsTest::emptyGridsSayWhatTheyMiss_data()
{
    QTest::addColumn<VNSearch22::Tab>("tab");
    QTest::addColumn<QString>("grid"); // double-clicked when there is no button
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message"); // empty: nothing is said
    using Tab = VNSearch22::Tab;
    const QString noNotes = QStringLiteral("Notes Not Selected from the List or No Notes");
    QTest::newRow("notes") << Tab::Notes << ""
                           << "Command3" << noNotes;
    QTest::newRow("general notes") << Tab::Notes << "YNDGrid1"
                                   << "" << noNotes;
    QTest::newRow("subtitles") << Tab::Subtitles << ""
                               << "Command2"
                               << "There are no Subtitles search records";
    QTest::newRow("footnotes") << Tab::Footnotes << "FDGrid"
                               << ""
                               << "There are no Footnotes search records";
    QTest::newRow("pages button") << Tab::Pages << ""
                                  << "Command4"
                                  << "No records selected";
    QTest::newRow("pages grid") << Tab::Pages << "ApDGrid"
                                << ""
                                << "No records selected";
    QTest::newRow("verses with subtitles") << Tab::Lumtex << ""
                                           << "Command1"
                                           << "There are no records in the Lumtex search grid";
    QTest::newRow("verses") << Tab::Verses << ""
                            << "Command50"
                            << "There are no records in the Quran search grid";
    QTest::newRow("topics") << Tab::Topics << ""
                            << "Command6"
                            << "";
    QTest::newRow("titles") << Tab::Titles << ""
                            << "cmdTitle1"
                            << "";
    QTest::newRow("glossary") << Tab::Glossary << "GIDgrid"
                              << ""
                              << "";
}

void OpenHitsTest::emptyGridsSayWhatTheyMiss()
{
    QFETCH(VNSearch22::Tab, tab);
    QFETCH(QString, grid);
    QFETCH(QString, button);
    QFETCH(QString, message);
    VNSearch22 *window = search(QStringLiteral("+zzqqxx"));
    QVERIFY(window);
    window->chooseTab(tab);
    const QString before = m_window->mainQuery();
    if (button.isEmpty()) {
        auto *rows = child<DataGrid>(window, grid.toLatin1().constData());
        QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    } else {
        QTest::mouseClick(child<QPushButton>(window, button.toLatin1().constData()),
                          Qt::LeftButton);
    }
    QCOMPARE(messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(m_window->mainQuery(), before);
    QVERIFY(!existingSingleWindow<frmViewer>() || !existingSingleWindow<frmViewer>()->isVisible());
}

VNSearch *OpenHitsTest::comprehensiveDialog(const QString &query, const QString &blockSize,
                                            bool hiddenVariant)
{
    VNSearch *dialog = openSearchDialog(m_window);
    child<QComboBox>(dialog, "txtSearch")->setEditText(query);
    // "Match Whole Words/Phrases" ticked before the mode hides it.
    child<QAbstractButton>(dialog, "Check2")->setChecked(hiddenVariant);
    auto *adv = child<QPushButton>(dialog, "checkAdv");
    if (!adv->isChecked())
        QTest::mouseClick(adv, Qt::LeftButton);
    child<QLineEdit>(dialog, "txtVD")->setText(blockSize);
    return dialog;
}

void OpenHitsTest::comprehensiveBlocks_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("firstOnly");
    QTest::addColumn<bool>("chronological");
    QTest::addColumn<bool>("hiddenVariant");
    QTest::addColumn<QStringList>("blocks"); // the verse tags of each block, by " "
    QTest::newRow("neighbouring verses; none across the end of a sura")
        << "+quetzal +condor"
        << "2" << false << false << false << QStringList{"[5:1] [5:2]"};
    QTest::newRow("an empty size counts as two")
        << "+quetzal +condor"
        << "" << false << false << false << QStringList{"[5:1] [5:2]"};
    QTest::newRow("the first verse of each block")
        << "+quetzal /condor"
        << "2" << true << false << false
        << QStringList{"[5:0]", "[5:1]", "[5:119]", "[5:120]", "[7:0]", "[7:1]"};
    QTest::newRow("in the order of revelation")
        << "birds /condor"
        << "1" << true << true << false << QStringList{"[6:0]", "[5:2]"};
    QTest::newRow("a term with an apostrophe, the whole-word box ticked before")
        << "god +quetzal's"
        << "1" << false << false << true << QStringList{"[7:1]"};
}

void OpenHitsTest::comprehensiveBlocks()
{
    QFETCH(QString, query);
    QFETCH(QString, size);
    QFETCH(bool, firstOnly);
    QFETCH(bool, chronological);
    QFETCH(bool, hiddenVariant);
    QFETCH(QStringList, blocks);
    VNSearch *dialog = comprehensiveDialog(query, size, hiddenVariant);
    child<QAbstractButton>(dialog, "cShowFirst")->setChecked(firstOnly);
    child<QAbstractButton>(dialog, chronological ? "opOrder(1)" : "opOrder(0)")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join(QLatin1Char('|'))));
    QCOMPARE(child<QLineEdit>(dialog, "txtVD")->text(),
             size.isEmpty() ? QStringLiteral("2") : size);

    QCOMPARE(openResultsWindows().size(), 1);
    VNSearch22 *window = openResultsWindows().first();
    QVERIFY(window->isVisible());
    QVERIFY(child<QWidget>(window, "frameAdv")->isVisible());
    QVERIFY(!child<QWidget>(window, "cLumtex")->isVisible());
    QCOMPARE(window->iFrame(), QStringLiteral("Adv"));
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Quran Search Results - ") + query));

    // Each block: a line break, its verses, a line break and the line of dashes.
    const QString dashes(79, QLatin1Char('-'));
    QStringList shown;
    QStringList tags;
    for (const QString &line : paneLines(window->comprehensivePane())) {
        if (line == dashes) {
            shown << tags.join(QLatin1Char(' '));
            tags.clear();
        } else if (line.startsWith(QLatin1Char('['))) {
            tags << line.left(line.indexOf(QLatin1Char(']')) + 1);
        }
    }
    QCOMPARE(shown, blocks);
    QVERIFY(tags.isEmpty());
}

void OpenHitsTest::comprehensiveRefusals_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("message");
    const QString wholeNumber =
        QStringLiteral("Please enter a whole number of verses (1 or more).");
    QTest::newRow("no verses") << "+quetzal +condor"
                               << "0" << wholeNumber;
    QTest::newRow("negative") << "+quetzal +condor"
                              << "-1" << wholeNumber;
    QTest::newRow("fraction") << "+quetzal +condor"
                              << "2.5" << wholeNumber;
    QTest::newRow("words") << "+quetzal +condor"
                           << "two" << wholeNumber;
    QTest::newRow("absent words alone")
        << "quetzal \\condor"
        << "2"
        << "Please mark at least one word or phrase with \"+\" (must occur) or \"/\" (may "
           "occur) for the Comprehensive Search within a block of verses.";
    QTest::newRow("one word")
        << "quetzal"
        << "2"
        << "The search text should contain more than one word for Comprehensive Search of "
           "Multiple Words within a block of verses.";
}

void OpenHitsTest::comprehensiveRefusals()
{
    QFETCH(QString, query);
    QFETCH(QString, size);
    QFETCH(QString, message);
    VNSearch *dialog = comprehensiveDialog(query, size);
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(messages(), QStringList{message});
    QVERIFY(dialog->isVisible());
    QVERIFY(openResultsWindows().isEmpty());
}

void OpenHitsTest::comprehensiveFillStops_data()
{
    QTest::addColumn<int>("stopAfter");
    QTest::newRow("after the first block") << 1;
    QTest::newRow("after four blocks") << 4;
    QTest::newRow("never") << 0;
}

// The reader stops the putting together of the pane: the blocks written so far stay as
// the whole search would show them, and a line says how many of how many are shown.
void OpenHitsTest::comprehensiveFillStops()
{
    QFETCH(int, stopAfter);
    const QString query = QStringLiteral("+quetzal /condor");
    const QString dashes(79, QLatin1Char('-'));
    const auto runSearch = [&](VNSearch::FillProgressFor progress) {
        VNSearch *dialog = comprehensiveDialog(query, QStringLiteral("2"));
        dialog->setFillProgress(std::move(progress));
        QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
        const QList<VNSearch22 *> windows = openResultsWindows();
        const QStringList lines =
            windows.size() == 1 ? paneLines(windows.first()->comprehensivePane()) : QStringList();
        qDeleteAll(windows);
        return lines;
    };
    const QStringList whole = runSearch({});
    QCOMPARE(whole.count(dashes), 6);

    QList<std::pair<int, int>> heard;
    const QStringList lines = runSearch([&](VNSearch22 *) {
        return [&](int written, int total) {
            heard.append({written, total});
            return written != stopAfter;
        };
    });
    QVERIFY(messages().isEmpty());
    if (stopAfter == 0) {
        QCOMPARE(lines, whole);
        QCOMPARE(heard.size(), 5);
        QCOMPARE(heard.last(), std::pair(5, 6));
        return;
    }
    QCOMPARE(heard.size(), stopAfter);
    QCOMPARE(heard.last(), std::pair(stopAfter, 6));
    // The blocks shown are the first of the whole search, as it shows them.
    int shownEnd = -1;
    for (int n = 0; n < stopAfter; ++n)
        shownEnd = whole.indexOf(dashes, shownEnd + 1);
    QCOMPARE(lines.mid(0, shownEnd + 1), whole.mid(0, shownEnd + 1));
    QCOMPARE(lines.mid(shownEnd + 1),
             QStringList{QStringLiteral("The search was stopped: %1 of the 6 matching sets of "
                                        "verses are shown.")
                             .arg(stopAfter)});
}

// While a long pane is filled the program answers the reader, who may press Search again:
// that search is not started inside the one running, whose pane comes out whole.
void OpenHitsTest::searchAskedForMidFillIsNotStarted()
{
    const QString dashes(79, QLatin1Char('-'));
    VNSearch *dialog = comprehensiveDialog(QStringLiteral("+quetzal /condor"), QStringLiteral("2"));
    int heard = 0;
    dialog->setFillProgress([&](VNSearch22 *) {
        return [&heard, dialog](int, int) {
            if (++heard == 2)
                QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
            return true;
        };
    });
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(heard, 5);
    QVERIFY(messages().isEmpty());
    const QList<VNSearch22 *> windows = openResultsWindows();
    QCOMPARE(windows.size(), 1);
    const QStringList lines = paneLines(windows.first()->comprehensivePane());
    QCOMPARE(lines.count(dashes), 6);
    QCOMPARE(lines.filter(QStringLiteral("The search was stopped")).size(), 0);

    // Once it is done, Search searches again.
    dialog->setFillProgress({});
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(paneLines(openResultsWindows().first()->comprehensivePane()), lines);
}

void OpenHitsTest::comprehensiveWindowClosedMidFill_data()
{
    QTest::addColumn<bool>("deletedAtOnce");
    QTest::newRow("closed, deleted later") << false;
    QTest::newRow("closed and deleted") << true;
}

// The results window goes while its pane is filled: the filling stops, the window stays
// closed, and the dialog searches again into a new one.
void OpenHitsTest::comprehensiveWindowClosedMidFill()
{
    QFETCH(bool, deletedAtOnce);
    VNSearch *dialog = comprehensiveDialog(QStringLiteral("+quetzal /condor"), QStringLiteral("2"));
    int heard = 0;
    dialog->setFillProgress([&](VNSearch22 *window) {
        const QPointer<VNSearch22> shown(window);
        return [&heard, shown, deletedAtOnce](int, int) {
            if (++heard == 2) {
                shown->close();
                if (deletedAtOnce)
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            return true;
        };
    });
    const QPointer<VNSearch> searched(dialog);
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(heard, 2);
    QVERIFY(messages().isEmpty());
    for (VNSearch22 *window : openResultsWindows())
        QVERIFY(!window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(openResultsWindows().isEmpty());
    // Its search over and its window gone, the dialog goes too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!searched);

    dialog = comprehensiveDialog(QStringLiteral("+quetzal /condor"), QStringLiteral("2"));
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(openResultsWindows().size(), 1);
    QCOMPARE(paneLines(openResultsWindows().first()->comprehensivePane())
                 .count(QString(79, QLatin1Char('-'))),
             6);
}

// A dialog of "Search (F2)" stays while its results window is open and goes with it; the
// hits, the largest part of a search, go with the window that shows them.
void OpenHitsTest::closedWindowsLetTheirHitsGo()
{
    const auto closeAndFree = [](VNSearch22 *window) {
        std::weak_ptr<SearchResults> hits = window->results();
        QTest::keyClick(window, Qt::Key_Escape);
        for (int i = 0; i < 2; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return hits.expired();
    };
    const QPointer<VNSearch> first(openSearchDialog(m_window));
    if (auto *adv = child<QPushButton>(first, "checkAdv"); adv->isChecked())
        QTest::mouseClick(adv, Qt::LeftButton);
    child<QComboBox>(first, "txtSearch")->setEditText(bird);
    QTest::mouseClick(child<QPushButton>(first, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(openResultsWindows().size(), 1);
    QVERIFY(openResultsWindows().first()->results()->hitCount(SearchText::Verses) > 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QCOMPARE(first->lastSearch().results, openResultsWindows().first()->results());
    QVERIFY(closeAndFree(openResultsWindows().first()));
    QVERIFY(!first);

    const QPointer<VNSearch> dialog(
        comprehensiveDialog(QStringLiteral("+quetzal +condor"), QStringLiteral("2")));
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(openResultsWindows().size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog);
    QVERIFY(closeAndFree(openResultsWindows().first()));
    QVERIFY(!dialog);

    // The dialog that searches the selection searches again after its window was closed.
    for (int round = 0; round < 2; ++round) {
        searchSelectedText(bird);
        QCOMPARE(openResultsWindows().size(), 1);
        QCOMPARE(openResultsWindows().first()->results()->hitCount(SearchText::Verses), 3);
        QVERIFY(closeAndFree(openResultsWindows().first()));
    }
    QVERIFY(messages().isEmpty());
}

QTEST_MAIN(OpenHitsTest)
#include "tst_openhits.moc"
