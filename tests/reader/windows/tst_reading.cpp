#include "AppFixture.h"
#include "CascadeOffsets.h"
#include "DataControl.h"
#include "Database.h"
#include "InstallationFolder.h"
#include "LanguageConnection.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "SettingsStore.h"
#include "TestClasses.h"
#include "VbTimer.h"
#include "Velnora2.h"
#include "Velnora2Navigator.h"
#include "Velnora2Renderer.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

const QString noSuchVerse = QStringLiteral("Sura and/or Verse does not exist.");
const QString wrongVerse = QStringLiteral("Wrong Verse Number");

// The language database of the test's installation.
QVariant scalar(const QString &sql, const QVariantList &params = {})
{
    Database db;
    if (!db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                 databasePassword()))
        return {};
    return db.scalar(sql, params);
}

bool execSql(const QString &sql, const QVariantList &params = {})
{
    Database db;
    return db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                   databasePassword()) &&
           db.exec(sql, params);
}

// A verse block in the shape the database stores: a two-line subtitle, the verse in
// \fs21, empty lines, a footnote from the first \fs20, trailing empty lines.
QString fixtureBlock(int sura, int verse)
{
    return QStringLiteral(
               "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\froman\\fprq2"
               "\\fcharset0 Times New Roman;}}\r\n{\\colortbl ;\\red0\\green0\\blue128;}\r\n"
               "\\viewkind4\\uc1\\pard\\cf1\\b\\f0\\fs21 First line\\par\r\nsecond line"
               "\\cf0\\b0\\par\r\n[%1:%2] The verse \\fs24 says\\fs21  this.\\par\r\n\\par\r\n"
               "\\par\r\n\\fs20 *%1:%2 The note.\\par\r\n\\par\r\n}\r\n")
        .arg(sura)
        .arg(verse);
}

QString paneLines(Velnora2 *window)
{
    QStringList out;
    const QTextDocument *d = window->Msg2()->document();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        out << b.text();
    return out.join(QLatin1Char('|'));
}

QTextCharFormat formatAt(Velnora2 *window, const QString &text)
{
    const QTextDocument *d = window->Msg2()->document();
    const int at = int(d->toPlainText().indexOf(text));
    if (at < 0)
        return {};
    QTextCursor c(const_cast<QTextDocument *>(d));
    c.setPosition(at + 1);
    return c.charFormat();
}

int position(Velnora2 *window)
{
    return window->verseRows()->absolutePosition();
}

int sura(Velnora2 *window)
{
    return window->currentVerse().value_or(VerseRef{}).sura;
}

int verse(Velnora2 *window)
{
    return window->currentVerse().value_or(VerseRef{}).verse;
}

void goTo(int s, int v)
{
    frmJLoc *jump = singleWindow<frmJLoc>();
    jump->setVerse(QString::number(s), QString::number(v));
    jump->GoToVerse();
}

void press(Velnora2 *window, Qt::Key key)
{
    window->Msg2()->setFocus();
    QTest::keyClick(window->Msg2(), key);
}

bool shown(Velnora2 *window, const char *name)
{
    return !window->button(QString::fromLatin1(name))->isHidden();
}

} // namespace

class ReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void renderedVerse_data();
    void renderedVerse();
    void openingLineKeepsItsFootnotes();
    void blockHoldingRtfCode();
    void verseBeginningWithArabic_data();
    void verseBeginningWithArabic();
    void footnotesButtonFollowsTheFootnoteRows();
    void caretGoesToTheStart();
    void highlightDialogTurnsHighlightMatchesOn();
    void speechFollowsThePane();
    void multiVersePage();
    void caption();
    void moveWithinASura();
    void notesButtonAndTopicLabel();
    void paging_data();
    void paging();
    void wrapAround_data();
    void wrapAround();
    void headerEntryShowsSuraOne();
    void choosingASuraRunsTheClickRule_data();
    void choosingASuraRunsTheClickRule();
    void topicMode();
    void endButtonsAfterATopic();
    void randomVerse();
    void previouslyNavigatedVerse();
    void verseNearTheCaret_data();
    void verseNearTheCaret();
    void goToVerse_data();
    void goToVerse();
    void refusedJumpStillRemembersAndLeavesTopicMode();
    void jumpDialog();
    void hitList();
    void hitKeysWithoutASearch();
    void reload_data();
    void reload();
    void showVerse_data();
    void showVerse();
    void cascadeOffsets();
    void handlersThatMakeTheWindowCurrent_data();
    void handlersThatMakeTheWindowCurrent();
    void popupMenu();

private:
    AppFixture *m_app = nullptr;
    Velnora2 *m_window = nullptr;
};

void ReadingTest::initTestCase()
{
    m_app = new AppFixture;
    QVERIFY(execSql(QStringLiteral("update Lumtex set Words=?1 where sura=2 and verse=5"),
                    {fixtureBlock(2, 5)}));
    QVERIFY(execSql(QStringLiteral("update Lumtex set Words=?1 where sura=3 and verse=0"),
                    {fixtureBlock(3, 0)}));
    QVERIFY(execSql(QStringLiteral("update Lumtex set Words=?1 where sura=3 and verse=1"),
                    {fixtureBlock(3, 1)}));
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
}

void ReadingTest::cleanupTestCase()
{
    delete m_app;
}

void ReadingTest::init()
{
    // Each test starts from the first-use display settings, one verse a page, sura 1.
    writeFirstUseValues();
    setCurrentMainWindow(m_window);
    m_window->getNV();
    m_window->TopicOFF();
    m_window->navigator()->selectSuraEntry(1);
    m_app->dialogs.clear();
}

