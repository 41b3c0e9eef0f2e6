#include "AppFixture.h"
#include "ArticleEditorHooks.h"
#include "DataControl.h"
#include "DataGrid.h"
#include "FakeClipboard.h"
#include "GridClicks.h"
#include "HtmlToText.h"
#include "ModHighlight.h"
#include "NamedControl.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "ScopedHooks.h"
#include "SearchWindows.h"
#include "SettingsStore.h"
#include "StudyHooks.h"
#include "StudyWindows.h"
#include "TestFolders.h"
#include "TestTools.h"
#include "VNArEditor.h"
#include "VNArEditorFiles.h"
#include "VNSearch22.h"
#include "VNYNotes.h"
#include "Velnora2.h"
#include "Velnora2Navigator.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace velnora;
using namespace velnora::test;

namespace {

// The word the fixture puts into one verse, a subtitle, a footnote, a verse note, the
// general notes, three glossary entries and four pages; the demo text holds it nowhere else.
const QString rareWord = QStringLiteral("zebrafinch");

const QString verseBlock =
    QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New "
                   "Roman;}}\\viewkind4\\uc1\\pard\\f0\\fs21 [5:3] The zebrafinch sang \\'af of "
                   "god's making.\\par}");
const QString glossaryRtf =
    QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs20 Finch: a "
                   "\\b zebrafinch\\b0  in bold\\par}");
const QString generalNotes = QStringLiteral("My Zebrafinch, as I wrote it: (really)!");

// The pages the pages grid lists, by title, with their page files.
struct PageRow
{
    int id;
    QString title;
    QString file;
};
const QList<PageRow> pageRows{
    {7, QStringLiteral("Why Were We Created?"), QStringLiteral("Appendices/Appendix 07.htm")},
    {21, QStringLiteral("Satan, the Fallen Angel"), QStringLiteral("Appendices/Appendix 21.htm")},
    {39, QStringLiteral("Introduction"), QStringLiteral("Introduction.htm")},
    {43, QStringLiteral("Front Matter Pg 3"), QStringLiteral("File3")},
};

// What the article editor's seams received, in order, from a fake editor.
struct FakeEditor
{
    QStringList calls;
    QWidget *owner = nullptr;
    bool mayReplace = true;

    FakeEditor()
    {
        ArticleEditorHooks &editor = *m_editor;
        editor.pasteIntoEditor = [this](QWidget *caller, const QStringList &contents) {
            calls.append(QStringLiteral("show:") + (caller ? caller->objectName() : QString()));
            owner = currentMainWindow();
            calls.append(QStringLiteral("insert:\r\n"));
            for (const QString &content : contents)
                calls.append(QStringLiteral("insert:") + content);
        };
        editor.insertIntoEditor = [this](QWidget *, const QStringList &contents) {
            for (const QString &content : contents)
                calls.append(QStringLiteral("insert:") + content);
            return true;
        };
        editor.replaceEditorText = [this](const QString &text) {
            calls.append(QStringLiteral("replace:") + text);
        };
        editor.loadEditorFile = [this](const QString &path) {
            calls.append(QStringLiteral("load:") + path);
            return true;
        };
        editor.mayReplaceArticle = [this] {
            calls.append(QStringLiteral("ask"));
            return mayReplace;
        };
        m_study->openArticleEditor = [this](QWidget *o) -> QWidget * {
            calls.append(QStringLiteral("show:"));
            owner = o;
            return nullptr;
        };
    }

private:
    ScopedHooks<ArticleEditorHooks> m_editor;
    ScopedHooks<StudyHooks> m_study;
};

QString pageText(const QString &file)
{
    QFile page(installationPath(QStringLiteral("Files/English/") + file));
    return page.open(QIODevice::ReadOnly) ? htmlToText(page.readAll()) : QString();
}

} // namespace

class ResultsCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menuInOrder();
    void commandsActOnThePaneShownLast_data();
    void commandsActOnThePaneShownLast();
    void copySelectedText();
    void selectAllAndRemoveHighlights();
    void goToSelectedVerse_data();
    void goToSelectedVerse();
    void footnotesOfTheSelectedVerse_data();
    void footnotesOfTheSelectedVerse();
    void searchSelectedOpensANewWindow();
    void dictionaryAddress_data();
    void dictionaryAddress();
    void jumpToVerse();
    void pastePane_data();
    void pastePane();
    void pasteRows_data();
    void pasteRows();
    void pastesIntoTheRealEditor();
    void openSelectedCopiesThePage_data();
    void openSelectedCopiesThePage();
    void openSelectedAsksForAChangedArticle_data();
    void openSelectedAsksForAChangedArticle();
    void openSelectedWithoutARow();
    void openSelectedNeverSavesOverAFile_data();
    void openSelectedNeverSavesOverAFile();

private:
    VNSearch22 *search(const QString &query);
    RichTextBox *pane(const char *name) const { return child<RichTextBox>(m_results, name); }
    void trigger(const char *entry) const { child<QAction>(m_results, entry)->trigger(); }
    void selectIn(RichTextBox *box, const QString &text) const;
    void pickPage(const QString &title) const;

    std::unique_ptr<AppFixture> m_app;
    std::unique_ptr<FakeClipboard> m_clipboard;
    Velnora2 *m_window = nullptr;
    VNSearch22 *m_results = nullptr;
};

void ResultsCommandsTest::initTestCase()
{
    installSearchWindows();
    installStudyWindows();
    m_app = std::make_unique<AppFixture>();
    QVERIFY(markFirstUseBuildDone(installationFolder()));

    const QString verse = QStringLiteral("[5:3] The zebrafinch sang of god's making.");
    QVERIFY(
        execLanguage(QStringLiteral("update Q set Words=?1 where sura=5 and verse=3"), {verse}));
    QVERIFY(execLanguage(QStringLiteral("update LumtexSch set Words=?1 where sura=5 and verse=3"),
                         {verse}));
    QVERIFY(execLanguage(QStringLiteral("update Lumtex set Words=?1 where sura=5 and verse=3"),
                         {verseBlock}));
    QVERIFY(execLanguage(QStringLiteral("update Lumtex set YourNotes='A zebrafinch note' where "
                                        "sura=2 and verse=3")));
    QVERIFY(execLanguage(QStringLiteral("update Headers set header='A zebrafinch subtitle' where "
                                        "ID=(select min(ID) from Headers where sura=7)")));
    QVERIFY(execLanguage(QStringLiteral("update Footers set footer='*9:1 The zebrafinch again.' "
                                        "where ID=(select min(ID) from Footers where sura=9)")));
    QVERIFY(execLanguage(QStringLiteral("update Articles set Words=?1 where "
                                        "Articles='GeneralNotes'"),
                         {generalNotes}));
    QVERIFY(execLanguage(QStringLiteral("update Articles1 set Words=' my zebrafinch as i wrote "
                                        "it really ' where Articles='GeneralNotes'")));
    QVERIFY(execLanguage(QStringLiteral("update GlosIndex set Content='Zebrafinch one' where "
                                        "Title='Glossary' and Number=1")));
    QVERIFY(execLanguage(QStringLiteral("update GlosIndex set Content=?1 where Title='Glossary' "
                                        "and Number=2"),
                         {glossaryRtf}));
    QVERIFY(execLanguage(QStringLiteral("update GlosIndex set Content='zebrafinch three' where "
                                        "Title='Glossary' and Number=3")));
    for (const PageRow &row : pageRows)
        QVERIFY(execLanguage(QStringLiteral("update Appendices set Words='a zebrafinch page' "
                                            "where ID=?1"),
                             {row.id}));
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
}

void ResultsCommandsTest::cleanupTestCase()
{
    m_app.reset();
}

