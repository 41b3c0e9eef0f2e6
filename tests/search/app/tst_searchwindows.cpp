#include "AppFixture.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "Database.h"
#include "InstallationFolder.h"
#include "LanguageDatabase.h"
#include "MainWindowSearch.h"
#include "NamedControl.h"
#include "ReadSideBySide.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "SearchConfig.h"
#include "SearchResults.h"
#include "SearchWindows.h"
#include "SettingsStore.h"
#include "Transaction.h"
#include "VNSearch.h"
#include "VNSearch22.h"
#include "Velnora2.h"
#include "Velnora2Emphasis.h"
#include "Velnora2Renderer.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

Q_DECLARE_METATYPE(velnora::SearchRoute)

namespace {

const QString emptyQuery = QStringLiteral("Please enter the search word(s)/phrase(s) first");
const QString firstUse =
    QStringLiteral("Please wait for some time while Database initializes for First Time use.");
const QString ignored =
    QStringLiteral("If Ignore Special Character is selected, the character(s) will get ignored");
const QString noResults =
    QStringLiteral("No search results found or You hadn't selected any options from the "
                   "\"Search the following\" category in Search Window.");
const QString oneWord =
    QStringLiteral("The search text should contain more than one word for Comprehensive "
                   "Search of Multiple Words within a block of verses.");

// A word the demo text does not hold, put into one verse of every verse table, one
// subtitle and one footnote.
const QString rareWord = QStringLiteral("zebrafinch");

bool execSql(const QString &sql, const QVariantList &params = {})
{
    Database db;
    return db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                   databasePassword()) &&
           db.exec(sql, params);
}

void writeCss(qint64 size)
{
    QFile css(installationPath(QStringLiteral("css")));
    if (size < 0) {
        css.remove();
        return;
    }
    QVERIFY(css.open(QIODevice::WriteOnly | QIODevice::Truncate));
    css.write(QByteArray(size, 'x'));
}

// A click on a button's indicator or caption, where a person clicks.
void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QCheckBox *box(QWidget *dialog, const char *name)
{
    return child<QCheckBox>(dialog, name);
}

bool ticked(QWidget *dialog, const char *name)
{
    QAbstractButton *b = child<QAbstractButton>(dialog, name);
    return b && b->isChecked();
}

void setTicked(QWidget *dialog, const char *name, bool on)
{
    child<QAbstractButton>(dialog, name)->setChecked(on);
}

// Whether the control shows when its dialog shows.
bool shows(QWidget *dialog, const char *name)
{
    return !child<QWidget>(dialog, name)->isHidden();
}

QString query(QWidget *dialog)
{
    return child<QComboBox>(dialog, "txtSearch")->currentText();
}

void typeQuery(QWidget *dialog, const QString &text)
{
    child<QComboBox>(dialog, "txtSearch")->setEditText(text);
}

const char *const categoryBoxes[] = {"checkTitle", "checkQn",  "checkSb", "checkFn",    "checkApp",
                                     "checkGI",    "checkGI2", "checkYN", "checkTopics"};

void tickOnly(QWidget *dialog, std::initializer_list<const char *> names)
{
    for (const char *name : categoryBoxes)
        setTicked(dialog, name, false);
    for (const char *name : names)
        setTicked(dialog, name, true);
}

QStringList queriedTexts(const SearchOutcome &outcome)
{
    QStringList out;
    if (!outcome.results)
        return out;
    for (SearchText text : searchTextOrder) {
        if (outcome.results->queried(text))
            out << dataControlName(text);
    }
    return out;
}

QString sqlOf(const SearchOutcome &outcome, SearchText text)
{
    return outcome.results->dataControl(text)->recordSource();
}

} // namespace

class SearchWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void searchKeyOpensADialog();
    void optionRules();
    void comprehensiveSwitch();
    void scopeBoxRules();
    void operatorButtons();
    void escHidesTheDialog();
    void settingsRoundTrip();
    void storedValuesAtLoad_data();
    void storedValuesAtLoad();
    void guards_data();
    void guards();
    void separateWindowSearchesTheTickedCategories_data();
    void separateWindowSearchesTheTickedCategories();
    void queryBoxAfterTheSearch_data();
    void queryBoxAfterTheSearch();
    void alternateWordsFromTheWordGroups();
    void mainWindowModeShowsTheFirstHit();
    void searchesIntoTheMainWindowLetTheirRowsGo();
    void mainWindowModeWithoutHits();
    void keysReachTheMainWindowAfterASearchIntoIt();
    void scopeFromTheBoxesOnly();
    void searchSelectedText();
    void readingPaneTicksHighlightMatches();
    void noteWrittenJustBeforeTheSearchIsFound();

private:
    VNSearch *openDialog();

    AppFixture *m_app = nullptr;
    Velnora2 *m_window = nullptr;
};