void ReadingTest::renderedVerse_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<double>("verseSize");
    QTest::addColumn<double>("wordSize");
    QTest::addColumn<double>("noteSize");
    const QString verse = QStringLiteral("[2:5] The verse says this.");
    const QString sub = QStringLiteral("First line|second line|");
    QTest::newRow("first-use settings")
        << ""
        << "" << sub + verse + "||*2:5 The note." << 14.0 << 14.0 << 12.0;
    QTest::newRow("verse at 12 is not resized again")
        << "subSize"
        << "12" << sub + verse + "||*2:5 The note." << 12.0 << 14.0 << 12.0;
    QTest::newRow("verse at 10 with footnotes hidden")
        << "subSize+dispFN"
        << "10" << sub + verse << 10.0 << 14.0 << 0.0;
    QTest::newRow("footnotes hidden") << "dispFN"
                                      << "1" << sub + verse << 14.0 << 14.0 << 0.0;
    QTest::newRow("two empty lines before the footnote")
        << "txtFSpaces"
        << "2" << sub + verse + "|||*2:5 The note." << 14.0 << 14.0 << 12.0;
    QTest::newRow("no footnote size: the stored size, no empty line")
        << "FNSize"
        << "" << sub + verse + "|*2:5 The note." << 14.0 << 14.0 << 10.0;
    QTest::newRow("subtitle on one line")
        << "checksb1line"
        << "1"
        << "First line second line|" + verse + "||*2:5 The note." << 14.0 << 14.0 << 12.0;
    QTest::newRow("fractional size")
        << "subSize"
        << "11.25" << sub + verse + "||*2:5 The note." << 11.0 << 14.0 << 12.0;
}

void ReadingTest::renderedVerse()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, lines);
    QFETCH(double, verseSize);
    QFETCH(double, wordSize);
    QFETCH(double, noteSize);
    if (key == QLatin1String("subSize+dispFN")) {
        saveReaderSettingNamed(QStringLiteral("subSize"), value);
        saveReaderSettingNamed(QStringLiteral("dispFN"), QStringLiteral("1"));
    } else if (!key.isEmpty()) {
        saveReaderSettingNamed(key, value);
    }
    goTo(2, 5);
    QCOMPARE(verse(m_window), 5);
    QCOMPARE(paneLines(m_window), lines);
    QCOMPARE(formatAt(m_window, QStringLiteral("The verse")).fontPointSize(), verseSize);
    QCOMPARE(formatAt(m_window, QStringLiteral("First line")).fontPointSize(), verseSize);
    QCOMPARE(formatAt(m_window, QStringLiteral("says")).fontPointSize(), wordSize);
    if (noteSize > 0)
        QCOMPARE(formatAt(m_window, QStringLiteral("The note")).fontPointSize(), noteSize);
    QCOMPARE(formatAt(m_window, QStringLiteral("The verse")).fontFamilies().toStringList().value(0),
             QStringLiteral("Arial Narrow"));
    QVERIFY(formatAt(m_window, QStringLiteral("First line")).fontWeight() > QFont::Normal);
    // The verse paragraph is indented at its tag.
    const QTextDocument *d = m_window->Msg2()->document();
    QVERIFY(
        d->findBlock(int(d->toPlainText().indexOf(QLatin1Char('[')))).blockFormat().leftMargin() >
        0);
}

void ReadingTest::openingLineKeepsItsFootnotes()
{
    saveReaderSettingNamed(QStringLiteral("dispFN"), QStringLiteral("1"));
    saveReaderSettingNamed(QStringLiteral("txtFSpaces"), QStringLiteral("2"));
    goTo(3, 0);
    QCOMPARE(paneLines(m_window),
             QStringLiteral("First line|second line|[3:0] The verse says this.|*3:0 The note."));
    goTo(3, 1);
    QCOMPARE(paneLines(m_window),
             QStringLiteral("First line|second line|[3:1] The verse says this."));
}

void ReadingTest::blockHoldingRtfCode()
{
    // A block once stored as the text of another document: its text is RTF code.
    RichTextBox box;
    box.setText(fixtureBlock(2, 6));
    QVERIFY(execSql(QStringLiteral("update Lumtex set Words=?1 where sura=2 and verse=6"),
                    {box.textRtf()}));
    goTo(2, 6);
    QVERIFY(!m_window->Msg2()->toPlainText().startsWith(QLatin1Char('{')));
    QCOMPARE(paneLines(m_window),
             QStringLiteral("First line|second line|[2:6] The verse says this.||*2:6 The note."));
    QCOMPARE(formatAt(m_window, QStringLiteral("The verse")).fontPointSize(), 14.0);
}

void ReadingTest::verseBeginningWithArabic_data()
{
    QTest::addColumn<QString>("txtNV");
    QTest::addColumn<bool>("rtf");
    QTest::addColumn<QString>("after");
    QTest::newRow("one verse a page") << "1" << true << " In the name of GOD.";
    QTest::newRow("several verses a page") << "3" << true << " In the name of GOD.";
    QTest::newRow("all Arabic") << "1" << true << "";
    QTest::newRow("stored as plain text") << "1" << false << "";
    QTest::newRow("stored as plain text, several verses a page") << "3" << false << "";
}

void ReadingTest::verseBeginningWithArabic()
{
    // Its tag comes first, at the left, as in the copy, the export and the print.
    QFETCH(QString, txtNV);
    QFETCH(bool, rtf);
    QFETCH(QString, after);
    const QString arabic = QString::fromUtf8("\u0628\u0650\u0633\u0652\u0645\u0650 "
                                             "\u0671\u0644\u0644\u0651\u064e\u0647\u0650");
    QString block =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 "
                       "Times New Roman;}}\\viewkind4\\uc1\\pard\\f0\\fs21 [1:3] ");
    for (const QChar c : arabic)
        block += c.unicode() < 128 ? QString(c) : QStringLiteral("\\u%1?").arg(c.unicode());
    block += after + QStringLiteral("\\par}");
    if (!rtf)
        block = QStringLiteral("[1:3] ") + arabic + after;
    QVERIFY(
        execSql(QStringLiteral("update Lumtex set Words=?1 where sura=1 and verse=3"), {block}));
    saveReaderSetting(ReaderKey::txtNV, txtNV);
    m_window->getNV();
    goTo(1, 3);
    RichTextBox *pane = m_window->Msg2();
    const QTextDocument *d = pane->document();
    const int tag = int(d->toPlainText().indexOf(QStringLiteral("[1:3]")));
    QVERIFY(tag >= 0);
    QCOMPARE(d->findBlock(tag).textDirection(), Qt::LeftToRight);
    QTextCursor at(const_cast<QTextDocument *>(d));
    at.setPosition(tag);
    const int left = pane->cursorRect(at).left();
    at.setPosition(tag + 5);
    QVERIFY2(left < pane->cursorRect(at).left(), "the tag reads from left to right");
    QVERIFY2(left < pane->viewport()->width() / 4, qPrintable(QString::number(left)));
    // The copy puts the tag first too.
    QVERIFY(pane->text().contains(QStringLiteral("[1:3] ") + arabic));
}