void ResultsCommandsTest::init()
{
    setCurrentMainWindow(m_window);
    m_window->showNormal();
    m_app->dialogs.clear();
    m_app->dialogs.answers.clear();
    m_app->urls.opened.clear();
    m_clipboard = std::make_unique<FakeClipboard>();
    m_results = search(rareWord);
    QVERIFY(m_results);
}

void ResultsCommandsTest::cleanup()
{
    QList<QPointer<VNSearch22>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *results = qobject_cast<VNSearch22 *>(w))
            windows.append(results);
    }
    qDeleteAll(windows);
    if (VNArEditor *editor = existingSingleWindow<VNArEditor>())
        editor->setChanged(false);
    unloadSingleWindow<VNArEditor>();
    unloadSingleWindow<VNYNotes>();
    m_results = nullptr;
    m_clipboard.reset();
}

// A new results window of a search of every category, as "Search Selected" makes it.
VNSearch22 *ResultsCommandsTest::search(const QString &query)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    searchSelectedText(query);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *results = qobject_cast<VNSearch22 *>(w); results && !before.contains(w))
            return results;
    }
    return nullptr;
}

void ResultsCommandsTest::selectIn(RichTextBox *box, const QString &text) const
{
    const int at = int(box->text().indexOf(text));
    QVERIFY2(at >= 0, qPrintable(text));
    box->select(at, int(text.size()));
}

void ResultsCommandsTest::pickPage(const QString &title) const
{
    auto *grid = child<DataGrid>(m_results, "ApDGrid");
    const int row = gridRow(grid, title, 1);
    QVERIFY2(row >= 0, qPrintable(title));
    QVERIFY(clickGridRow(grid, row));
}

void ResultsCommandsTest::menuInOrder()
{
    QStringList entries;
    for (const QAction *action : m_results->paneMenu()->actions())
        entries.append(action->isSeparator()
                           ? QStringLiteral("-")
                           : action->objectName() + QLatin1Char('=') + action->text());
    QCOMPARE(
        entries,
        (QStringList{"mnuSAT=&Select All Text", "-", "mnuCST=Copy &Selected Text",
                     "mnuCET=Copy &Entire Text", "-", "mnuRH=&Remove Color Highlightings", "-",
                     "mnuGTTV=&Go to Verse selected by the Cursor", "mnuJumptoVerse=&Jump to Verse",
                     "-", "mnuFVC=&Footnotes for Verse selected by the Cursor", "-",
                     "mnuSSW=&Search Selected Word/Phrase",
                     "mnuDict=Get &Dictionary Meaning from Merriam-Webster"}));
}

void ResultsCommandsTest::commandsActOnThePaneShownLast_data()
{
    QTest::addColumn<QList<int>>("tabs");
    QTest::addColumn<QString>("copied");
    using Tab = VNSearch22::Tab;
    QTest::newRow("as the window opens") << QList<int>{} << "Lumtexrtf";
    QTest::newRow("verses, then a grid tab")
        << QList<int>{int(Tab::Verses), int(Tab::Subtitles)} << "Qnrtf";
    QTest::newRow("topics, then glossary")
        << QList<int>{int(Tab::Verses), int(Tab::Topics), int(Tab::Glossary)} << "rtfTopic";
    QTest::newRow("back to verses with subtitles")
        << QList<int>{int(Tab::Verses), int(Tab::Lumtex), int(Tab::Footnotes)} << "Lumtexrtf";
}

void ResultsCommandsTest::commandsActOnThePaneShownLast()
{
    QFETCH(QList<int>, tabs);
    QFETCH(QString, copied);
    for (int tab : tabs)
        m_results->chooseTab(VNSearch22::Tab(tab));
    RichTextBox *shown = m_results->findChild<RichTextBox *>(copied);
    // The topics pane is empty in this search: give it text to copy.
    if (shown->text().isEmpty())
        shown->setText(QStringLiteral("A topic's text"));
    QTest::keyClick(m_results, Qt::Key_F10);
    QCOMPARE(m_clipboard->setCount, 1);
    QCOMPARE(m_clipboard->rtf(), shown->textRtf());
    QCOMPARE(m_clipboard->text(), shown->text().replace(QChar(0x00AF), QStringLiteral("--")));
}