void SearchWindowsTest::initTestCase()
{
    installSearchWindows();
    m_app = new AppFixture;
    writeCss(2500);
    const QString verse =
        QStringLiteral("[5:3] The ") + rareWord + QStringLiteral(" sang of god's making.");
    QVERIFY(execSql(QStringLiteral("update Q set Words=?1 where sura=5 and verse=3"), {verse}));
    QVERIFY(
        execSql(QStringLiteral("update LumtexSch set Words=?1 where sura=5 and verse=3"), {verse}));
    QVERIFY(execSql(QStringLiteral("update Lumtex set Words=?1 where sura=5 and verse=3"),
                    {QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}"
                                    "\\fs21 ") +
                     verse + QStringLiteral("\\par}")}));
    QVERIFY(execSql(QStringLiteral("update Headers set header=?1 where ID=(select min(ID) from "
                                   "Headers where sura=7)"),
                    {QStringLiteral("A ") + rareWord + QStringLiteral(" of god's making")}));
    QVERIFY(execSql(QStringLiteral("update Footers set footer=?1 where ID=(select min(ID) from "
                                   "Footers where sura=9)"),
                    {QStringLiteral("*9:1 The ") + rareWord + QStringLiteral(" again.")}));
    QVERIFY(execSql(QStringLiteral("insert into SimWords (\"Word/Phrase\", Similar1) values "
                                   "(?1, 'songbird')"),
                    {rareWord}));
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
}

void SearchWindowsTest::cleanupTestCase()
{
    delete m_app;
}

void SearchWindowsTest::init()
{
    QFile::remove(SettingsStore().filePath(programSettingsName()));
    saveReaderSetting(ReaderKey::customs, QString());
    unloadSingleWindow<VNSearch>();
    setCurrentMainWindow(m_window);
    m_app->dialogs.clear();
}

void SearchWindowsTest::cleanup()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<VNSearch *>(w);
            dialog && dialog != existingSingleWindow<VNSearch>())
            windows.append(dialog);
        if (qobject_cast<VNSearch22 *>(w))
            windows.append(w);
    }
    qDeleteAll(windows);
}

VNSearch *SearchWindowsTest::openDialog()
{
    return openSearchDialog(m_window);
}

void SearchWindowsTest::searchKeyOpensADialog()
{
    m_window->showNormal();
    m_window->move(40, 30);
    QTest::mouseClick(m_window->button(QStringLiteral("cmdSearchShow")), Qt::LeftButton);
    VNSearch *dialog = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<VNSearch *>(w) && w->isVisible())
            dialog = static_cast<VNSearch *>(w);
    }
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(),
             QStringLiteral("Enter for words/phrases: + for obligatory, \\ for absense, / for "
                            "optional, '@' for alternate words. - New Search Window"));
    QCOMPARE(dialog->pos(), m_window->frameGeometry().topLeft());
    QVERIFY(dialog != sharedSearchDialog());
    QVERIFY(!sharedSearchDialog()->isVisible());

    // What a first search shows: every category, a window of its own, all suras, the actual
    // order, the comprehensive controls and the combined category hidden.
    for (const char *name : categoryBoxes) {
        QVERIFY2(ticked(dialog, name), name);
        QVERIFY2(shows(dialog, name), name);
    }
    QVERIFY(ticked(dialog, "checkSeperate"));
    QVERIFY(ticked(dialog, "Op(0)"));
    QVERIFY(ticked(dialog, "opOrder(0)"));
    for (const char *name :
         {"checkLumtex", "txtVD", "Label8", "Label2", "cShowFirst", "opsel", "CustText"})
        QVERIFY2(!shows(dialog, name), name);
    QCOMPARE(box(dialog, "checkTitle")->text(), QStringLiteral("Titles (Sura && Appendices)"));
    QCOMPARE(child<QPushButton>(dialog, "checkAdv")->text(),
             QStringLiteral("Search Multiple Words/Phrases within a Continuous Set of Verses "
                            "Specified"));
    QVERIFY(child<QPushButton>(dialog, "cmdSearch")->isDefault());

    // Enter in the query box searches.
    typeQuery(dialog, rareWord);
    QTest::keyClick(child<QComboBox>(dialog, "txtSearch")->lineEdit(), Qt::Key_Return);
    QCOMPARE(dialog->lastSearch().route, SearchRoute::Apart);
    QVERIFY(!dialog->isVisible());
    m_window->showMaximized();
}

void SearchWindowsTest::optionRules()
{
    VNSearch *dialog = openDialog();
    click(box(dialog, "Check2"));
    QVERIFY(ticked(dialog, "Check3"));
    QVERIFY(!shows(dialog, "Check5"));
    click(box(dialog, "Check3"));
    QVERIFY(!ticked(dialog, "Check2"));
    QVERIFY(shows(dialog, "Check5"));

    click(box(dialog, "checkSeperate"));
    for (const char *name :
         {"checkTitle", "checkApp", "checkGI", "checkGI2", "checkYN", "checkTopics"})
        QVERIFY2(!shows(dialog, name), name);
    for (const char *name : {"checkQn", "checkSb", "checkFn"})
        QVERIFY2(shows(dialog, name), name);
    click(box(dialog, "checkSeperate"));
    QVERIFY(shows(dialog, "checkTopics"));
}