void ReadingTest::footnotesButtonFollowsTheFootnoteRows()
{
    const int withNote =
        scalar(QStringLiteral("Select min(verse) from Footers where sura=2")).toInt();
    const int without =
        scalar(QStringLiteral("Select min(verse) from Lumtex where sura=2 and verse>0 "
                              "and verse not in (Select verse from Footers where sura=2)"))
            .toInt();
    QVERIFY(withNote > 0 && without > 0);
    QPushButton *footnotes = m_window->button(QStringLiteral("Command11"));
    goTo(2, withNote);
    QVERIFY(footnotes->isEnabled());
    goTo(2, without);
    QVERIFY(!footnotes->isEnabled());
}

void ReadingTest::caretGoesToTheStart()
{
    goTo(2, 5);
    RichTextBox *pane = m_window->Msg2();
    QVERIFY(m_window->renderer()->selStart()->isEnabled());
    pane->setSelStart(20);
    QTRY_COMPARE(pane->selStart(), 0);
    QVERIFY(!m_window->renderer()->selStart()->isEnabled());
}

void ReadingTest::highlightDialogTurnsHighlightMatchesOn()
{
    Velnora2Renderer *renderer = m_window->renderer();
    auto ticked = std::make_shared<int>(0);
    renderer->hooks().tickHighlightMatches = [ticked] {
        ++*ticked;
    };
    const auto restore = qScopeGuard([renderer] {
        renderer->setHighlightDialogApplied(false);
        renderer->hooks().tickHighlightMatches = {};
    });
    saveProgramSetting(QStringLiteral("Search Config"), QStringLiteral("check5"),
                       QStringLiteral("0"));
    renderer->render();
    QCOMPARE(programSetting(QStringLiteral("Search Config"), QStringLiteral("check5")),
             QStringLiteral("0"));
    QCOMPARE(*ticked, 0);
    renderer->setHighlightDialogApplied(true);
    goTo(2, 5);
    QCOMPARE(programSetting(QStringLiteral("Search Config"), QStringLiteral("check5")),
             QStringLiteral("1"));
    QVERIFY(*ticked > 0);
}

void ReadingTest::speechFollowsThePane()
{
    Velnora2Renderer *renderer = m_window->renderer();
    auto spoken = std::make_shared<QStringList>();
    renderer->hooks().speak = [spoken](const QString &text) {
        *spoken << text;
    };
    const QString marker = m_app->installPath(QStringLiteral("rdd"));
    const auto restore = qScopeGuard([this, renderer, marker] {
        renderer->hooks().speak = {};
        m_window->setReadAloudAll(false);
        QFile::remove(marker);
    });
    m_window->setReadAloudAll(true);
    goTo(2, 5);
    // Without the speech add-on nothing is spoken, and the Footnotes button is still set.
    QVERIFY(spoken->isEmpty());
    QCOMPARE(
        m_window->button(QStringLiteral("Command11"))->isEnabled(),
        scalar(QStringLiteral("Select count(*) from Footers where sura=2 and verse=5")).toInt() >
            0);
    QFile file(marker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    goTo(2, 6);
    QVERIFY(!spoken->isEmpty());
    QCOMPARE(spoken->last(), m_window->Msg2()->toPlainText().toLower());
    const qsizetype count = spoken->size();
    m_window->setReadAloudAll(false);
    goTo(2, 7);
    QCOMPARE(spoken->size(), count);
}

void ReadingTest::multiVersePage()
{
    saveReaderSettingNamed(QStringLiteral("txtNV"), QStringLiteral("5"));
    m_window->getNV();
    goTo(114, 4); // the last three of the sura's seven rows
    const QString text = m_window->Msg2()->toPlainText();
    for (int v : {4, 5, 6})
        QVERIFY2(text.contains(QStringLiteral("[114:%1]").arg(v)), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("[114:3]")));
    // The counters show the page's last verse.
    const QString sum =
        scalar(QStringLiteral("Select sum from Lumtex where sura=114 and verse=6")).toString();
    const QString count =
        scalar(QStringLiteral("Select count from Lumtex where sura=114 and verse=6")).toString();
    QCOMPARE(m_window->Label2()->text(),
             QStringLiteral("Cumulative sum of verses where the word GOD occurs = ") + sum);
    QCOMPARE(m_window->Label3()->text(),
             QStringLiteral("Cumulative frequency of the word GOD = ") + count);

    // Fewer than one verse a page counts as one.
    for (const char *perPage : {"-3", "0", "0.4"}) {
        saveReaderSettingNamed(QStringLiteral("txtNV"), QString::fromLatin1(perPage));
        m_window->getNV();
        goTo(114, 2);
        QCOMPARE(m_window->Msg2()->toPlainText().count(QStringLiteral("[114:")), 1);
    }
    saveReaderSettingNamed(QStringLiteral("txtNV"), QStringLiteral("5"));
    m_window->getNV();

    // A page from the opening line: no empty lines before its footnote, one between verses.
    goTo(3, 0);
    QVERIFY(paneLines(m_window).startsWith(
        QStringLiteral("First line|second line|[3:0] The verse says this.|*3:0 The note.||"
                       "First line|second line|[3:1] The verse says this.||*3:1 The note.|")));
}

void ReadingTest::caption()
{
    goTo(2, 10);
    const QString title =
        scalar(QStringLiteral("Select Title from SuraTable where ChOrder=2")).toString();
    const QString rank =
        scalar(QStringLiteral("Select RVOrder from SuraTable where ChOrder=2")).toString();
    const bool initialed =
        scalar(QStringLiteral("Select count(*) from IntSuras where sura=2")).toInt() > 0;
    QCOMPARE(m_window->windowTitle(),
             QStringLiteral("Sura  2: ") + title + QStringLiteral("      [Revelation Order: ") +
                 rank + QStringLiteral("]") +
                 (initialed ? QStringLiteral("   [Initialed]") : QString()) +
                 QStringLiteral("   [Verses:286]"));
    goTo(1, 3);
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("Sura  1: ")));
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral("]   [Verses:7]")));
    QVERIFY(!m_window->windowTitle().contains(QStringLiteral("[Initialed]")));
    goTo(9, 3);
    const int rows9 = scalar(QStringLiteral("Select count(*) from Lumtex where sura=9")).toInt();
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral("[Verses:%1]").arg(rows9)));
}

