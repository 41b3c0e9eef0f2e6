#include "AppFixture.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "Database.h"
#include "DisplayValues.h"
#include "InstallationFolder.h"
#include "LanguageDatabase.h"
#include "LanguageSchema.h"
#include "NamedControl.h"
#include "OpenResults.h"
#include "QueryCleanup.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "SearchOutcome.h"
#include "SearchResults.h"
#include "SearchText.h"
#include "SearchWindows.h"
#include "TestTools.h"
#include "Transaction.h"
#include "VNSearch.h"
#include "VNSearch22.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

#include <algorithm>

#include <memory>

using namespace velnora;
using namespace velnora::test;

namespace {

// The fixture's verses: 1 200 rows, sura 1 + (n-1)/100, verse 1 + (n-1)%100. Each holds
// the word "allhits", and the words that give a search its number of hits: "hits501"
// in the first 501 rows, "hits500", "hits499", and "onehit" in the first only.
constexpr int fixtureRows = 1200;

QString tagOf(int row)
{
    return QStringLiteral("[%1:%2]").arg(1 + (row - 1) / 100).arg(1 + (row - 1) % 100);
}

QString plainVerse(int row)
{
    QString text = tagOf(row) + QStringLiteral(" The mercy and Mercy allhits");
    for (int hits : {501, 500, 499})
        if (row <= hits)
            text += QStringLiteral(" hits%1").arg(hits);
    if (row == 1)
        text += QStringLiteral(" onehit");
    return text;
}

// A stored block: a subtitle over two lines with an empty line between, the verse with
// words that look like RTF code, empty lines, the footnote.
QString storedBlock(int row)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil"
                          "\\fcharset0 Times New Roman;}}\\viewkind4\\uc1\\pard\\f0\\fs21 Subtitle "
                          "one\\par\\par subtitle two\\par %1 The mercy and Mercy, a part of par "
                          "and fs21, don't.\\par\\par\\par\\fs20 *Note on %2.\\par\\par}")
        .arg(tagOf(row))
        .arg(1 + (row - 1) % 100);
}

class Fixture
{
public:
    Fixture()
    {
        QVERIFY(db->create(dir.filePath(QStringLiteral("fixture.ttb")), QString()));
        QVERIFY(createLanguageSchema(*db));
        Transaction rows(*db);
        for (int n = 1; n <= fixtureRows; ++n) {
            const int sura = 1 + (n - 1) / 100;
            const int verse = 1 + (n - 1) % 100;
            const QVariantList plain{sura, verse, plainVerse(n)};
            QVERIFY(db->exec(QStringLiteral("INSERT INTO Q (Sura, Verse, Words) VALUES (?1,?2,?3)"),
                             plain));
            QVERIFY(db->exec(
                QStringLiteral("INSERT INTO LumtexSch (sura, verse, Words) VALUES (?1,?2,?3)"),
                plain));
            QVERIFY(db->exec(
                QStringLiteral("INSERT INTO Lumtex (ID, sura, verse, Words) VALUES (?1,?2,?3,?4)"),
                {n, sura, verse, storedBlock(n)}));
        }
        // Twelve suras, revealed in the reverse order; their row ids differ from those of
        // the subtitles.
        for (int sura = 1; sura <= 12; ++sura) {
            QVERIFY(db->exec(QStringLiteral("INSERT INTO SuraTable (ID, ChOrder, RvOrder, Title) "
                                            "VALUES (?1,?2,?3,?4)"),
                             {100 + sura, sura, 13 - sura, QStringLiteral("Sura %1").arg(sura)}));
        }
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(db->exec(QStringLiteral("INSERT INTO Headers (ID, Sura, Verse, header) VALUES "
                                            "(?1,?2,1,'A subtitle of allhits')"),
                             {500 + n, n}));
            QVERIFY(db->exec(QStringLiteral("INSERT INTO Footers (ID, Sura, Verse, footer) VALUES "
                                            "(?1,?2,1,'A footnote of allhits')"),
                             {600 + n, n}));
        }
        // The topic's copy of verse 1 carries the search words in a destination the
        // pane does not show, so that it shows what the verse panes show.
        QString topic = storedBlock(1);
        topic.insert(topic.size() - 1, QStringLiteral("{\\*\\marks onehit allhits}"));
        QVERIFY(db->exec(QStringLiteral("INSERT INTO Articles (Articles, Sura, Verse, Words) "
                                        "VALUES ('Mercy', 1, 1, ?1)"),
                         {topic}));
        QVERIFY(db->exec(QStringLiteral("INSERT INTO Articles1 (Articles, Sura, Verse, Words) "
                                        "VALUES ('GeneralNotes', 0, 0, 'allhits in a note')")));
        QVERIFY(db->exec(QStringLiteral("INSERT INTO GlosIndex (Title, Number, Content) VALUES "
                                        "('Glossary', 1, 'allhits'), ('Index', 1, 'allhits'), "
                                        "('Index', 2, 'allhits too')")));
        QVERIFY(db->exec(QStringLiteral("INSERT INTO Appendices (Appendix, Title, ID, Words) "
                                        "VALUES (1, 'Appendix 1', 1, 'allhits')")));
        QVERIFY(db->exec(QStringLiteral("UPDATE Lumtex SET YourNotes='allhits noted' WHERE ID=7")));
        // The search copies of the verses and the topic, for the whole-word and
        // ignore-special searches: punctuation is blanks there.
        const auto searchCopy = [](int row) {
            return makeSearchText(plainVerse(row) + QStringLiteral(" The mercy and Mercy, a part"));
        };
        for (int n = 1; n <= fixtureRows; ++n) {
            for (const char *table : {"Q1", "Lumtex1"}) {
                QVERIFY(
                    db->exec(QStringLiteral("INSERT INTO %1 (sura, verse, Words) VALUES (?1,?2,?3)")
                                 .arg(QLatin1String(table)),
                             {1 + (n - 1) / 100, 1 + (n - 1) % 100, searchCopy(n)}));
            }
        }
        QVERIFY(db->exec(QStringLiteral("INSERT INTO Articles1 (Articles, Sura, Verse, Words) "
                                        "VALUES ('Mercy', 1, 1, ?1)"),
                         {searchCopy(1)}));
        QVERIFY(rows.commit());
    }

    QTemporaryDir dir;
    std::shared_ptr<Database> db = std::make_shared<Database>();
};