void SearchWindowsTest::comprehensiveSwitch()
{
    VNSearch *dialog = openDialog();
    auto *adv = child<QPushButton>(dialog, "checkAdv");
    setTicked(dialog, "checkSeperate", false);
    QTest::mouseClick(adv, Qt::LeftButton);
    QCOMPARE(adv->text(), QStringLiteral("Search Multiple Words/Phrases in Single Verse"));
    for (const char *name : {"Label8", "txtVD", "Label2", "cShowFirst", "Op(0)", "checkQn"})
        QVERIFY2(shows(dialog, name), name);
    for (const char *name : {"Check2", "Check3", "checkSeperate", "Op(1)", "Op(2)", "Text1",
                             "Text2", "Text3", "checkTitle", "checkSb", "checkFn", "checkTopics"})
        QVERIFY2(!shows(dialog, name), name);
    QVERIFY(ticked(dialog, "checkSeperate"));

    QTest::mouseClick(adv, Qt::LeftButton);
    QCOMPARE(adv->text(),
             QStringLiteral("Search Multiple Words/Phrases within a Continuous Set of Verses"));
    for (const char *name : {"Check2", "Check3", "checkSeperate", "Op(1)", "Text3", "checkTitle",
                             "checkFn", "checkTopics"})
        QVERIFY2(shows(dialog, name), name);
    QVERIFY(!shows(dialog, "txtVD"));
    QVERIFY(ticked(dialog, "checkSeperate"));
}

void SearchWindowsTest::scopeBoxRules()
{
    VNSearch *dialog = openDialog();
    auto *text1 = child<QLineEdit>(dialog, "Text1");
    auto *text2 = child<QLineEdit>(dialog, "Text2");
    auto *text3 = child<QLineEdit>(dialog, "Text3");
    auto *clause = child<QLineEdit>(dialog, "CustText");
    auto *opsel = child<QLineEdit>(dialog, "opsel");

    QTest::keyClicks(text1, QStringLiteral("5"));
    QVERIFY(ticked(dialog, "Op(1)"));
    QCOMPARE(clause->text(), QString());
    QTest::keyClicks(text2, QStringLiteral("9"));
    QCOMPARE(clause->text(), QStringLiteral(" and Lumtex.sura >= 5 and Lumtex.sura <= 9"));
    QCOMPARE(opsel->text(), QStringLiteral("1"));

    QTest::keyClicks(text3, QStringLiteral("2,7"));
    QVERIFY(ticked(dialog, "Op(2)"));
    QCOMPARE(text1->text(), QString());
    QCOMPARE(text2->text(), QString());
    QCOMPARE(clause->text(), QStringLiteral("and (Lumtex.sura =2 or Lumtex.sura=7)"));
    QCOMPARE(opsel->text(), QStringLiteral("2"));

    // A range chosen with one box empty keeps the clause as it was.
    click(child<QRadioButton>(dialog, "Op(1)"));
    QCOMPARE(text3->text(), QString());
    QCOMPARE(clause->text(), QStringLiteral("and (Lumtex.sura =2 or Lumtex.sura=7)"));

    click(child<QRadioButton>(dialog, "Op(0)"));
    QCOMPARE(clause->text(), QString());
    QCOMPARE(opsel->text(), QStringLiteral("0"));
    QVERIFY(text1->text().isEmpty() && text2->text().isEmpty() && text3->text().isEmpty());
}

void SearchWindowsTest::operatorButtons()
{
    VNSearch *dialog = openDialog();
    child<QWidget>(dialog, "Check1")->setFocus();
    typeQuery(dialog, QStringLiteral("mercy"));
    const char *const buttons[] = {"Command1", "Command2", "Command3", "Command4"};
    for (const char *name : buttons)
        QTest::mouseClick(child<QPushButton>(dialog, name), Qt::LeftButton);
    QCOMPARE(query(dialog), QStringLiteral("mercy+\\/@"));
    auto *queryBox = child<QComboBox>(dialog, "txtSearch");
    QVERIFY(dialog->focusWidget() == queryBox || dialog->focusWidget() == queryBox->lineEdit());
}

void SearchWindowsTest::escHidesTheDialog()
{
    VNSearch *dialog = openDialog();
    QVERIFY(dialog->isVisible());
    QTest::keyClick(child<QComboBox>(dialog, "txtSearch"), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_app->dialogs.calls.isEmpty());
}