void ReadingTest::moveWithinASura()
{
    goTo(12, 5);
    const QString before = m_window->windowTitle();
    // A changed title shows only when the sura changes.
    QVERIFY(execSql(QStringLiteral("update SuraTable set Title='Changed' where ChOrder=12")));
    press(m_window, Qt::Key_Right);
    QCOMPARE(verse(m_window), 6);
    QCOMPARE(m_window->windowTitle(), before);
    QCOMPARE(m_window->RecScroll()->value(), 7);
    const QString count =
        scalar(QStringLiteral("Select count from Lumtex where sura=12 and verse=6")).toString();
    const QString sum =
        scalar(QStringLiteral("Select sum from Lumtex where sura=12 and verse=6")).toString();
    QCOMPARE(m_window->Label3()->text(),
             QStringLiteral("Cumulative frequency of the word GOD = ") + count);
    QCOMPARE(m_window->Label2()->text(),
             QStringLiteral("Cumulative sum of verses where the word GOD occurs = ") + sum);
    goTo(13, 1);
    goTo(12, 6);
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("Sura  12: Changed")));
}

void ReadingTest::notesButtonAndTopicLabel()
{
    QVERIFY(
        execSql(QStringLiteral("update Lumtex set YourNotes='A note' where sura=4 and verse=2")));
    QPushButton *notes = m_window->button(QStringLiteral("cmdYourNote"));
    goTo(4, 2);
    QCOMPARE(notes->palette().color(QPalette::Button), QColor(255, 255, 0));
    goTo(4, 3);
    QCOMPARE(notes->palette().color(QPalette::Button), QColor(255, 255, 255));

    // "Verse in Topic" shows only in topic mode.
    const int s =
        scalar(QStringLiteral("Select sura from Articles where sura>0 order by sura, verse"))
            .toInt();
    const int v =
        scalar(QStringLiteral("Select verse from Articles where sura=?1 order by verse"), {s})
            .toInt();
    const QString topic =
        scalar(QStringLiteral("Select Articles from Articles where sura=?1 and verse=?2"), {s, v})
            .toString();
    goTo(s, v);
    QVERIFY(m_window->VTopicIndic()->isHidden());
    m_window->setTopicMode(true);
    m_window->setsql(
        QStringLiteral("Select * from Articles where sura=%1 and verse=%2").arg(s).arg(v));
    QVERIFY(!m_window->VTopicIndic()->isHidden());
    QCOMPARE(m_window->VTopicIndic()->text(), QStringLiteral("Verse in Topic - ") + topic);
}

void ReadingTest::paging_data()
{
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("walk");
    QTest::newRow("10 rows, 3 a page") << 104 << 3 << int(Qt::Key_PageDown) << "1 4 7 10 105:1";
    QTest::newRow("12 rows, 3 a page") << 100 << 3 << int(Qt::Key_PageDown) << "1 4 7 10 101:1";
    QTest::newRow("page up from the start of a sura")
        << 105 << 3 << int(Qt::Key_PageUp) << "1 104:8";
    QTest::newRow("page up into a short sura") << 109 << 3 << int(Qt::Key_PageUp) << "1 108:2";
    QTest::newRow("right to the next sura") << 112 << 1 << int(Qt::Key_Right) << "1 2 3 4 5 113:1";
    QTest::newRow("left to the previous sura") << 112 << 1 << int(Qt::Key_Left) << "1 111:6";
}

void ReadingTest::paging()
{
    QFETCH(int, sura);
    QFETCH(int, perPage);
    QFETCH(int, key);
    QFETCH(QString, walk);
    saveReaderSettingNamed(QStringLiteral("txtNV"), QString::number(perPage));
    m_window->getNV();
    m_window->navigator()->selectSuraEntry(sura);
    QStringList visited{QString::number(position(m_window))};
    for (int i = 0; i < 20 && ::sura(m_window) == sura; ++i) {
        press(m_window, Qt::Key(key));
        visited << (::sura(m_window) == sura
                        ? QString::number(position(m_window))
                        : QStringLiteral("%1:%2").arg(::sura(m_window)).arg(position(m_window)));
    }
    QCOMPARE(visited.join(QLatin1Char(' ')), walk);
}

void ReadingTest::wrapAround_data()
{
    QTest::addColumn<int>("fromSura");
    QTest::addColumn<bool>("fromLast");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("toSura");
    QTest::addColumn<bool>("toLast");
    QTest::newRow("right on the last verse of 114") << 114 << true << "right" << 1 << false;
    QTest::newRow("page down on the last verse of 114") << 114 << true << "pagedown" << 1 << false;
    QTest::newRow("left on the first row of 1") << 1 << false << "left" << 114 << true;
    QTest::newRow("page up on the first row of 1") << 1 << false << "pageup" << 114 << true;
    QTest::newRow(">> on 114") << 114 << true << ">>" << 1 << false;
    QTest::newRow("<< on 1") << 1 << false << "<<" << 114 << false;
}

void ReadingTest::wrapAround()
{
    QFETCH(int, fromSura);
    QFETCH(bool, fromLast);
    QFETCH(QString, action);
    QFETCH(int, toSura);
    QFETCH(bool, toLast);
    m_window->navigator()->selectSuraEntry(fromSura);
    if (fromLast)
        press(m_window, Qt::Key_End);
    if (action == QLatin1String("right"))
        press(m_window, Qt::Key_Right);
    else if (action == QLatin1String("left"))
        press(m_window, Qt::Key_Left);
    else if (action == QLatin1String("pagedown"))
        press(m_window, Qt::Key_PageDown);
    else if (action == QLatin1String("pageup"))
        press(m_window, Qt::Key_PageUp);
    else if (action == QLatin1String(">>"))
        m_window->button(QStringLiteral("Command20"))->click();
    else
        m_window->button(QStringLiteral("Command21"))->click();
    QCOMPARE(sura(m_window), toSura);
    QCOMPARE(m_window->sqCh()->currentIndex(), toSura);
    const int rows = m_window->verseRows()->recordCount();
    QCOMPARE(position(m_window), toLast ? rows : 1);
    QCOMPARE(shown(m_window, "Command8"), toLast);
    // Right hides "<" after its move.
    QCOMPARE(shown(m_window, "Command9"), !toLast && action != QLatin1String("right"));
}