void ResultsCommandsTest::copySelectedText()
{
    m_results->chooseTab(VNSearch22::Tab::Verses);
    RichTextBox *verses = pane("Qnrtf");
    verses->select(0, 0);
    trigger("mnuCST");
    QCOMPARE(m_clipboard->setCount, 0);
    trigger("mnuCET");
    QCOMPARE(m_clipboard->setCount, 1);

    selectIn(verses, QStringLiteral("sang \u00AF of"));
    trigger("mnuCST");
    QCOMPARE(m_clipboard->setCount, 2);
    QCOMPARE(m_clipboard->text(), QStringLiteral("sang -- of"));
    QVERIFY2(m_clipboard->rtf().contains(QStringLiteral("\\'af")), qPrintable(m_clipboard->rtf()));
    QVERIFY(!m_clipboard->rtf().contains(QStringLiteral("--")));
}

void ResultsCommandsTest::selectAllAndRemoveHighlights()
{
    RichTextBox *box = pane("Lumtexrtf");
    trigger("mnuSAT");
    QCOMPARE(box->selText(), box->text());
    QVERIFY(!box->text().isEmpty());

    HighlightWord(m_results, box, QStringLiteral("sang"), 255);
    HighlightWord(m_results, box, QStringLiteral("making"), 65280);
    QVERIFY(box->textRtf().contains(QStringLiteral("\\highlight")));
    const QString text = box->text();
    trigger("mnuRH");
    QVERIFY2(!box->textRtf().contains(QStringLiteral("\\highlight1")), qPrintable(box->textRtf()));
    QVERIFY(!box->textRtf().contains(QStringLiteral("\\highlight2")));
    QCOMPARE(box->text(), text);
}

void ResultsCommandsTest::goToSelectedVerse_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("verse");
    QTest::newRow("verse tag") << "[2:255]" << 2 << 255;
    QTest::newRow("reference in words") << "sura 18 : verse 9," << 18 << 9;
    QTest::newRow("no colon") << "2 255" << 0 << 0;
}

void ResultsCommandsTest::goToSelectedVerse()
{
    QFETCH(QString, selected);
    QFETCH(int, sura);
    QFETCH(int, verse);
    m_window->navigator()->selectSuraEntry(3);
    m_window->RecScroll()->setValue(5);
    const Recordset *cursor = m_window->verseRows();
    QCOMPARE(cursor->absolutePosition(), 5);
    const QString fromSura = cursor->text(QStringLiteral("sura"));
    const QString fromVerse = cursor->text(QStringLiteral("verse"));
    saveReaderSetting(ReaderKey::setSura, QStringLiteral("1"));
    saveReaderSetting(ReaderKey::setVerse, QStringLiteral("1"));

    RichTextBox *box = pane("Lumtexrtf");
    box->setText(QStringLiteral("See ") + selected + QStringLiteral(" there."));
    selectIn(box, selected);
    trigger("mnuGTTV");

    // The position the main window had is recorded first, also when the selection is refused.
    QCOMPARE(readerSetting(ReaderKey::setSura), fromSura);
    QCOMPARE(readerSetting(ReaderKey::setVerse), fromVerse);
    if (sura == 0) {
        QCOMPARE(m_app->dialogs.messageTexts(),
                 QStringList{"Please select a valid location first in 'sura:verse' format."});
        QCOMPARE(m_app->dialogs.last().icon, MessageIcon::None);
        QCOMPARE(cursor->text(QStringLiteral("sura")), fromSura);
        return;
    }
    QVERIFY2(m_app->dialogs.calls.isEmpty(), qPrintable(m_app->dialogs.messageTexts().join(u'|')));
    QCOMPARE(cursor->text(QStringLiteral("sura")).toInt(), sura);
    QCOMPARE(cursor->text(QStringLiteral("verse")).toInt(), verse);
    QCOMPARE(currentMainWindow(), m_window);
}