void SearchWindowsTest::settingsRoundTrip()
{
    VNSearch *dialog = openDialog();
    typeQuery(dialog, QStringLiteral("mercy"));
    QTest::keyClicks(child<QLineEdit>(dialog, "Text1"), QStringLiteral("3"));
    QTest::keyClicks(child<QLineEdit>(dialog, "Text2"), QStringLiteral("8"));
    child<QLineEdit>(dialog, "txtVD")->setText(QStringLiteral("4"));
    for (const char *name : {"Check1", "checkAlt", "Check5", "cShowFirst"})
        setTicked(dialog, name, true);
    setTicked(dialog, "Check3", true);
    tickOnly(dialog, {"checkQn", "checkGI2", "checkYN"});
    click(child<QRadioButton>(dialog, "opOrder(1)"));
    dialog->save_settings();

    QCOMPARE(searchSetting(searchKey::check3), QStringLiteral("1"));
    QCOMPARE(searchSetting(searchKey::checkSb), QStringLiteral("0"));
    QCOMPARE(searchSetting(searchKey::op1), QStringLiteral("True"));
    QCOMPARE(searchSetting(searchKey::opOrder0), QStringLiteral("False"));
    QCOMPARE(readerSetting(ReaderKey::customs),
             QStringLiteral(" and Lumtex.sura >= 3 and Lumtex.sura <= 8"));

    VNSearch *again = openDialog();
    QCOMPARE(query(again), QStringLiteral("mercy"));
    QCOMPARE(child<QLineEdit>(again, "Text1")->text(), QStringLiteral("3"));
    QCOMPARE(child<QLineEdit>(again, "Text2")->text(), QStringLiteral("8"));
    QCOMPARE(child<QLineEdit>(again, "txtVD")->text(), QStringLiteral("4"));
    QCOMPARE(child<QLineEdit>(again, "CustText")->text(),
             QStringLiteral(" and Lumtex.sura >= 3 and Lumtex.sura <= 8"));
    QVERIFY(ticked(again, "Op(1)"));
    QVERIFY(ticked(again, "opOrder(1)"));
    for (const char *name : {"Check1", "checkAlt", "Check5", "cShowFirst", "Check2", "Check3",
                             "checkQn", "checkGI2", "checkYN", "checkSeperate"})
        QVERIFY2(ticked(again, name), name);
    for (const char *name :
         {"checkTitle", "checkSb", "checkFn", "checkApp", "checkGI", "checkTopics", "checkAdv"})
        QVERIFY2(!ticked(again, name), name);
}

void SearchWindowsTest::storedValuesAtLoad_data()
{
    QTest::addColumn<QStringList>("stored"); // key=value pairs
    QTest::addColumn<QStringList>("tickedBoxes");
    QTest::addColumn<QStringList>("clearBoxes");
    QTest::addColumn<QString>("vd");
    QTest::newRow("nothing stored")
        << QStringList{} << QStringList{"checkQn", "checkTopics", "checkYN", "checkSeperate"}
        << QStringList{"Check1", "Check2", "Check3", "checkAlt", "Check5", "checkAdv"} << "";
    QTest::newRow("the later of the variant boxes decides both")
        << QStringList{"check2=1", "check3=0"} << QStringList{} << QStringList{"Check2", "Check3"}
        << "";
    QTest::newRow("values that are no box value leave the box")
        << QStringList{"check1=abc", "checkAlt=2", "checkSeperate=yes", "checkQn=-1"}
        << QStringList{} << QStringList{"Check1", "checkAlt", "checkSeperate", "checkQn"} << "";
    QTest::newRow("key names ignore letter case")
        << QStringList{"CHECK1=1", "CheckQN=0", "TXTVD=3"} << QStringList{"Check1"}
        << QStringList{"checkQn"} << "3";
    QTest::newRow("an empty category counts as missing")
        << QStringList{"checkFn=", "checkSb=0"} << QStringList{"checkFn"}
        << QStringList{"checkSb", "checkLumtex"} << "";
    QTest::newRow("comprehensive mode")
        << QStringList{"checkAdv=1", "checkSeperate=0"} << QStringList{"checkAdv", "checkSeperate"}
        << QStringList{} << "";
}

void SearchWindowsTest::storedValuesAtLoad()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, tickedBoxes);
    QFETCH(QStringList, clearBoxes);
    QFETCH(QString, vd);
    for (const QString &pair : stored) {
        const qsizetype at = pair.indexOf(QLatin1Char('='));
        saveSearchSetting(pair.left(at), pair.mid(at + 1));
    }
    VNSearch *dialog = openDialog();
    for (const QString &name : tickedBoxes)
        QVERIFY2(ticked(dialog, qPrintable(name)), qPrintable(name));
    for (const QString &name : clearBoxes)
        QVERIFY2(!ticked(dialog, qPrintable(name)), qPrintable(name));
    QCOMPARE(child<QLineEdit>(dialog, "txtVD")->text(), vd);
    // The other categories show for a window of its own, never in the comprehensive mode.
    QCOMPARE(shows(dialog, "checkTopics"),
             ticked(dialog, "checkSeperate") && !ticked(dialog, "checkAdv"));
}

void SearchWindowsTest::guards_data()
{
    QTest::addColumn<qint64>("css");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("options"); // letters: s separate window, i ignore-special, c
                                          // comprehensive
    QTest::addColumn<QString>("message");
    QTest::addColumn<SearchRoute>("route");
    QTest::addColumn<QString>("boxAfter");
    const auto refused = SearchRoute::Refused;
    QTest::newRow("build running") << qint64(1500) << QString::fromUtf8("Ärger") << "s" << firstUse
                                   << refused << QString::fromUtf8("Ärger");
    QTest::newRow("build done") << qint64(1501) << "mercy"
                                << "s"
                                << "" << SearchRoute::Apart << "mercy";
    QTest::newRow("no build marker") << qint64(-1) << "mercy"
                                     << "s"
                                     << "" << SearchRoute::Apart << "mercy";
    QTest::newRow("only special characters") << qint64(2500) << "?!"
                                             << "si" << ignored << refused << "?!";
    QTest::newRow("special character with a word") << qint64(2500) << "god?"
                                                   << "si"
                                                   << "" << SearchRoute::Apart << "god?";
    QTest::newRow("empty, main window") << qint64(2500) << ""
                                        << "" << emptyQuery << refused << "";
    QTest::newRow("blanks only, separate window") << qint64(2500) << "   "
                                                  << "s" << emptyQuery << refused << "   ";
    QTest::newRow("operator button after the word") << qint64(2500) << "mercy+"
                                                    << "s" << emptyQuery << refused << "mercy+";
    QTest::newRow("one word, comprehensive") << qint64(2500) << "+god"
                                             << "c" << oneWord << refused << "+god";
    QTest::newRow("two words, comprehensive") << qint64(2500) << "god +mercy"
                                              << "c"
                                              << "" << SearchRoute::Comprehensive << "god +mercy";
}