SearchCategories categoriesOf(const QStringList &names)
{
    SearchCategories c;
    c.titles = names.contains(QLatin1String("titles"));
    c.verses = names.contains(QLatin1String("verses"));
    c.subtitles = names.contains(QLatin1String("subtitles"));
    c.footnotes = names.contains(QLatin1String("footnotes"));
    c.pages = names.contains(QLatin1String("pages"));
    c.glossary = names.contains(QLatin1String("glossary"));
    c.index = names.contains(QLatin1String("index"));
    c.notes = names.contains(QLatin1String("notes"));
    c.topics = names.contains(QLatin1String("topics"));
    c.lumtex = c.verses && c.subtitles && c.footnotes;
    return c;
}

struct Search
{
    QString query;
    SearchCategories categories = SearchCategories::all();
    bool highlight = false;
    bool chronological = false;
    bool wholeWords = false;
    bool ignoreSpecial = false;
    // What the window's own emphasis of the page buttons reads, when it differs.
    QString typed = {};
};

// The outcome of a phrase search on the fixture, as the search dialog hands it over.
SearchOutcome searchFixture(Fixture &fixture, const Search &search)
{
    SearchOptions options;
    options.categories = search.categories;
    options.chronological = search.chronological;
    options.wholeWords = search.wholeWords;
    options.ignoreSpecial = search.ignoreSpecial;
    SearchOutcome outcome;
    outcome.route = SearchRoute::Apart;
    outcome.request = planSearch(cleanSearchQuery(search.query), options, {});
    outcome.results = std::make_shared<SearchResults>();
    outcome.results->initialize(fixture.db);
    outcome.results->run(outcome.request);
    SearchSnapshot snapshot;
    snapshot.query = search.typed.isEmpty() ? search.query : search.typed;
    snapshot.highlightMatches = search.highlight;
    snapshot.wholeWords = search.wholeWords;
    snapshot.ignoreSpecial = search.ignoreSpecial;
    snapshot.categories = search.categories;
    outcome.results->setSnapshot(snapshot);
    return outcome;
}

RichTextBox *pane(QWidget *window, const char *name)
{
    return child<RichTextBox>(window, name);
}

// The pane's paragraphs joined by "|".
QString lines(const RichTextBox *box)
{
    QStringList out;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        out << b.text();
    return out.join(QLatin1Char('|'));
}

// The verses a pane shows, by their tags at the start of a line.
QStringList versesShown(const RichTextBox *box)
{
    QStringList tags;
    static const QRegularExpression tag(QStringLiteral("^\\[\\d+:\\d+\\]"));
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        const QRegularExpressionMatch m = tag.match(b.text());
        if (m.hasMatch())
            tags << m.captured();
    }
    return tags;
}

QString header(int hits)
{
    const QString stars(45, QLatin1Char('*'));
    return stars + QStringLiteral("|Total No. of Matched Verses: %1|").arg(hits) + stars;
}

// The character format where a text first stands in the pane.
QTextCharFormat formatAt(const RichTextBox *box, const QString &text)
{
    const int at = int(box->document()->toPlainText().indexOf(text));
    if (at < 0)
        return {};
    QTextCursor cursor(box->document());
    cursor.setPosition(at + 1);
    return cursor.charFormat();
}

QStringList shownButtons(QWidget *window, const char *const *names, int count)
{
    QStringList shown;
    for (int n = 0; n < count; ++n) {
        if (!child<QWidget>(window, names[n])->isHidden())
            shown << QLatin1String(names[n]);
    }
    return shown;
}

const char *const lumtexButtons[] = {
    "Command13", "Command14", "Command15", "Command16", "Command17", "Command18", "Command19",
    "Command20", "Command21", "Command22", "Command23", "Command24", "Command25"};
const char *const verseButtons[] = {"Command46", "Command45", "Command44", "Command43", "Command42",
                                    "Command41", "Command40", "Command39", "Command38", "Command37",
                                    "Command36", "Command35", "Command34"};

QColor paletteColour(QWidget *widget, QPalette::ColorRole role)
{
    return widget->palette().color(role);
}

} // namespace

class ResultsWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensOnTheLastTabChosen_data();
    void opensOnTheLastTabChosen();
    void listsOrPages_data();
    void listsOrPages();
    void pageButtonsShowTheirBlock();
    void listedBlocksAreLaidOut();
    void emphasisInTheListedPanes_data();
    void emphasisInTheListedPanes();
    void emphasisOfEveryTermOfTheSearch();
    void emphasisOfPunctuatedTerms_data();
    void emphasisOfPunctuatedTerms();
    void pageButtonsWriteCapitals_data();
    void pageButtonsWriteCapitals();
    void captionsAndFailedCategories();
    void gridsShowTheirOwnColumnsAndStayUnchanged();
    void cascadeOffsetsFollowTheWindows_data();
    void cascadeOffsetsFollowTheWindows();
    void placement();
    void themeAtLoad();
    void keysAndCommands();
    void searchFromTheDialogOpensAFilledWindow();