void ReadingTest::headerEntryShowsSuraOne()
{
    m_window->navigator()->selectSuraEntry(5);
    m_window->sqCh()->setCurrentIndex(0);
    QCOMPARE(m_window->sqCh()->currentIndex(), 1);
    QCOMPARE(sura(m_window), 1);
}

void ReadingTest::choosingASuraRunsTheClickRule_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("shownSura");
    QTest::newRow("the sura already selected") << 1 << 1;
    QTest::newRow("another sura") << 3 << 3;
    QTest::newRow("the header") << 0 << 1;
}

// The reader picks an entry in the open list: the sura is shown from its first row, also
// when its entry was selected already (at 1:4, "Sura 1" goes back to 1:1).
void ReadingTest::choosingASuraRunsTheClickRule()
{
    QFETCH(int, chosen);
    QFETCH(int, shownSura);
    m_window->navigator()->selectSuraEntry(1);
    m_window->RecScroll()->setValue(4);
    QCOMPARE(position(m_window), 4);

    QComboBox *list = m_window->sqCh();
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(view->model()->index(chosen, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());

    QCOMPARE(list->currentIndex(), shownSura);
    QCOMPARE(sura(m_window), shownSura);
    QCOMPARE(position(m_window), 1);
    QVERIFY(m_window->Msg2()->hasFocus() || !m_window->isActiveWindow());
}

void ReadingTest::topicMode()
{
    m_window->setsql(QStringLiteral("Select * from Articles where sura>0 order by sura, verse"));
    m_window->setTopicMode(true);
    const int rows = m_window->verseRows()->recordCount();
    QVERIFY(rows > 2);
    press(m_window, Qt::Key_End);
    QCOMPARE(position(m_window), rows);
    press(m_window, Qt::Key_PageDown);
    press(m_window, Qt::Key_Right);
    m_window->button(QStringLiteral("Command8"))->click();
    QCOMPARE(position(m_window), rows);
    QVERIFY(m_window->topicMode());
    press(m_window, Qt::Key_Home);
    m_window->button(QStringLiteral("Command9"))->click();
    QCOMPARE(position(m_window), 1);
    QVERIFY(m_window->topicMode());
    // The sura buttons still show a sura, which ends topic mode.
    const int s = sura(m_window);
    m_window->button(QStringLiteral("Command20"))->click();
    QCOMPARE(sura(m_window), s + 1);
    QVERIFY(!m_window->topicMode());
}

void ReadingTest::endButtonsAfterATopic()
{
    // A one-verse topic at its only row, then a sura from the list: paging stays within
    // the sura.
    saveReaderSettingNamed(QStringLiteral("txtNV"), QStringLiteral("1"));
    m_window->getNV();
    m_window->setTopicMode(true);
    m_window->setsql(
        QStringLiteral("Select * from Articles where sura>0 and ID=(Select min(ID) from "
                       "Articles where sura>0)"));
    QCOMPARE(m_window->verseRows()->recordCount(), 1);
    m_window->sqCh()->setCurrentIndex(20);
    QVERIFY(!shown(m_window, "Command8"));
    press(m_window, Qt::Key_PageDown);
    QCOMPARE(sura(m_window), 20);
    QCOMPARE(position(m_window), 2);
}

void ReadingTest::randomVerse()
{
    auto draws = std::make_shared<QList<double>>(QList<double>{0.0, 0.0, 0.99999999, 0.99999999});
    m_window->navigator()->setRandomSource(
        [draws] { return draws->isEmpty() ? 0.0 : draws->takeFirst(); });
    const auto restore = qScopeGuard([this] { m_window->navigator()->setRandomSource({}); });
    m_window->setTopicMode(true);
    m_window->button(QStringLiteral("cmdRandom"))->click();
    QCOMPARE(sura(m_window), 1);
    QCOMPARE(position(m_window), 1);
    QVERIFY(!m_window->topicMode());
    m_window->button(QStringLiteral("cmdRandom"))->click();
    QCOMPARE(sura(m_window), 114);
    QCOMPARE(position(m_window), 7);
}

void ReadingTest::previouslyNavigatedVerse()
{
    goTo(5, 7);
    goTo(6, 2); // remembers 5:7
    QCOMPARE(readerSettingNamed(QStringLiteral("setSura")), QStringLiteral("5"));
    QCOMPARE(readerSettingNamed(QStringLiteral("setVerse")), QStringLiteral("7"));
    m_window->findChild<QAction *>(QStringLiteral("mnuPNV"))->trigger();
    QCOMPARE(sura(m_window), 5);
    QCOMPARE(verse(m_window), 7);
    // The jump dialog's "Last Read Verse" also leaves topic mode.
    goTo(1, 4); // remembers 5:7
    m_window->setTopicMode(true);
    singleWindow<frmJLoc>()->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    QCOMPARE(sura(m_window), 5);
    QCOMPARE(verse(m_window), 7);
    QVERIFY(!m_window->topicMode());
}

void ReadingTest::verseNearTheCaret_data()
{
    QTest::addColumn<QString>("before"); // the text the caret follows (empty: the start)
    QTest::addColumn<QString>("outcome");
    QTest::newRow("after a reference") << "see 12:5"
                                       << "jump 12:5";
    QTest::newRow("inside a reference") << "see 12:"
                                        << "jump 12:5";
    QTest::newRow("inside a number without colon") << "and 1"
                                                   << "dialog 7 19";
    QTest::newRow("between letters") << "The ver"
                                     << "Location invalid";
    QTest::newRow("right after the tag's bracket") << "[7:1]"
                                                   << "Location invalid";
    QTest::newRow("at the very start") << ""
                                       << "Location invalid";
}

void ReadingTest::verseNearTheCaret()
{
    QFETCH(QString, before);
    QFETCH(QString, outcome);
    QVERIFY(
        execSql(QStringLiteral("update Lumtex set Words=?1 where sura=7 and verse=1"),
                {QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0\\fs21 "
                                "[7:1] The verse, see 12:5 and 19 times.\\par}")}));
    goTo(7, 1);
    frmJLoc *jump = singleWindow<frmJLoc>();
    jump->hide();
    RichTextBox *pane = m_window->Msg2();
    const int at = before.isEmpty() ? 0 : int(pane->text().indexOf(before) + before.size());
    QVERIFY(at >= 0);
    pane->setSelStart(at);
    m_app->dialogs.clear();
    m_window->popupMenu()->findChild<QAction *>(QStringLiteral("mnuGTV"))->trigger();
    if (outcome == QLatin1String("Location invalid")) {
        QCOMPARE(m_app->dialogs.messageTexts(), QStringList{outcome});
        QCOMPARE(m_app->dialogs.last().icon, MessageIcon::None);
        QCOMPARE(sura(m_window), 7);
        return;
    }
    QVERIFY(m_app->dialogs.messageTexts().isEmpty());
    if (outcome.startsWith(QLatin1String("jump"))) {
        QCOMPARE(QStringLiteral("jump %1:%2").arg(sura(m_window)).arg(verse(m_window)), outcome);
        QCOMPARE(readerSettingNamed(QStringLiteral("setSura")), QStringLiteral("7"));
        QCOMPARE(readerSettingNamed(QStringLiteral("setVerse")), QStringLiteral("1"));
        QVERIFY(jump->isHidden());
    } else {
        QCOMPARE(sura(m_window), 7);
        QVERIFY(!jump->isHidden());
        QCOMPARE(QStringLiteral("dialog %1 %2").arg(jump->text1()->text(), jump->text2()->text()),
                 outcome);
        QCOMPARE(pane->selText(), QStringLiteral("19"));
        jump->hide();
    }
}