void ResultsCommandsTest::footnotesOfTheSelectedVerse_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("message");
    QTest::newRow("verse with footnotes") << "[2:3]"
                                          << "";
    QTest::newRow("verse without footnotes") << "[5:3]"
                                             << "No Footnotes for this Verse.";
    QTest::newRow("no reference") << "5 3"
                                  << "Please select a valid location first in 'sura:verse' format.";
}

void ResultsCommandsTest::footnotesOfTheSelectedVerse()
{
    QFETCH(QString, selected);
    QFETCH(QString, message);
    const QString before = readerSetting(ReaderKey::setSura);
    RichTextBox *box = pane("Lumtexrtf");
    box->setText(QStringLiteral("Look at ") + selected);
    selectIn(box, selected);
    trigger("mnuFVC");
    VNYNotes *notes = existingSingleWindow<VNYNotes>();
    QCOMPARE(readerSetting(ReaderKey::setSura), before);
    if (!message.isEmpty()) {
        QCOMPARE(m_app->dialogs.messageTexts(), QStringList{message});
        QCOMPARE(m_app->dialogs.last().icon, MessageIcon::None);
        QVERIFY(!notes || !notes->isVisible());
        return;
    }
    QVERIFY(m_app->dialogs.calls.isEmpty());
    QVERIFY(notes && notes->isVisible());
    QCOMPARE(notes->windowTitle(), QStringLiteral("Footnotes"));
    QCOMPARE(ownerAsTold(notes), m_results->windowHandle());
    for (const char *hidden : {"Text1", "Text2", "Command1", "Command2", "Command3"})
        QVERIFY2(child<QWidget>(notes, hidden)->isHidden(), hidden);
    auto *footnote = child<QPlainTextEdit>(notes, "Text3");
    QVERIFY(!footnote->isHidden());
    QVERIFY(!footnote->toPlainText().isEmpty());
}

void ResultsCommandsTest::searchSelectedOpensANewWindow()
{
    const QString stored = SettingsStore().filePath(programSettingsName());
    QFile settings(stored);
    const QByteArray before =
        settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
    settings.close();

    m_results->chooseTab(VNSearch22::Tab::Verses);
    selectIn(pane("Qnrtf"), QStringLiteral("sang"));
    const QWidgetList windows = QApplication::topLevelWidgets();
    trigger("mnuSSW");
    VNSearch22 *opened = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *results = qobject_cast<VNSearch22 *>(w); results && !windows.contains(w))
            opened = results;
    }
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    QVERIFY(opened->windowTitle().endsWith(QStringLiteral(" - sang")));
    QVERIFY(m_results->isVisible());
    QVERIFY(settings.open(QIODevice::ReadOnly) || before.isEmpty());
    QCOMPARE(settings.readAll(), before);
}

void ResultsCommandsTest::dictionaryAddress_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("address");
    QTest::newRow("a word") << "mercy"
                            << "https://www.merriam-webster.com/dictionary/mercy";
    QTest::newRow("characters that would change the request")
        << "god's way? #1/../x"
        << "https://www.merriam-webster.com/dictionary/god%27s%20way%3F%20%231%2F..%2Fx";
    QTest::newRow("nothing selected") << ""
                                      << "https://www.merriam-webster.com/dictionary/";
}

void ResultsCommandsTest::dictionaryAddress()
{
    QFETCH(QString, selected);
    QFETCH(QString, address);
    RichTextBox *box = pane("Lumtexrtf");
    box->setText(QStringLiteral("Look up ") + selected + QStringLiteral(" here"));
    if (selected.isEmpty())
        box->select(0, 0);
    else
        selectIn(box, selected);
    trigger("mnuDict");
    QCOMPARE(m_app->urls.opened, QList<QUrl>{QUrl(address)});
    QCOMPARE(m_app->urls.opened.first().toString(QUrl::FullyEncoded), address);
}