private:
    VNSearch22 *open(const Search &search);

    AppFixture *m_app = nullptr;
    Fixture *m_fixture = nullptr;
    Velnora2 *m_window = nullptr;
};

void ResultsWindowTest::initTestCase()
{
    installSearchWindows();
    m_app = new AppFixture;
    QVERIFY(markFirstUseBuildDone(installationFolder()));
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
    m_fixture = new Fixture;
}

void ResultsWindowTest::cleanupTestCase()
{
    delete m_fixture;
    delete m_app;
}

void ResultsWindowTest::init()
{
    setCurrentMainWindow(m_window);
    m_window->showNormal();
    m_app->dialogs.clear();
    for (ReaderKey key :
         {ReaderKey::opHM0, ReaderKey::txtFSpaces, ReaderKey::numspaces, ReaderKey::checkSb1Line})
        saveReaderSetting(key, QString());
    saveReaderSetting(ReaderKey::frmHU, QStringLiteral("0"));
    withdrawDisplayValues();
}

void ResultsWindowTest::cleanup()
{
    qDeleteAll(openResultsWindows());
    QList<QPointer<VNSearch>> dialogs;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<VNSearch *>(w);
            dialog && dialog != existingSingleWindow<VNSearch>())
            dialogs.append(dialog);
    }
    qDeleteAll(dialogs);
    QCOMPARE(m_window->marginLeft(), 0);
}

VNSearch22 *ResultsWindowTest::open(const Search &search)
{
    return openResultsWindow(sharedSearchDialog(), searchFixture(*m_fixture, search));
}

void ResultsWindowTest::opensOnTheLastTabChosen_data()
{
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("pane");
    QTest::newRow("verses, subtitles and footnotes, with anything")
        << QStringList{"verses", "subtitles", "footnotes", "topics", "index"} << "cLumtex"
        << "Lumtex"
        << "Lumtexrtf";
    QTest::newRow("footnotes and topics") << QStringList{"footnotes", "topics"} << "cFN"
                                          << "Ar"
                                          << "rtfTopic";
    QTest::newRow("verses and subtitles") << QStringList{"verses", "subtitles"} << "cVerses"
                                          << "Qn"
                                          << "Qnrtf";
    QTest::newRow("glossary and index: no pane chosen")
        << QStringList{"glossary", "index"} << "cGI2"
        << ""
        << "Lumtexrtf";
}

void ResultsWindowTest::opensOnTheLastTabChosen()
{
    QFETCH(QStringList, categories);
    QFETCH(QString, tab);
    QFETCH(QString, key);
    QFETCH(QString, pane);
    VNSearch22 *window = open({QStringLiteral("onehit"), categoriesOf(categories)});
    QVERIFY(window->isVisible());
    auto *chosen = child<QPushButton>(window, tab.toUtf8().constData());
    QVERIFY(chosen->isChecked());
    QCOMPARE(window->iFrame(), key);
    QCOMPARE(window->paneOfKey()->objectName(), pane);

    // Only the tabs of the categories searched show; the chosen one's frame is in front.
    const QStringList all{"cTitle", "cLumtex", "cVerses", "cSub", "cFN",
                          "cApp",   "cYN",     "cTopic",  "cGI",  "cGI2"};
    QStringList shown;
    for (const QString &name : all) {
        if (child<QWidget>(window, name.toUtf8().constData())->isVisible())
            shown << name;
    }
    QCOMPARE(shown.size(), categories.size() + (categoriesOf(categories).lumtex ? 1 : 0));
    QVERIFY(window->frontFrame()->isVisible());
    const QPoint inFrame = window->frontFrame()->geometry().center();
    QWidget *seen = window->centralWidget()->childAt(inFrame);
    QVERIFY(seen == window->frontFrame() || window->frontFrame()->isAncestorOf(seen));

    // A click on another tab brings its frame to the front; a grid tab keeps the key.
    if (categories.contains(QLatin1String("topics"))) {
        QTest::mouseClick(child<QPushButton>(window, "cTopic"), Qt::LeftButton);
        QCOMPARE(window->frontFrame()->objectName(), QStringLiteral("ArFrame"));
        QCOMPARE(window->iFrame(), QStringLiteral("Ar"));
        QTest::mouseClick(chosen, Qt::LeftButton);
        QCOMPARE(window->frontFrame()->objectName(),
                 QLatin1String(tab == QLatin1String("cLumtex") ? "QFrame" : "FFrame"));
        QCOMPARE(window->iFrame(),
                 QLatin1String(tab == QLatin1String("cLumtex") ? "Lumtex" : "Ar"));
    }
}

void ResultsWindowTest::listsOrPages_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("hits");
    QTest::addColumn<bool>("paged");
    QTest::addColumn<int>("buttons");
    QTest::newRow("no hit") << "nohit" << 0 << true << 0;
    QTest::newRow("one hit") << "onehit" << 1 << false << 0;
    QTest::newRow("499 hits, listed") << "hits499" << 499 << false << 0;
    QTest::newRow("500 hits, one block") << "hits500" << 500 << true << 0;
    QTest::newRow("501 hits, two blocks") << "hits501" << 501 << true << 2;
    QTest::newRow("1 200 hits, three blocks") << "allhits" << 1200 << true << 3;
}