void SearchWindowsTest::guards()
{
    QFETCH(qint64, css);
    QFETCH(QString, typed);
    QFETCH(QString, options);
    QFETCH(QString, message);
    QFETCH(SearchRoute, route);
    QFETCH(QString, boxAfter);
    writeCss(css);
    const auto restore = qScopeGuard([] { writeCss(2500); });

    VNSearch *dialog = openDialog();
    typeQuery(dialog, typed);
    setTicked(dialog, "checkSeperate", options.contains(u's'));
    setTicked(dialog, "Check3", options.contains(u'i'));
    setTicked(dialog, "checkAdv", options.contains(u'c'));
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);

    const SearchOutcome &outcome = dialog->lastSearch();
    QCOMPARE(outcome.route, route);
    QCOMPARE(m_app->dialogs.messageTexts(),
             message.isEmpty() ? QStringList{} : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(m_app->dialogs.last().icon, MessageIcon::Information);
    QCOMPARE(dialog->isVisible(), route == SearchRoute::Refused);
    QCOMPARE(query(dialog), boxAfter);
    // Only a search that ran stores its query.
    if (route != SearchRoute::Refused)
        QCOMPARE(searchSetting(searchKey::txtSearch), boxAfter);
}

void SearchWindowsTest::separateWindowSearchesTheTickedCategories_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("queried");
    QTest::newRow("only my notes") << QStringList{"checkYN"} << QStringList{"YNAdodc", "YNAdodc1"};
    QTest::newRow("verses alone") << QStringList{"checkQn"} << QStringList{"QnAdodc"};
    QTest::newRow("verses, subtitles and footnotes")
        << QStringList{"checkQn", "checkSb", "checkFn"}
        << QStringList{"QnAdodc", "QAdodc", "HAdodc", "FAdodc"};
    QTest::newRow("none ticked searches the verses")
        << QStringList{} << QStringList{"QnAdodc", "QAdodc", "HAdodc", "FAdodc"};
    QTest::newRow("every category")
        << QStringList{"checkTitle", "checkQn",  "checkSb", "checkFn",    "checkApp",
                       "checkGI",    "checkGI2", "checkYN", "checkTopics"}
        << QStringList{"QnAdodc", "QAdodc",   "YNAdodc", "YNAdodc1", "HAdodc", "FAdodc",
                       "ApAdodc", "GIAdodc3", "GIAdodc", "GIAdodc2", "ArAdodc"};
}

void SearchWindowsTest::separateWindowSearchesTheTickedCategories()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, queried);
    VNSearch *dialog = openDialog();
    typeQuery(dialog, rareWord);
    for (const char *name : categoryBoxes)
        setTicked(dialog, name, boxes.contains(QLatin1String(name)));
    QSignalSpy apart(dialog, &VNSearch::searchedApart);
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);

    QCOMPARE(apart.count(), 1);
    const SearchOutcome outcome = apart.at(0).at(0).value<SearchOutcome>();
    QCOMPARE(outcome.route, SearchRoute::Apart);
    QCOMPARE(queriedTexts(outcome), queried);
    QVERIFY(m_app->dialogs.calls.isEmpty());
    QVERIFY(!dialog->isVisible());
    const SearchResults &hits = *outcome.results;
    if (hits.queried(SearchText::Verses))
        QCOMPARE(hits.hitCount(SearchText::Verses), 1);
    if (hits.queried(SearchText::Subtitles))
        QCOMPARE(hits.hitCount(SearchText::Subtitles), 1);
    if (hits.queried(SearchText::Footnotes))
        QCOMPARE(hits.hitCount(SearchText::Footnotes), 1);
    for (SearchText text : searchTextOrder)
        QVERIFY2(!hits.failed(text), qPrintable(hits.dataControl(text)->lastError()));
    // The results window's tabs follow the categories searched; the dialog ticks the verse
    // categories again for its next use.
    QCOMPARE(hits.snapshot().categories.notes, boxes.contains(QLatin1String("checkYN")));
    for (const char *name : {"checkQn", "checkSb", "checkFn"})
        QVERIFY(ticked(dialog, name));
    // The shared dialog learnt the categories of the search.
    QCOMPARE(ticked(sharedSearchDialog(), "checkYN"), boxes.contains(QLatin1String("checkYN")));
}