void ReadingTest::goToVerse_data()
{
    QTest::addColumn<QString>("suraBox");
    QTest::addColumn<QString>("verseBox");
    QTest::addColumn<QString>("outcome"); // "sura:position" or the message
    QTest::newRow("2:0 opening line") << "2"
                                      << "0"
                                      << "2:1";
    QTest::newRow("2:286 last verse") << "2"
                                      << "286"
                                      << "2:287";
    QTest::newRow("2:287") << "2"
                           << "287" << noSuchVerse;
    QTest::newRow("1:0") << "1"
                         << "0" << wrongVerse;
    QTest::newRow("9:0") << "9"
                         << "0" << wrongVerse;
    QTest::newRow("1:7") << "1"
                         << "7"
                         << "1:7";
    QTest::newRow("1:8") << "1"
                         << "8" << noSuchVerse;
    QTest::newRow("sura 0") << "0"
                            << "1" << noSuchVerse;
    QTest::newRow("sura 115") << "115"
                              << "1" << noSuchVerse;
    QTest::newRow("empty sura box") << ""
                                    << "1" << noSuchVerse;
    QTest::newRow("letters") << "abc"
                             << "1" << noSuchVerse;
    QTest::newRow("empty verse box: the opening line") << "2"
                                                       << ""
                                                       << "2:1";
    QTest::newRow("empty verse box in sura 9") << "9"
                                               << "" << wrongVerse;
    QTest::newRow("blanks between digits") << " 1 2"
                                           << "5"
                                           << "12:6";
}

void ReadingTest::goToVerse()
{
    QFETCH(QString, suraBox);
    QFETCH(QString, verseBox);
    QFETCH(QString, outcome);
    goTo(5, 5);
    frmJLoc *jump = singleWindow<frmJLoc>();
    jump->setVerse(suraBox, verseBox);
    jump->GoToVerse();
    if (outcome.contains(QLatin1Char(':'))) {
        QVERIFY(m_app->dialogs.messageTexts().isEmpty());
        QCOMPARE(QStringLiteral("%1:%2").arg(sura(m_window)).arg(position(m_window)), outcome);
        QVERIFY(jump->isHidden());
    } else {
        QCOMPARE(m_app->dialogs.messageTexts(), QStringList{outcome});
        QCOMPARE(m_app->dialogs.last().icon, MessageIcon::Information);
        QCOMPARE(sura(m_window), 5);
        QCOMPARE(verse(m_window), 5);
    }
    // Every jump, refused or not, remembers the verse shown before it.
    QCOMPARE(readerSettingNamed(QStringLiteral("setSura")), QStringLiteral("5"));
    QCOMPARE(readerSettingNamed(QStringLiteral("setVerse")), QStringLiteral("5"));
}

void ReadingTest::refusedJumpStillRemembersAndLeavesTopicMode()
{
    const int last9 = scalar(QStringLiteral("Select max(verse) from Lumtex where sura=9")).toInt();
    goTo(9, last9);
    goTo(9, last9);
    QCOMPARE(verse(m_window), last9);
    QVERIFY(m_app->dialogs.messageTexts().isEmpty());
    goTo(9, last9 + 1);
    QCOMPARE(m_app->dialogs.messageTexts(), QStringList{noSuchVerse});

    m_window->setsql(QStringLiteral("Select * from Articles where sura>0 order by sura, verse"));
    m_window->setTopicMode(true);
    const QString s = QString::number(m_window->currentVerse()->sura);
    goTo(1, 0);
    QVERIFY(!m_window->topicMode());
    QCOMPARE(readerSettingNamed(QStringLiteral("setSura")), s);
    // Jumping to the sura already shown while a topic is shown reloads it.
    goTo(9, 3);
    m_window->setsql(QStringLiteral("Select * from Articles where sura>0 order by sura, verse"));
    m_window->setTopicMode(true);
    goTo(9, 4);
    QCOMPARE(m_window->mainQuery(),
             QStringLiteral("Select * from Lumtex where Sura=9 order by Verse"));
    QCOMPARE(verse(m_window), 4);
}