void ResultsWindowTest::listsOrPages()
{
    QFETCH(QString, query);
    QFETCH(int, hits);
    QFETCH(bool, paged);
    QFETCH(int, buttons);
    VNSearch22 *window = open({query, categoriesOf({"verses", "subtitles", "footnotes"})});
    const struct
    {
        const char *pane;
        const char *label;
        const char *note;
        const char *const *buttons;
    } panes[] = {{"Lumtexrtf", "Label1", "Label3", lumtexButtons},
                 {"Qnrtf", "Label6", "Label4", verseButtons}};
    for (const auto &p : panes) {
        const RichTextBox *box = pane(window, p.pane);
        QVERIFY2(lines(box).startsWith(header(hits)), p.pane);
        QCOMPARE(versesShown(box).size(), std::min(hits, 500));
        QCOMPARE(child<QLabel>(window, p.label)->isHidden(), !paged);
        QCOMPARE(child<QLabel>(window, p.note)->isHidden(), !paged);
        const QStringList expected = QStringList(p.buttons, p.buttons + 13).mid(0, buttons);
        QCOMPARE(shownButtons(window, p.buttons, 13), expected);
    }
    QCOMPARE(child<DataGrid>(window, "QDGrid")->caption(),
             QStringLiteral("Lumtex: %1 Records").arg(hits));
    QCOMPARE(child<DataGrid>(window, "DataGrid1")->caption(),
             QStringLiteral("Quran: %1 Records").arg(hits));
}

void ResultsWindowTest::pageButtonsShowTheirBlock()
{
    VNSearch22 *window = open({QStringLiteral("allhits"), categoriesOf({"verses"})});
    RichTextBox *verses = pane(window, "Qnrtf");
    QCOMPARE(versesShown(verses).first(), tagOf(1));
    QCOMPARE(versesShown(verses).last(), tagOf(500));

    QTest::mouseClick(child<QPushButton>(window, "Command44"), Qt::LeftButton);
    QVERIFY(lines(verses).startsWith(header(1200)));
    QCOMPARE(versesShown(verses).size(), 200);
    QCOMPARE(versesShown(verses).first(), tagOf(1001));
    QCOMPARE(versesShown(verses).last(), tagOf(1200));
    // No layout: the blocks keep their empty lines.
    QVERIFY(lines(verses).contains(QStringLiteral("Subtitle one||subtitle two")));
    QVERIFY(window->dataControl(SearchText::Verses)->recordset()->isEof());

    QTest::mouseClick(child<QPushButton>(window, "Command45"), Qt::LeftButton);
    QCOMPARE(versesShown(verses).first(), tagOf(501));
    QCOMPARE(versesShown(verses).last(), tagOf(1000));
    QCOMPARE(window->dataControl(SearchText::Verses)->recordset()->absolutePosition(), 1001);

    window->Command46_Click();
    QCOMPARE(versesShown(verses).size(), 500);
    QCOMPARE(versesShown(verses).first(), tagOf(1));
}

void ResultsWindowTest::listedBlocksAreLaidOut()
{
    saveReaderSetting(ReaderKey::txtFSpaces, QStringLiteral("2"));
    saveReaderSetting(ReaderKey::numspaces, QStringLiteral("2"));
    saveReaderSetting(ReaderKey::checkSb1Line, QStringLiteral("1"));
    VNSearch22 *window = open({QStringLiteral("onehit"), SearchCategories::all()});
    const QString verse = tagOf(1) + QStringLiteral(" The mercy and Mercy, a part of par and "
                                                    "fs21, don't.|||*Note on 1.||");
    QCOMPARE(lines(pane(window, "Lumtexrtf")),
             header(1) + QStringLiteral("|Subtitle one subtitle two|") + verse);
    QCOMPARE(lines(pane(window, "Qnrtf")),
             header(1) + QStringLiteral("|Subtitle one|subtitle two|") + verse);
    QCOMPARE(lines(pane(window, "rtfTopic")),
             header(1) + QStringLiteral("|Subtitle one|subtitle two|") + verse);
    // The header stands out; the verse keeps its own format.
    QVERIFY(formatAt(pane(window, "Qnrtf"), QStringLiteral("Total")).fontWeight() > QFont::Normal);
    QCOMPARE(formatAt(pane(window, "Qnrtf"), QStringLiteral("The mercy")).fontWeight(),
             int(QFont::Normal));
    QVERIFY(window->dataControl(SearchText::Lumtex)->recordset()->isEof());

    // A topic search that finds nothing still says so.
    VNSearch22 *none = open({QStringLiteral("nohit"), categoriesOf({"topics"})});
    QCOMPARE(lines(pane(none, "rtfTopic")), header(0) + QLatin1Char('|'));
}

void ResultsWindowTest::emphasisInTheListedPanes_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("capitals");
    QTest::addColumn<QString>("verse"); // the verse line after the emphasis
    QTest::addColumn<QString>("bold");  // a text that is bold then
    const QString tag = tagOf(1);
    QTest::newRow("every letter case") << "mercy"
                                       << "1"
                                       << tag + " The MERCY and MERCY, a part "
                                                "of par and fs21, don't."
                                       << "MERCY";
    QTest::newRow("par is no paragraph mark")
        << "par"
        << "1" << tag + " The mercy and Mercy, a PARt of PAR and fs21, don't."
        << "PAR";
    QTest::newRow("fs21 is no size") << "fs21"
                                     << "1"
                                     << tag + " The mercy and Mercy, a part of par and FS21, "
                                              "don't."
                                     << "FS21";
    QTest::newRow("apostrophe") << "don't"
                                << "1"
                                << tag + " The mercy and Mercy, a part of par and fs21, DON'T."
                                << "DON'T";
    // "God" as a word is left to the text; inside a word it stays, so that no stray
    // letter of the pane is emphasised.
    QTest::newRow("God as a word")
        << "God mercy"
        << "1" << tag + " The MERCY and MERCY, a part of par and fs21, don't."
        << "MERCY";
    QTest::newRow("God inside a word")
        << "gods"
        << "1" << tag + " The mercy and Mercy, a part of par and fs21, don't."
        << "";
    QTest::newRow("unreadable setting counts as on")
        << "mercy"
        << "" << tag + " The MERCY and MERCY, a part of par and fs21, don't."
        << "MERCY";
    QTest::newRow("off") << "mercy"
                         << "0" << tag + " The mercy and Mercy, a part of par and fs21, don't."
                         << "";
}