void SearchWindowsTest::queryBoxAfterTheSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("sqlPart");
    QTest::addColumn<int>("subtitleHits");
    QTest::newRow("apostrophe") << "god's"
                                << "god's"
                                << "'god''s'" << 1;
    QTest::newRow("control characters")
        << QStringLiteral("zebra") + QChar(0) + QStringLiteral("finch") + QChar(u'\t')
        << "zebrafinch "
        << "'zebrafinch'" << 1;
    QTest::newRow("accents folded") << QString::fromUtf8("zebrãfinch") << "zebrafinch"
                                    << "'zebrafinch'" << 1;
    QTest::newRow("percent and underscore") << "zebra%_"
                                            << "zebra%_"
                                            << "'zebra%_'" << 0;
}

void SearchWindowsTest::queryBoxAfterTheSearch()
{
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(QString, sqlPart);
    QFETCH(int, subtitleHits);
    VNSearch *dialog = openDialog();
    typeQuery(dialog, typed);
    tickOnly(dialog, {"checkSb"});
    const SearchOutcome outcome = dialog->RunSearch();
    QCOMPARE(outcome.route, SearchRoute::Apart);
    QVERIFY2(sqlOf(outcome, SearchText::Subtitles).contains(sqlPart),
             qPrintable(sqlOf(outcome, SearchText::Subtitles)));
    QCOMPARE(outcome.results->hitCount(SearchText::Subtitles), subtitleHits);
    QCOMPARE(query(dialog), box);
    auto *list = child<QComboBox>(dialog, "txtSearch");
    QCOMPARE(list->itemText(list->count() - 1), box);
    QCOMPARE(searchSetting(searchKey::txtSearch), box);
    QCOMPARE(outcome.results->snapshot().query, box);
}

void SearchWindowsTest::alternateWordsFromTheWordGroups()
{
    VNSearch *dialog = openDialog();
    typeQuery(dialog, QStringLiteral("/zebrafinch@ /sang"));
    const SearchOutcome outcome = dialog->RunSearch();
    QCOMPARE(outcome.request.way, SearchWay::Operator);
    QCOMPARE(outcome.request.queryAsLeft(), QStringLiteral("/zebrafinch /sang /songbird"));
    typeQuery(dialog, QStringLiteral("+songbird /sang"));
    setTicked(dialog, "checkAlt", true);
    const SearchTermList terms = dialog->RunSearch().request.terms;
    QStringList grouped;
    for (const SearchTerm &term : terms.entries) {
        if (term.group >= 0)
            grouped << term.text;
    }
    QCOMPARE(grouped, (QStringList{"songbird", rareWord, "songbird"}));
    QCOMPARE(query(dialog), QStringLiteral("+songbird /sang"));
}

void SearchWindowsTest::mainWindowModeShowsTheFirstHit()
{
    m_window->renderer()->setHighlightDialogApplied(true);
    VNSearch *dialog = openDialog();
    typeQuery(dialog, rareWord);
    setTicked(dialog, "checkSeperate", false);
    tickOnly(dialog, {"checkQn", "checkSb", "checkYN"});
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);

    const SearchOutcome &outcome = dialog->lastSearch();
    QCOMPARE(outcome.route, SearchRoute::MainWindow);
    QVERIFY(m_app->dialogs.calls.isEmpty());
    // The verses with their subtitles and footnotes go to the main window, whatever was
    // ticked; the stored categories stay the user's.
    QCOMPARE(queriedTexts(outcome), (QStringList{"QnAdodc", "QAdodc", "HAdodc", "FAdodc"}));
    QCOMPARE(searchSetting(searchKey::checkFn), QStringLiteral("0"));
    QCOMPARE(m_window->hitListQuery(), sqlOf(outcome, SearchText::Lumtex));
    const Recordset *shown = m_window->verseRows();
    QCOMPARE(shown->text(QStringLiteral("sura")), QStringLiteral("5"));
    QCOMPARE(shown->text(QStringLiteral("verse")), QStringLiteral("3"));
    QVERIFY(m_window->Msg2()->text().contains(rareWord));
    QVERIFY(!m_window->renderer()->highlightDialogApplied());
    QCOMPARE(m_window->emphasis()->highlightPhrase(), rareWord);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!dialog->results());

    // A search shown apart ends the main window's emphasis.
    VNSearch *apart = openDialog();
    typeQuery(apart, QStringLiteral("+god's /") + rareWord);
    setTicked(apart, "checkSeperate", true);
    QCOMPARE(apart->RunSearch().route, SearchRoute::Apart);
    QCOMPARE(m_window->emphasis()->highlightPhrase(), QString());
    QCOMPARE(m_window->emphasis()->lastTermIndex(), -1);

    // The query handed to the main window keeps its apostrophes single.
    VNSearch *phrase = openDialog();
    typeQuery(phrase, QStringLiteral("god's making"));
    setTicked(phrase, "checkSeperate", false);
    QCOMPARE(phrase->RunSearch().route, SearchRoute::MainWindow);
    QCOMPARE(m_window->emphasis()->highlightPhrase(), QStringLiteral("god's making"));
}