void ResultsCommandsTest::jumpToVerse()
{
    frmJLoc *jump = singleWindow<frmJLoc>();
    jump->hide();
    trigger("mnuJumptoVerse");
    QVERIFY(jump->isVisible());
    QCOMPARE(ownerAsTold(jump), m_window->windowHandle());
    jump->hide();
}

void ResultsCommandsTest::pastePane_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("paneName");
    QTest::addColumn<QString>("message");
    const QString quran = QStringLiteral("There are no records in the Quran search grid");
    QTest::newRow("verses with subtitles") << rareWord << "Command10"
                                           << "Lumtexrtf"
                                           << "";
    QTest::newRow("verses") << rareWord << "Command48"
                            << "Qnrtf"
                            << "";
    // The general notes are among the topic rows the phrase search tests.
    QTest::newRow("topics") << rareWord << "Command7"
                            << "rtfTopic"
                            << "";
    QTest::newRow("no verses with subtitles") << "zebrafinch subtitle"
                                              << "Command10"
                                              << "Lumtexrtf" << quran;
    QTest::newRow("no verses") << "zebrafinch subtitle"
                               << "Command48"
                               << "Qnrtf" << quran;
    QTest::newRow("no topics") << "zebrafinch subtitle"
                               << "Command7"
                               << "rtfTopic"
                               << "There are no records in the Topic search grid";
}

void ResultsCommandsTest::pastePane()
{
    QFETCH(QString, query);
    QFETCH(QString, button);
    QFETCH(QString, paneName);
    QFETCH(QString, message);
    if (query != rareWord) {
        delete m_results;
        m_results = search(query);
        QVERIFY(m_results);
    }
    FakeEditor editor;
    QTest::mouseClick(child<QPushButton>(m_results, qPrintable(button)), Qt::LeftButton);
    if (!message.isEmpty()) {
        QCOMPARE(m_app->dialogs.messageTexts(), QStringList{message});
        QCOMPARE(m_app->dialogs.last().icon, MessageIcon::Information);
        QVERIFY(editor.calls.isEmpty());
        return;
    }
    QVERIFY(m_app->dialogs.calls.isEmpty());
    const RichTextBox *shown = m_results->findChild<RichTextBox *>(paneName);
    QVERIFY(!shown->text().isEmpty());
    // The pane's whole document goes in after a line break; then the editor is shown,
    // owned by the main window.
    QCOMPARE(editor.calls,
             (QStringList{"insert:\r\n", QStringLiteral("insert:") + shown->textRtf(), "show:"}));
    QCOMPARE(editor.owner, m_window);
    QCOMPARE(m_clipboard->setCount, 0);
}

void ResultsCommandsTest::pasteRows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("glossary, three hits, one an RTF document")
        << "pae3"
        << "GIDgrid" << QStringList{"Zebrafinch one", glossaryRtf, "zebrafinch three"};
    QTest::newRow("index without hits") << "pae2"
                                        << "GIDGrid2" << QStringList{};
    QTest::newRow("titles without hits") << "pae1"
                                         << "GIDGrid3" << QStringList{};
    QTest::newRow("verse notes") << "pae4"
                                 << "YNDGrid" << QStringList{"A zebrafinch note"};
    QTest::newRow("general notes as written") << "pae5"
                                              << "YNDGrid1" << QStringList{generalNotes};
    QTest::newRow("subtitles") << "pae8"
                               << "HDGrid" << QStringList{"A zebrafinch subtitle"};
    QTest::newRow("footnotes") << "pae6"
                               << "FDGrid" << QStringList{"*9:1 The zebrafinch again."};
}