void ResultsWindowTest::emphasisInTheListedPanes()
{
    QFETCH(QString, query);
    QFETCH(QString, capitals);
    QFETCH(QString, verse);
    QFETCH(QString, bold);
    saveReaderSetting(ReaderKey::opHM0, capitals);
    // The panes list the verse that holds "onehit"; the emphasis is that of the query.
    SearchOutcome outcome =
        searchFixture(*m_fixture, {QStringLiteral("onehit"), SearchCategories::all(), true});
    outcome.request.query = query + QLatin1Char(' ');
    VNSearch22 *window = openResultsWindow(sharedSearchDialog(), outcome);
    for (const char *name : {"Lumtexrtf", "Qnrtf", "rtfTopic"}) {
        const RichTextBox *box = pane(window, name);
        const QStringList shown = lines(box).split(QLatin1Char('|'));
        QCOMPARE(shown.value(3), QStringLiteral("Subtitle one"));
        QVERIFY2(shown.contains(verse), qPrintable(lines(box)));
        QCOMPARE(shown.size(), 7);
        if (!bold.isEmpty())
            QVERIFY(formatAt(box, bold).fontWeight() > QFont::Normal);
        // The header is never taken for a verse.
        QCOMPARE(shown.value(1), QStringLiteral("Total No. of Matched Verses: 1"));
    }
}

void ResultsWindowTest::emphasisOfEveryTermOfTheSearch()
{
    // Capitals off, the colour on: every term of the search's list is highlighted, its
    // letters as they were, the header too where it holds one.
    saveReaderSetting(ReaderKey::opHM0, QStringLiteral("0"));
    saveReaderSetting(ReaderKey::frmHU, QStringLiteral("1"));
    SearchOutcome outcome =
        searchFixture(*m_fixture, {QStringLiteral("onehit"), categoriesOf({"verses"}), true});
    outcome.request.way = SearchWay::Operator;
    QString list = QStringLiteral("+Mercy +fs21 /don't ");
    outcome.request.terms = splitSearchTerms(list, searchTermSlots, false);
    VNSearch22 *window = openResultsWindow(sharedSearchDialog(), outcome);
    const RichTextBox *verses = pane(window, "Qnrtf");
    QVERIFY(lines(verses).contains(
        QStringLiteral("The mercy and Mercy, a part of par and fs21, don't.")));
    for (const QString &term : {QStringLiteral("mercy and"), QStringLiteral("Mercy,"),
                                QStringLiteral("fs21"), QStringLiteral("don't")}) {
        QVERIFY2(formatAt(verses, term).background().style() != Qt::NoBrush, qPrintable(term));
        QCOMPARE(formatAt(verses, term).fontWeight(), int(QFont::Normal));
    }
    QCOMPARE(formatAt(verses, QStringLiteral("part")).background().style(), Qt::NoBrush);
}

void ResultsWindowTest::emphasisOfPunctuatedTerms_data()
{
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("hits");
    QTest::newRow("whole words as the verse spells them") << true << "+onehit +Mercy, a part" << 1;
    QTest::newRow("whole words without the comma") << true << "+onehit +mercy a part" << 1;
    QTest::newRow("ignore special characters") << false << "+onehit +Mercy, a part" << 1;
    QTest::newRow("ignore special characters, without the comma")
        << false << "+onehit +mercy a part" << 1;
    QTest::newRow("paged") << true << "+allhits +mercy a part" << fixtureRows;
}

void ResultsWindowTest::emphasisOfPunctuatedTerms()
{
    // The search tests its copy without punctuation; the panes show the verse as stored,
    // comma and all, and emphasise what the search found there.
    QFETCH(bool, wholeWords);
    QFETCH(QString, query);
    QFETCH(int, hits);
    saveReaderSetting(ReaderKey::opHM0, QStringLiteral("1"));
    Search search{query, categoriesOf({"verses", "subtitles", "footnotes", "topics"}), true};
    search.wholeWords = wholeWords;
    search.ignoreSpecial = !wholeWords;
    VNSearch22 *window = open(search);
    const QString shown =
        tagOf(1) + QStringLiteral(" The mercy and MERCY, A PART of par and fs21, don't.");
    for (const char *name : {"Lumtexrtf", "Qnrtf", "rtfTopic"}) {
        const RichTextBox *box = pane(window, name);
        const bool listed = hits < 500 || QLatin1String(name) == QLatin1String("rtfTopic");
        QCOMPARE(versesShown(box).size(), listed ? std::min(hits, 1) : 500);
        QVERIFY2(lines(box).split(QLatin1Char('|')).contains(shown),
                 qPrintable(QLatin1String(name) + QLatin1Char(' ') + lines(box).left(400)));
        // Listed panes write the words bold too, paged ones in capitals only.
        QCOMPARE(formatAt(box, QStringLiteral("MERCY, A PART")).fontWeight() > QFont::Normal,
                 listed);
    }
}