// Every search into the reading window comes from a dialog of its own: once the hits are
// handed over, the dialog goes with the rows it fetched, however many searches follow. A
// dialog hidden with Esc goes too; one that refused a search stays open for the next try.
void SearchWindowsTest::searchesIntoTheMainWindowLetTheirRowsGo()
{
    std::weak_ptr<SearchResults> previous;
    for (int round = 0; round < 3; ++round) {
        const QPointer<VNSearch> dialog(openDialog());
        typeQuery(dialog, rareWord);
        setTicked(dialog, "checkSeperate", false);
        QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
        const std::weak_ptr<SearchResults> rows = dialog->lastSearch().results;
        QVERIFY(!rows.expired());
        QVERIFY(previous.expired());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        QVERIFY(rows.expired());
        const Recordset *shown = m_window->verseRows();
        QCOMPARE(shown->text(QStringLiteral("sura")), QStringLiteral("5"));
        QCOMPARE(shown->text(QStringLiteral("verse")), QStringLiteral("3"));
        previous = rows;
    }
    QVERIFY(m_app->dialogs.calls.isEmpty());

    const QPointer<VNSearch> escaped(openDialog());
    QTest::keyClick(child<QComboBox>(escaped, "txtSearch"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!escaped);

    const QPointer<VNSearch> refusing(openDialog());
    typeQuery(refusing, QString());
    setTicked(refusing, "checkSeperate", false);
    QTest::mouseClick(child<QPushButton>(refusing, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{QStringLiteral("Please enter the search word(s)/phrase(s) first")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(refusing);
    QVERIFY(refusing->isVisible());
}

void SearchWindowsTest::mainWindowModeWithoutHits()
{
    const QString before = m_window->hitListQuery();
    VNSearch *dialog = openDialog();
    typeQuery(dialog, QStringLiteral("no such words anywhere"));
    setTicked(dialog, "checkSeperate", false);
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(m_app->dialogs.messageTexts(), QStringList{noResults});
    QCOMPARE(m_window->hitListQuery(), before);
    QVERIFY(!dialog->isVisible());
}

void SearchWindowsTest::keysReachTheMainWindowAfterASearchIntoIt()
{
    // The dialog that F2 opened searches into the reading pane; then the next F2 and F3,
    // with no click, go to the reading pane again.
    m_window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_window);
    m_window->Msg2()->setFocus();
    const auto openDialogs = [] {
        QList<VNSearch *> open;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<VNSearch *>(w); dialog && dialog->isVisible())
                open.append(dialog);
        }
        return open;
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(openDialogs().size(), 1);
    VNSearch *dialog = openDialogs().constFirst();
    // A dialog whose search is over may be released, and the next one take its address.
    const QPointer<VNSearch> first = dialog;
    dialog->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    typeQuery(dialog, rareWord);
    setTicked(dialog, "checkSeperate", false);
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(dialog->lastSearch().route, SearchRoute::MainWindow);
    QCOMPARE(m_window->currentVerse()->verse, 3);

    QTRY_COMPARE(QApplication::activeWindow(), m_window);
    QCOMPARE(QApplication::focusWidget(), m_window->Msg2());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(openDialogs().size(), 1);
    VNSearch *next = openDialogs().constFirst();
    QVERIFY(!first || next != first);
    // Esc leaves that dialog for the reading pane too, where F3 shows a random verse.
    next->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), next);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!next->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), m_window);
    QCOMPARE(QApplication::focusWidget(), m_window->Msg2());
    const Recordset *rows = m_window->verseRows();
    const QString before =
        rows->text(QStringLiteral("sura")) + QLatin1Char(':') + rows->text(QStringLiteral("verse"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QVERIFY(rows->text(QStringLiteral("sura")) + QLatin1Char(':') +
                rows->text(QStringLiteral("verse")) !=
            before);
}

void SearchWindowsTest::scopeFromTheBoxesOnly()
{
    // Settings written by hand: what the clause keys hold is never run, and a list that is
    // not made of sura numbers is refused.
    saveReaderSetting(ReaderKey::customs, QStringLiteral(") or 1=1 --"));
    saveSearchSetting(searchKey::custText, QStringLiteral(") or 1=1 --"));
    saveSearchSetting(searchKey::text3, QStringLiteral("5) or (1=1"));
    saveSearchSetting(searchKey::op2, QStringLiteral("True"));
    VNSearch *dialog = openDialog();
    QVERIFY(ticked(dialog, "Op(2)"));
    typeQuery(dialog, rareWord);
    tickOnly(dialog, {"checkQn", "checkSb"});
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(dialog->lastSearch().route, SearchRoute::Refused);
    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{QStringLiteral("Please enter the suras as numbers from 1 to 114, "
                                        "separated by commas.")});
    QVERIFY(dialog->isVisible());

    m_app->dialogs.clear();
    auto *list = child<QLineEdit>(dialog, "Text3");
    list->selectAll();
    QTest::keyClicks(list, QStringLiteral("5, 7"));
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
    const SearchOutcome &outcome = dialog->lastSearch();
    QCOMPARE(outcome.route, SearchRoute::Apart);
    QVERIFY(m_app->dialogs.calls.isEmpty());
    QCOMPARE(child<QLineEdit>(dialog, "Text3")->text(), QStringLiteral("5,7"));
    QVERIFY(sqlOf(outcome, SearchText::Verses)
                .endsWith(QLatin1String("and (Lumtex.sura =5 or Lumtex.sura=7) order by "
                                        "Lumtex.sura,Lumtex.verse")));
    QVERIFY(
        sqlOf(outcome, SearchText::Subtitles).contains(QLatin1String("and (sura =5 or sura=7)")));
    QCOMPARE(outcome.results->hitCount(SearchText::Verses), 1);
    QCOMPARE(outcome.results->hitCount(SearchText::Subtitles), 1);
    QCOMPARE(readerSetting(ReaderKey::customs),
             QStringLiteral("and (Lumtex.sura =5 or Lumtex.sura=7)"));
}