void ReadingTest::jumpDialog()
{
    m_window->button(QStringLiteral("Command5"))->click();
    frmJLoc *jump = singleWindow<frmJLoc>();
    QVERIFY(jump->isVisible());
    QCOMPARE(jump->windowTitle(), QStringLiteral("Jump to a Location"));
    QCOMPARE(jump->text1()->text(), QStringLiteral("1"));
    jump->text1()->setText(QStringLiteral("12"));
    QCOMPARE(jump->Label3()->text(), QStringLiteral("(verses 111)"));
    jump->text1()->setText(QStringLiteral("9"));
    const int rows9 = scalar(QStringLiteral("Select count(*) from Lumtex where sura=9")).toInt();
    QCOMPARE(jump->Label3()->text(), QStringLiteral("(verses %1)").arg(rows9));
    // A sura that does not exist has no count: typing 115 does not leave sura 11's.
    jump->text1()->clear();
    jump->text1()->setFocus();
    QTest::keyClicks(jump->text1(), QStringLiteral("11"));
    QCOMPARE(
        jump->Label3()->text(),
        QStringLiteral("(verses %1)")
            .arg(scalar(QStringLiteral("Select count(*) - 1 from Lumtex where sura=11")).toInt()));
    QTest::keyClick(jump->text1(), Qt::Key_5);
    QCOMPARE(jump->Label3()->text(), QString());
    jump->text1()->setText(QStringLiteral("x"));
    QCOMPARE(jump->Label3()->text(), QString());

    // Enter in the sura box goes on to the verse box, Enter there jumps.
    jump->text1()->setText(QStringLiteral("12"));
    jump->activateWindow();
    jump->text1()->setFocus();
    QTest::keyClick(jump->text1(), Qt::Key_Return);
    QCOMPARE(jump->focusWidget(), jump->text2());
    jump->text2()->setText(QStringLiteral("4"));
    QTest::keyClick(jump->text2(), Qt::Key_Return);
    QCOMPARE(sura(m_window), 12);
    QCOMPARE(verse(m_window), 4);
    QVERIFY(jump->isHidden());

    m_window->button(QStringLiteral("Command5"))->click();
    QTest::keyClick(jump, Qt::Key_Escape);
    QVERIFY(jump->isHidden());

    // Every time the dialog becomes active the sura box has the focus, also when the
    // dialog was open already and F6 brings it back.
    m_window->button(QStringLiteral("Command5"))->click();
    QTRY_VERIFY(jump->isActiveWindow());
    jump->text2()->setFocus();
    QCOMPARE(jump->focusWidget(), jump->text2());
    m_window->activateWindow();
    QTRY_VERIFY(m_window->isActiveWindow() && !jump->isActiveWindow());
    QTest::keyClick(m_window->Msg2(), Qt::Key_F6);
    QTRY_VERIFY(jump->isActiveWindow());
    QCOMPARE(jump->focusWidget(), jump->text1());
    QVERIFY(jump->text1()->hasSelectedText());
    jump->cancel();
}

void ReadingTest::hitList()
{
    const QString hits =
        QStringLiteral("Select * from Lumtex where (sura=3 and verse=7) or (sura=20 "
                       "and verse=1) or (sura=2 and verse=255) order by sura, verse");
    m_window->setSQL2(hits);
    QCOMPARE(QStringLiteral("%1:%2").arg(sura(m_window)).arg(verse(m_window)),
             QStringLiteral("2:255"));
    QTest::keyClick(m_window->Msg2(), Qt::Key_Plus);
    QCOMPARE(QStringLiteral("%1:%2").arg(sura(m_window)).arg(verse(m_window)),
             QStringLiteral("3:7"));
    QTest::keyClick(m_window->Msg2(), Qt::Key_Plus);
    QCOMPARE(QStringLiteral("%1:%2").arg(sura(m_window)).arg(verse(m_window)),
             QStringLiteral("20:1"));
    QVERIFY(m_app->dialogs.messageTexts().isEmpty());
    goTo(1, 1);
    QTest::keyClick(m_window->Msg2(), Qt::Key_Plus);
    QCOMPARE(m_app->dialogs.messageTexts(), QStringList{QStringLiteral("End of Search reached")});
    QCOMPARE(m_app->dialogs.last().icon, MessageIcon::Information);
    QCOMPARE(QStringLiteral("%1:%2").arg(sura(m_window)).arg(verse(m_window)),
             QStringLiteral("20:1"));
    QTest::keyClick(m_window->Msg2(), Qt::Key_Minus);
    QTest::keyClick(m_window->Msg2(), Qt::Key_Minus);
    QCOMPARE(QStringLiteral("%1:%2").arg(sura(m_window)).arg(verse(m_window)),
             QStringLiteral("2:255"));
    m_app->dialogs.clear();
    QTest::keyClick(m_window->Msg2(), Qt::Key_Minus);
    QCOMPARE(m_app->dialogs.messageTexts(), QStringList{QStringLiteral("End of Search reached")});
    QCOMPARE(QStringLiteral("%1:%2").arg(sura(m_window)).arg(verse(m_window)),
             QStringLiteral("2:255"));
}

void ReadingTest::hitKeysWithoutASearch()
{
    // A new window has no hit list: "+" and "-" do nothing, not even repeat the last jump.
    m_window->mnuONW();
    Velnora2 *other = currentMainWindow();
    QVERIFY(other && other != m_window);
    goTo(30, 3);
    goTo(1, 1);
    QCOMPARE(sura(m_window), 1);
    QTest::keyClick(other->Msg2(), Qt::Key_Plus);
    QTest::keyClick(other->Msg2(), Qt::Key_Minus);
    QCOMPARE(sura(other), 1);
    QCOMPARE(sura(m_window), 1);
    QVERIFY(m_app->dialogs.messageTexts().isEmpty());
    other->hide();
    mainWindowGone(other);
    RemoveWindow();
    other->deleteLater();
    setCurrentMainWindow(m_window);
}

void ReadingTest::reload_data()
{
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("verse");
    QTest::addColumn<int>("position");
    QTest::newRow("sura 1") << 1 << 3 << 3;
    QTest::newRow("sura 2") << 2 << 3 << 4;
}

void ReadingTest::reload()
{
    QFETCH(int, sura);
    QFETCH(int, verse);
    QFETCH(int, position);
    m_window->setsql(
        QStringLiteral("Select * from Lumtex where sura=%1 and verse=%2").arg(sura).arg(verse));
    m_window->setTopicMode(true);
    const QString before = readerSettingNamed(QStringLiteral("setSura"));
    m_window->reload();
    QCOMPARE(::position(m_window), position);
    QCOMPARE(::verse(m_window), verse);
    QVERIFY(!m_window->topicMode());
    QCOMPARE(readerSettingNamed(QStringLiteral("setSura")), before);
}