void ResultsWindowTest::pageButtonsWriteCapitals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<QString>("verse");
    const QString tag = tagOf(2);
    QTest::newRow("the query in its letter case")
        << "mercy" << true << tag + " The MERCY and Mercy, a part of par and fs21, don't.";
    QTest::newRow("every term") << "+mercy +par" << true
                                << tag + " The MERCY and Mercy, a PARt of PAR and fs21, don't.";
    QTest::newRow("apostrophe") << "don't" << true
                                << tag + " The mercy and Mercy, a part of par and fs21, DON'T.";
    QTest::newRow("no highlight") << "mercy" << false
                                  << tag + " The mercy and Mercy, a part of par and fs21, don't.";
}

void ResultsWindowTest::pageButtonsWriteCapitals()
{
    QFETCH(QString, typed);
    QFETCH(bool, highlight);
    QFETCH(QString, verse);
    saveReaderSetting(ReaderKey::opHM0, QStringLiteral("1"));
    Search search{QStringLiteral("allhits"), categoriesOf({"verses"}), highlight};
    search.typed = typed;
    SearchOutcome outcome = searchFixture(*m_fixture, search);
    VNSearch22 *window = new VNSearch22;
    window->getQSearch(typed);
    window->setResults(outcome.results);
    window->fill(outcome.request);
    const RichTextBox *verses = pane(window, "Qnrtf");
    const QStringList shown = lines(verses).split(QLatin1Char('|'));
    QVERIFY2(shown.contains(verse), qPrintable(shown.mid(0, 12).join(QLatin1Char('|'))));
    // Capitals only: no bold, and every paragraph the blocks have without them.
    QCOMPARE(formatAt(verses, QStringLiteral("The ")).fontWeight(), int(QFont::Normal));
    QCOMPARE(versesShown(verses).size(), 500);
    search.highlight = false;
    SearchOutcome plain = searchFixture(*m_fixture, search);
    VNSearch22 unemphasised;
    unemphasised.setResults(plain.results);
    unemphasised.fill(plain.request);
    QCOMPARE(shown.size(), lines(pane(&unemphasised, "Qnrtf")).split(QLatin1Char('|')).size());
    delete window;
}

void ResultsWindowTest::captionsAndFailedCategories()
{
    Fixture broken;
    VNSearch22 *window =
        openResultsWindow(sharedSearchDialog(), searchFixture(broken, {QStringLiteral("allhits")}));
    const QList<std::pair<const char *, QString>> captions{
        {"DataGrid1", "Quran: 1200 Records"},
        {"QDGrid", "Lumtex: 1200 Records"},
        {"HDGrid", "Subtitles: 3 Records"},
        {"FDGrid", "Footnotes: 3 Records"},
        {"ArDGrid", "Created Topics: 1 Records"},
        {"ApDGrid", "Proclamation, Introduction, Appendices etc.:: 1 Records"},
        {"GIDgrid", "Glossary: 1 Records"},
        {"GIDGrid2", "Index: 2 Records"},
        {"GIDGrid3", "Titles: 0 Records"},
        {"YNDGrid", "My Notes (basic search): 1 (Verses)"},
        {"YNDGrid1", "My Notes: 1 (Other)"},
    };
    for (const auto &[grid, caption] : captions)
        QCOMPARE(child<DataGrid>(window, grid)->caption(), caption);
    QCOMPARE(child<DataGrid>(window, "GIDGrid2")->rowCount(), 2);
    // Each caption shown reads whole: its text lies clear of the buttons over the caption
    // line.
    using Tab = VNSearch22::Tab;
    for (const Tab tab : {Tab::Titles, Tab::Subtitles, Tab::Footnotes, Tab::Pages, Tab::Notes,
                          Tab::Topics, Tab::Glossary, Tab::Index})
        window->chooseTab(tab);
    for (const auto &[name, caption] : captions) {
        const DataGrid *grid = child<DataGrid>(window, name);
        if (!grid->isVisibleTo(window))
            continue;
        const auto *label = grid->findChild<QLabel *>(QStringLiteral("caption"));
        QWidget *frame = grid->parentWidget();
        const int width = label->fontMetrics().horizontalAdvance(caption);
        const QRect room = label->contentsRect();
        QVERIFY2(width <= room.width(), name);
        const QRect text(label->mapTo(frame, QPoint(room.center().x() - width / 2, 0)),
                         QSize(width, label->height()));
        for (const QPushButton *button : frame->findChildren<QPushButton *>())
            QVERIFY2(
                !button->geometry().intersects(text),
                qPrintable(
                    QStringLiteral("%1 under %2").arg(QLatin1String(name), button->objectName())));
    }

    // A category whose query the database refuses says so; the others show their hits.
    QVERIFY(broken.db->exec(QStringLiteral("DROP TABLE Headers")));
    QVERIFY(broken.db->exec(QStringLiteral("DROP TABLE LumtexSch")));
    VNSearch22 *failed =
        openResultsWindow(sharedSearchDialog(), searchFixture(broken, {QStringLiteral("allhits")}));
    QCOMPARE(child<DataGrid>(failed, "HDGrid")->caption(),
             QStringLiteral("Subtitles: the search failed"));
    QCOMPARE(child<DataGrid>(failed, "HDGrid")->rowCount(), 0);
    QCOMPARE(child<DataGrid>(failed, "FDGrid")->caption(), QStringLiteral("Footnotes: 3 Records"));
    const QString said = pane(failed, "Lumtexrtf")->text();
    QVERIFY2(said.startsWith(QStringLiteral("The search could not be completed: ")),
             qPrintable(said));
    QVERIFY(child<QLabel>(failed, "Label1")->isHidden());
    QVERIFY(lines(pane(failed, "Qnrtf")).startsWith(header(1200)));
}