void SearchWindowsTest::searchSelectedText()
{
    // The stored options are the user's: a search of a selection neither follows nor
    // overwrites them, except for the order.
    saveSearchSetting(searchKey::check2, QStringLiteral("1"));
    saveSearchSetting(searchKey::check3, QStringLiteral("1"));
    saveSearchSetting(searchKey::checkAlt, QStringLiteral("1"));
    saveSearchSetting(searchKey::checkQn, QStringLiteral("0"));
    saveSearchSetting(searchKey::checkSeperate, QStringLiteral("0"));
    saveSearchSetting(searchKey::opOrder1, QStringLiteral("True"));
    saveSearchSetting(searchKey::txtSearch, QStringLiteral("earlier query"));
    const QString settingsBefore = [] {
        QFile file(SettingsStore().filePath(programSettingsName()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();

    RichTextBox *pane = m_window->Msg2();
    pane->setPlainText(QStringLiteral("The ") + rareWord + QStringLiteral(" sang."));
    pane->setSelStart(4);
    pane->setSelLength(int(rareWord.size()));
    QAction *entry = nullptr;
    for (QAction *a : m_window->popupMenu()->actions()) {
        if (a->objectName() == QLatin1String("mnuSSW"))
            entry = a;
    }
    QVERIFY(entry);
    entry->trigger();

    VNSearch *shared = sharedSearchDialog();
    const SearchOutcome &outcome = shared->lastSearch();
    QCOMPARE(outcome.route, SearchRoute::Apart);
    QCOMPARE(outcome.request.way, SearchWay::Phrase);
    QCOMPARE(outcome.request.phrase, rareWord);
    QCOMPARE(queriedTexts(outcome).size(), 11);
    QCOMPARE(outcome.results->hitCount(SearchText::Verses), 1);
    QVERIFY(sqlOf(outcome, SearchText::Verses).contains(QLatin1String("SuraTable.rvorder")));
    QVERIFY(outcome.results->snapshot().highlightMatches);
    QVERIFY(!shared->isVisible());
    const QString settingsAfter = [] {
        QFile file(SettingsStore().filePath(programSettingsName()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    QCOMPARE(settingsAfter, settingsBefore);
}

void SearchWindowsTest::readingPaneTicksHighlightMatches()
{
    VNSearch *shared = sharedSearchDialog();
    QVERIFY(!ticked(shared, "Check5"));
    m_window->renderer()->setHighlightDialogApplied(true);
    const auto restore =
        qScopeGuard([this] { m_window->renderer()->setHighlightDialogApplied(false); });
    m_window->renderer()->render();
    QVERIFY(ticked(shared, "Check5"));
    QCOMPARE(searchSetting(highlightMatchesKey()), QStringLiteral("1"));
}

QTEST_MAIN(SearchWindowsTest)
#include "tst_searchwindows.moc"

void SearchWindowsTest::noteWrittenJustBeforeTheSearchIsFound()
{
    const QString word = QStringLiteral("quetzalnote");
    const auto searchNotes = [&]() -> VNSearch22 * {
        VNSearch *dialog = openDialog();
        typeQuery(dialog, word);
        tickOnly(dialog, {"checkYN"});
        QSignalSpy apart(dialog, &VNSearch::searchedApart);
        QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);
        if (apart.count() != 1)
            return nullptr;
        const SearchOutcome outcome = apart.at(0).at(0).value<SearchOutcome>();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<VNSearch22 *>(w);
                window && window->isVisible() && window->results() == outcome.results)
                return window;
        }
        return nullptr;
    };
    VNSearch22 *before = searchNotes();
    QVERIFY(before);
    QCOMPARE(child<DataGrid>(before, "YNDGrid")->caption(),
             QStringLiteral("My Notes (basic search): 0 (Verses)"));
    const int opened = readConnectionsOpened();

    // The notes dialog keeps its connection open and stores a note in a transaction.
    Database notes;
    QVERIFY(notes.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                       databasePassword()));
    Transaction store(notes);
    QVERIFY(notes.exec(QStringLiteral("update Lumtex set YourNotes=?1 where sura=2 and verse=255"),
                       {QStringLiteral("A ") + word + QStringLiteral(" of mine")}));
    QVERIFY(store.commit());

    VNSearch22 *after = searchNotes();
    QVERIFY(after);
    const DataGrid *grid = child<DataGrid>(after, "YNDGrid");
    QCOMPARE(grid->caption(), QStringLiteral("My Notes (basic search): 1 (Verses)"));
    QCOMPARE(grid->rowCount(), 1);
    // The second search read on the connections the first one opened.
    QCOMPARE(readConnectionsOpened(), opened);
    QVERIFY(
        notes.exec(QStringLiteral("update Lumtex set YourNotes='' where sura=2 and verse=255")));
}