void ResultsCommandsTest::pasteRows()
{
    QFETCH(QString, button);
    QFETCH(QString, grid);
    QFETCH(QStringList, values);
    FakeEditor editor;
    auto *rows = child<DataGrid>(m_results, qPrintable(grid));
    const int current = rows->dataControl()->recordset()->absolutePosition();
    QTest::mouseClick(child<QPushButton>(m_results, qPrintable(button)), Qt::LeftButton);
    QVERIFY(m_app->dialogs.calls.isEmpty());
    QStringList expected{"show:", "insert:\r\n"};
    for (const QString &value : values)
        expected << QStringLiteral("insert:") + value << QStringLiteral("insert:\r\n\r\n");
    QCOMPARE(editor.calls, expected);
    QCOMPARE(editor.owner, m_window);
    // The grid keeps its current row, so its open button still opens it.
    QCOMPARE(rows->dataControl()->recordset()->absolutePosition(), current);
    QCOMPARE(m_clipboard->setCount, 0);
}

void ResultsCommandsTest::pastesIntoTheRealEditor()
{
    QTest::mouseClick(child<QPushButton>(m_results, "pae3"), Qt::LeftButton);
    VNArEditor *editor = existingSingleWindow<VNArEditor>();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(ownerAsTold(editor), m_window->windowHandle());
    // The RTF entry brings its own paragraph end.
    QCOMPARE(editor->rtf()->text(),
             QStringLiteral("\r\nZebrafinch one\r\n\r\nFinch: a zebrafinch in bold\r\n\r\n\r\n"
                            "zebrafinch three\r\n\r\n"));
    QVERIFY2(editor->rtf()->textRtf().contains(QStringLiteral("\\b zebrafinch")),
             qPrintable(editor->rtf()->textRtf()));
    QVERIFY(editor->changed());

    editor->rtf()->setText(QStringLiteral("Before. After."));
    editor->rtf()->select(8, 0);
    QTest::mouseClick(child<QPushButton>(m_results, "Command10"), Qt::LeftButton);
    QVERIFY(m_app->dialogs.calls.isEmpty());
    const QString text = editor->rtf()->text();
    QVERIFY2(text.startsWith(QStringLiteral("Before. \r\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("[5:3] The ZEBRAFINCH sang \u00AF of god's making.")),
             qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("After.")));
    QVERIFY(editor->rtf()->textRtf().contains(QStringLiteral("Times New Roman")));
}

void ResultsCommandsTest::openSelectedCopiesThePage_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    for (const PageRow &row : pageRows)
        QTest::newRow(qPrintable(row.title)) << row.title << row.file;
}

void ResultsCommandsTest::openSelectedCopiesThePage()
{
    QFETCH(QString, title);
    QFETCH(QString, file);
    m_results->chooseTab(VNSearch22::Tab::Pages);
    pickPage(title);
    m_clipboard->setText(QStringLiteral("the reader's own clipboard"));
    QTest::mouseClick(child<QPushButton>(m_results, "pae7"), Qt::LeftButton);
    QVERIFY2(m_app->dialogs.calls.isEmpty(), qPrintable(m_app->dialogs.messageTexts().join(u'|')));
    VNArEditor *editor = existingSingleWindow<VNArEditor>();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(ownerAsTold(editor), m_window->windowHandle());
    if (file.endsWith(QLatin1String(".htm"))) {
        const QString expected = pageText(file);
        QVERIFY(expected.size() > 40);
        QCOMPARE(editor->rtf()->text(), expected);
    } else {
        RichTextBox page;
        QVERIFY(page.loadFile(installationPath(QStringLiteral("Files/English/") + file)));
        QCOMPARE(editor->rtf()->text(), page.text());
        QVERIFY(!editor->changed());
    }
    QCOMPARE(m_clipboard->text(), QStringLiteral("the reader's own clipboard"));
    QCOMPARE(m_clipboard->setCount, 1);
}

void ResultsCommandsTest::openSelectedAsksForAChangedArticle_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("keep it") << int(Answer::Cancel) << false;
    QTest::newRow("discard it") << int(Answer::No) << true;
}