void ResultsWindowTest::gridsShowTheirOwnColumnsAndStayUnchanged()
{
    Search search{QStringLiteral("allhits"), categoriesOf({"subtitles", "notes"})};
    search.chronological = true;
    VNSearch22 *window = open(search);
    window->chooseTab(VNSearch22::Tab::Subtitles);
    DataGrid *grid = child<DataGrid>(window, "HDGrid");
    QCOMPARE(grid->rowCount(), 3);
    // Revealed in the reverse order; the ID is the subtitle's own, not the sura's.
    QCOMPARE(grid->cellText(0, 0), QStringLiteral("503"));
    QCOMPARE(grid->cellText(0, 1), QStringLiteral("3"));
    QCOMPARE(grid->cellText(2, 0), QStringLiteral("501"));
    const DataGrid *notes = child<DataGrid>(window, "YNDGrid");
    QCOMPARE(notes->cellText(0, 0), QStringLiteral("7"));
    // The verse beside a note reads as its text on one line, not as RTF code.
    const QString verse = notes->cellText(0, 3);
    QVERIFY2(verse.contains(QStringLiteral("subtitle two [1:7] The mercy and Mercy")) &&
                 !verse.contains(QStringLiteral("\\rtf")) && !verse.contains(u'\n'),
             qPrintable(verse));

    // Typing into a cell changes nothing, neither on the screen nor in the database.
    const QModelIndex cell = grid->model()->index(0, 3);
    grid->setCurrentIndex(cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QTest::keyClicks(grid->viewport(), QStringLiteral("changed"));
    QTest::keyClick(grid->viewport(), Qt::Key_Return);
    QCOMPARE(grid->cellText(0, 3), QStringLiteral("A subtitle of allhits"));
    QCOMPARE(
        m_fixture->db->scalar(QStringLiteral("SELECT header FROM Headers WHERE ID=503")).toString(),
        QStringLiteral("A subtitle of allhits"));
}

void ResultsWindowTest::cascadeOffsetsFollowTheWindows_data()
{
    QTest::addColumn<bool>("firstClosesFirst");
    QTest::newRow("in the order opened") << true;
    QTest::newRow("in the other order") << false;
}

void ResultsWindowTest::cascadeOffsetsFollowTheWindows()
{
    QFETCH(bool, firstClosesFirst);
    QPointer<VNSearch22> first = open({QStringLiteral("onehit")});
    QCOMPARE(m_window->marginLeft(), 300);
    QPointer<VNSearch22> second = open({QStringLiteral("onehit")});
    QCOMPARE(m_window->marginLeft(), 600);
    QCOMPARE(m_window->marginTop(), 600);

    // Esc closes the window it is pressed in, and only that one.
    VNSearch22 *closing = firstClosesFirst ? first : second;
    closing->activateWindow();
    QTest::keyClick(pane(closing, "Lumtexrtf"), Qt::Key_Escape);
    QVERIFY(!closing->isVisible());
    QVERIFY((firstClosesFirst ? second : first)->isVisible());
    QCOMPARE(m_window->marginLeft(), 300);

    // The window lowers the offsets of the main window that raised them, even when
    // another one is current by then.
    auto *other = new Velnora2;
    QVERIFY(other->startUp());
    setCurrentMainWindow(other);
    (firstClosesFirst ? second : first)->close();
    QApplication::processEvents();
    QCOMPARE(m_window->marginLeft(), 0);
    QCOMPARE(m_window->marginTop(), 0);
    QCOMPARE(other->marginLeft(), 0);
    delete other;
    setCurrentMainWindow(m_window);

    // A window never shown leaves the offsets alone.
    auto *unshown = new VNSearch22;
    delete unshown;
    QCOMPARE(m_window->marginLeft(), 0);
}

void ResultsWindowTest::placement()
{
    m_window->showNormal();
    m_window->move(80, 60);
    QApplication::processEvents();
    VNSearch22 *window = open({QStringLiteral("onehit")});
    QCOMPARE(window->frameGeometry().topLeft(), m_window->frameGeometry().topLeft());
    QVERIFY(window->windowTitle() == QStringLiteral("Quran Search Results - onehit"));
    QCOMPARE(ownerAsTold(window), m_window->windowHandle());

    // With the main window maximised: its offsets plus half the shared dialog's place.
    m_window->showMaximized();
    QApplication::processEvents();
    VNSearch22 *second = open({QStringLiteral("onehit")});
    const QPoint shared = sharedSearchDialog()->pos();
    const int offset = 300 / 15; // the first window's 300 twips at 96 dpi
    QCOMPARE(second->pos(), QPoint(offset + shared.x() / 2, offset + shared.y() / 2));
    m_window->showNormal();
}

void ResultsWindowTest::themeAtLoad()
{
    // The colours as the display settings applied them.
    DisplayValues applied = displayValues();
    applied.background = QStringLiteral("255");
    applied.buttons = QStringLiteral("65280");
    publishDisplayValues(applied);
    VNSearch22 *window = open({QStringLiteral("onehit")});
    for (const char *frame : {"QFrame", "QnFrame", "GI3Frame", "PFrame", "frameAdv", "Frame1"})
        QCOMPARE(paletteColour(child<QWidget>(window, frame), QPalette::Window), QColor(Qt::red));
    QCOMPARE(paletteColour(window, QPalette::Window), QColor(Qt::red));
    for (const char *tab : {"cTitle", "cLumtex", "cGI2"})
        QCOMPARE(paletteColour(child<QWidget>(window, tab), QPalette::Button), QColor(Qt::green));
    // The other buttons keep their design colours.
    for (const char *button : {"Command13", "Command28", "pae1"})
        QCOMPARE(paletteColour(child<QWidget>(window, button), QPalette::Button),
                 QColor(Qt::white));

    // Changed later, the colours reach the next window only; unset, the design colours.
    applied.background = QStringLiteral("-1");
    applied.buttons = QString();
    publishDisplayValues(applied);
    VNSearch22 *next = open({QStringLiteral("onehit")});
    QCOMPARE(paletteColour(window, QPalette::Window), QColor(Qt::red));
    QCOMPARE(paletteColour(child<QWidget>(next, "QFrame"), QPalette::Window),
             QColor(0xE0, 0xE0, 0xE0));
    QVERIFY(paletteColour(child<QWidget>(next, "cTitle"), QPalette::Button) != QColor(Qt::green));
}

void ResultsWindowTest::keysAndCommands()
{
    VNSearch22 *window = open({QStringLiteral("onehit")});

    // "F6=Jump to Verse" and the key F6 show the jump dialog over the main window.
    frmJLoc *jump = singleWindow<frmJLoc>();
    jump->hide();
    QTest::mouseClick(child<QPushButton>(window, "Command28"), Qt::LeftButton);
    QVERIFY(jump->isVisible());
    jump->hide();
    child<QAction>(window, "mnuGTV")->trigger();
    QVERIFY(jump->isVisible());
    QCOMPARE(child<QAction>(window, "mnuGTV")->shortcut(), QKeySequence(Qt::Key_F6));
    jump->hide();

    // F10 runs the pane menu's "Copy Entire Text".
    QAction *copyAll = child<QAction>(window, "mnuCET");
    QVERIFY(window->paneMenu()->actions().contains(copyAll));
    QSignalSpy copied(copyAll, &QAction::triggered);
    QTest::keyClick(pane(window, "Lumtexrtf"), Qt::Key_F10);
    QCOMPARE(copied.count(), 1);

    // "More Search" opens a new search dialog.
    const auto shownDialogs = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::count_if(windows.cbegin(), windows.cend(), [](QWidget *w) {
            return qobject_cast<VNSearch *>(w) && w->isVisible();
        });
    };
    const auto before = shownDialogs();
    child<QAction>(window, "MS")->trigger();
    const auto after = shownDialogs();
    QCOMPARE(after, before + 1);
    QVERIFY(window->isVisible());
    QVERIFY(m_app->dialogs.calls.isEmpty());
}