void ReadingTest::showVerse_data()
{
    QTest::addColumn<bool>("suraQuery");
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("verse");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("listEntry");
    QTest::newRow("sura list") << false << 2 << 5 << true
                               << "Select * from Lumtex where Sura=2 order by Verse" << 6 << 2;
    QTest::newRow("sura list, no opening line")
        << false << 9 << 3 << true << "Select * from Lumtex where Sura=9 order by Verse" << 3 << 9;
    QTest::newRow("verse beyond the sura")
        << false << 1 << 8 << true << "Select * from Lumtex where Sura=1 order by Verse" << 1 << 1;
    QTest::newRow("sura query") << true << 2 << 5 << true
                                << "Select * from Lumtex where sura=2 order by sura, verse" << 6
                                << 2;
    QTest::newRow("sura query without rows")
        << true << 115 << 1 << false << "Select * from Lumtex where sura=115 order by sura, verse"
        << 0 << 1;
}

// Every caller goes to a verse through showVerse: topic mode ends, the sura is loaded and
// the cursor stands on the verse; the sura list names the sura; no position is recorded.
void ReadingTest::showVerse()
{
    QFETCH(bool, suraQuery);
    QFETCH(int, sura);
    QFETCH(int, verse);
    QFETCH(bool, shown);
    QFETCH(QString, query);
    QFETCH(int, position);
    QFETCH(int, listEntry);
    m_window->setTopicMode(true);
    const QString before = readerSettingNamed(QStringLiteral("setSura"));
    Velnora2::ShowVerseOptions how;
    if (suraQuery)
        how |= Velnora2::ShowVerseOption::SuraQuery;
    QCOMPARE(m_window->showVerse({sura, verse}, how), shown);
    QVERIFY(!m_window->topicMode());
    QCOMPARE(m_window->mainQuery(), query);
    QCOMPARE(::position(m_window), position);
    if (shown)
        QCOMPARE(::sura(m_window), sura);
    else
        QVERIFY(!m_window->currentVerse());
    QCOMPARE(m_window->sqCh()->currentIndex(), listEntry);
    QCOMPARE(readerSettingNamed(QStringLiteral("setSura")), before);
}

void ReadingTest::cascadeOffsets()
{
    m_window->incLT();
    m_window->incLT();
    QCOMPARE(m_window->marginLeft(), 600);
    QCOMPARE(m_window->marginTop(), 600);
    m_window->decLT();
    QCOMPARE(m_window->marginLeft(), 300);
    m_window->decLT();
    m_window->decLT();
    QCOMPARE(m_window->marginLeft(), 0);
    QCOMPARE(m_window->marginTop(), 0);
}

void ReadingTest::handlersThatMakeTheWindowCurrent_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<bool>("current");
    for (const char *h : {"F1", "F10", "+", "-", "PageUp", "PageDown", "Left", "Right", "Home",
                          "End", "right button", "Random", "Go to Verse", "F6", "Jump to Verse"})
        QTest::newRow(h) << QString::fromLatin1(h) << true;
    for (const char *h : {"sura list", ">>", "<<", ">", "<", "scroll bar", "previously navigated",
                          "verse near the caret"})
        QTest::newRow(h) << QString::fromLatin1(h) << false;
}

void ReadingTest::handlersThatMakeTheWindowCurrent()
{
    QFETCH(QString, handler);
    QFETCH(bool, current);
    m_window->navigator()->selectSuraEntry(3);
    goTo(3, 5);
    auto *other = new Velnora2();
    QVERIFY(other->startUp());
    setCurrentMainWindow(other);
    m_app->dialogs.defaultAnswer = Answer::Ok;
    RichTextBox *pane = m_window->Msg2();
    const QHash<QString, Qt::Key> keys{
        {"F1", Qt::Key_F1},     {"F10", Qt::Key_F10},       {"+", Qt::Key_Plus},
        {"-", Qt::Key_Minus},   {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
        {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right},   {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},   {"F6", Qt::Key_F6}};
    if (keys.contains(handler)) {
        QTest::keyClick(pane, keys.value(handler));
    } else if (handler == QLatin1String("right button")) {
        QTest::mousePress(pane->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        m_window->popupMenu()->hide();
    } else if (handler == QLatin1String("Random")) {
        m_window->button(QStringLiteral("cmdRandom"))->click();
    } else if (handler == QLatin1String("Go to Verse")) {
        m_window->button(QStringLiteral("Command5"))->click();
    } else if (handler == QLatin1String("Jump to Verse")) {
        m_window->popupMenu()->findChild<QAction *>(QStringLiteral("mnuJump"))->trigger();
    } else if (handler == QLatin1String("sura list")) {
        m_window->sqCh()->setCurrentIndex(7);
    } else if (handler == QLatin1String(">>")) {
        m_window->button(QStringLiteral("Command20"))->click();
    } else if (handler == QLatin1String("<<")) {
        m_window->button(QStringLiteral("Command21"))->click();
    } else if (handler == QLatin1String(">")) {
        m_window->button(QStringLiteral("Command8"))->click();
    } else if (handler == QLatin1String("<")) {
        m_window->button(QStringLiteral("Command9"))->click();
    } else if (handler == QLatin1String("scroll bar")) {
        m_window->RecScroll()->setValue(2);
    } else if (handler == QLatin1String("previously navigated")) {
        m_window->findChild<QAction *>(QStringLiteral("mnuPNV"))->trigger();
    } else if (handler == QLatin1String("verse near the caret")) {
        pane->setSelStart(3);
        m_window->popupMenu()->findChild<QAction *>(QStringLiteral("mnuGTV"))->trigger();
    }
    QCOMPARE(currentMainWindow() == m_window, current);
    singleWindow<frmJLoc>()->hide();
    m_app->dialogs.defaultAnswer.reset();
    setCurrentMainWindow(m_window);
    other->hide();
    mainWindowGone(other);
    delete other;
}

void ReadingTest::popupMenu()
{
    QStringList entries;
    for (QAction *a : m_window->popupMenu()->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(entries.join(QLatin1Char('|')),
             QStringLiteral("&Select All Text|Copy &Selected Text|Copy &Entire Text|&Custom Copy|-|"
                            "&Remove Color Highlightings|-|&Go to Verse selected by the Cursor|"
                            "&Jump to Verse|-|&Footnotes for Verse selected by the Cursor|-|"
                            "&Search Selected Word/Phrase|-|Get &Dictionary Meaning from "
                            "Merriam-Webster"));
}

int runReadingTests(int argc, char **argv)
{
    ReadingTest test;
    return runTestClass(test, argc, argv);
}

#include "tst_reading.moc"