void ResultsCommandsTest::openSelectedAsksForAChangedArticle()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QVERIFY(studyHooks().openArticleEditor);
    VNArEditor *editor = singleWindow<VNArEditor>();
    editor->rtf()->setText(QStringLiteral("An article not saved yet."));
    editor->setChanged(true);
    m_results->chooseTab(VNSearch22::Tab::Pages);
    pickPage(pageRows.first().title);
    m_app->dialogs.answers = {Answer(answer)};
    QTest::mouseClick(child<QPushButton>(m_results, "pae7"), Qt::LeftButton);
    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{QStringLiteral("Do you want to save changes to the file?")});
    QCOMPARE(editor->rtf()->text() == pageText(pageRows.first().file), replaced);
    if (!replaced)
        QCOMPARE(editor->rtf()->text(), QStringLiteral("An article not saved yet."));
}

void ResultsCommandsTest::openSelectedWithoutARow()
{
    // A search that finds no page leaves the pages grid empty.
    delete m_results;
    m_results = search(QStringLiteral("sang of god"));
    QVERIFY(m_results);
    QCOMPARE(m_results->dataControl(SearchText::Pages)->recordset()->recordCount(), 0);
    FakeEditor editor;
    QTest::mouseClick(child<QPushButton>(m_results, "pae7"), Qt::LeftButton);
    QCOMPARE(m_app->dialogs.messageTexts(), QStringList{QStringLiteral("No records selected")});
    QCOMPARE(m_app->dialogs.last().icon, MessageIcon::Information);
    QVERIFY(editor.calls.isEmpty());
    QCOMPARE(m_clipboard->setCount, 0);
}

void ResultsCommandsTest::openSelectedNeverSavesOverAFile_data()
{
    openSelectedCopiesThePage_data();
}

// The page replaces an article saved before: neither the article's file nor the page is
// written by the next Save, which asks for a name and refuses the page folder.
void ResultsCommandsTest::openSelectedNeverSavesOverAFile()
{
    QFETCH(QString, title);
    QFETCH(QString, file);
    const auto bytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QTemporaryDir dir;
    const QString article = dir.filePath(QStringLiteral("article.rtf"));
    VNArEditor *editor = singleWindow<VNArEditor>();
    editor->rtf()->setText(QStringLiteral("My own article"));
    m_app->dialogs.fileNames = {article};
    QTest::mouseClick(child<QPushButton>(editor, "Command2"), Qt::LeftButton);
    QCOMPARE(editor->files()->fileName(), article);
    QVERIFY(!editor->changed());
    const QByteArray saved = bytes(article);
    const QString page = installationPath(QStringLiteral("Files/English/") + file);
    const QByteArray pageBytes = bytes(page);
    QVERIFY(!pageBytes.isEmpty());

    m_results->chooseTab(VNSearch22::Tab::Pages);
    pickPage(title);
    m_app->dialogs.clear();
    QTest::mouseClick(child<QPushButton>(m_results, "pae7"), Qt::LeftButton);
    QVERIFY2(m_app->dialogs.calls.isEmpty(), qPrintable(m_app->dialogs.messageTexts().join(u'|')));
    QVERIFY(editor->rtf()->text() != QStringLiteral("My own article"));
    QCOMPARE(editor->files()->fileName(), QString());

    m_app->dialogs.fileNames = {page, QString()};
    QTest::mouseClick(child<QPushButton>(editor, "Command2"), Qt::LeftButton);
    int dialogsShown = 0;
    for (const FakeDialogService::Call &call : std::as_const(m_app->dialogs.calls))
        dialogsShown += call.kind == FakeDialogService::Kind::SaveFile;
    QCOMPARE(dialogsShown, 2);
    QCOMPARE(m_app->dialogs.messageTexts(),
             QStringList{QStringLiteral("The article is not saved as ") +
                         QDir::toNativeSeparators(page) +
                         QStringLiteral(": the editor never writes into the program's page "
                                        "folder. Choose another name.")});
    QCOMPARE(bytes(page), pageBytes);
    QCOMPARE(bytes(article), saved);
}

QTEST_MAIN(ResultsCommandsTest)
#include "tst_resultscommands.moc"