void ResultsWindowTest::searchFromTheDialogOpensAFilledWindow()
{
    const QString verse = QStringLiteral("[5:3] The zebrafinch sang of making.");
    {
        Database db;
        QVERIFY(db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                        databasePassword()));
        QVERIFY(db.exec(QStringLiteral("update Q set Words=?1 where sura=5 and verse=3"), {verse}));
        QVERIFY(db.exec(QStringLiteral("update LumtexSch set Words=?1 where sura=5 and verse=3"),
                        {verse}));
        QVERIFY(db.exec(QStringLiteral("update Lumtex set Words=?1 where sura=5 and verse=3"),
                        {QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New "
                                        "Roman;}}\\fs21 ") +
                         verse + QStringLiteral("\\par}")}));
    }
    saveReaderSetting(ReaderKey::opHM0, QStringLiteral("1"));
    VNSearch *dialog = openSearchDialog(m_window);
    child<QComboBox>(dialog, "txtSearch")->setEditText(QStringLiteral("zebrafinch"));
    for (const char *name : {"checkTitle", "checkQn", "checkSb", "checkFn", "checkApp", "checkGI",
                             "checkGI2", "checkYN", "checkTopics", "Check5", "checkSeperate"})
        child<QAbstractButton>(dialog, name)->setChecked(true);
    QTest::mouseClick(child<QPushButton>(dialog, "cmdSearch"), Qt::LeftButton);

    QCOMPARE(openResultsWindows().size(), 1);
    VNSearch22 *window = openResultsWindows().first();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Quran Search Results - zebrafinch"));
    QVERIFY(child<QPushButton>(window, "cLumtex")->isChecked());
    const RichTextBox *shown = pane(window, "Lumtexrtf");
    QVERIFY2(lines(shown).startsWith(header(1)), qPrintable(lines(shown)));
    QVERIFY(lines(shown).contains(QStringLiteral("[5:3] The ZEBRAFINCH sang of making.")));
    QVERIFY(formatAt(shown, QStringLiteral("ZEBRAFINCH")).fontWeight() > QFont::Normal);
    QCOMPARE(child<DataGrid>(window, "HDGrid")->caption(), QStringLiteral("Subtitles: 0 Records"));
    QCOMPARE(m_window->marginLeft(), 300);
    QVERIFY(m_app->dialogs.calls.isEmpty());

    // Into the main window: no results window stays, the offsets are as they were.
    VNSearch *intoMain = openSearchDialog(m_window);
    child<QComboBox>(intoMain, "txtSearch")->setEditText(QStringLiteral("zebrafinch"));
    child<QAbstractButton>(intoMain, "checkSeperate")->setChecked(false);
    QTest::mouseClick(child<QPushButton>(intoMain, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(openResultsWindows().size(), 1);
    QCOMPARE(m_window->marginLeft(), 300);
}

QTEST_MAIN(ResultsWindowTest)
#include "tst_resultswindow.moc"
