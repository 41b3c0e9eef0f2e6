#include "AppFixture.h"
#include "ColorValueGui.h"
#include "Database.h"
#include "HighlightColorList.h"
#include "HighlightPalette.h"
#include "HtmlToText.h"
#include "InstallationFolder.h"
#include "LanguageConnection.h"
#include "ModHighlight.h"
#include "ReaderSettings.h"
#include "RichTextBox.h"
#include "RtfReader.h"
#include "SearchTerms.h"
#include "ToolReading.h"
#include "Velnora2.h"
#include "Velnora2Emphasis.h"
#include "Velnora2Renderer.h"
#include "WindowRegistry.h"
#include "frmAEH.h"
#include "frmJLoc.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

const QColor yellow(255, 255, 0);
const QColor green(0, 255, 0);

// A verse block as the database stores it, with what trips a text search on RTF code:
// words that are control words elsewhere, numbers that are parameters elsewhere, the
// RTF special characters as text, a character-spacing code inside a word, a bold
// subtitle and a run that is highlighted already.
const QString kBlock = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
    "Arial;}{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}}\r\n{\\colortbl "
    ";\\red0\\green0\\blue128;\\red0\\green255\\blue0;}\r\n\\viewkind4\\uc1\\pard\\cf1\\b\\f1"
    "\\fs21 Mercy of the Lord\\cf0\\b0\\par\r\n[2:5] Mercy and MERCY, the m\\expndtw-10 ercy; "
    "par b li fs21 19 back\\\\slash open\\{brace God is great, heaven and earth, "
    "\\highlight2 green mercy run\\highlight0  end.\\par\r\n\\par\r\n\\fs20 *2:5 A "
    "note.\\par\r\n}");

QString blockText()
{
    return QStringLiteral("Mercy of the Lord\n[2:5] Mercy and MERCY, the mercy; par b li fs21 19 "
                          "back\\slash open{brace God is great, heaven and earth, green mercy "
                          "run end.\n\n*2:5 A note.");
}

bool execSql(const QString &sql, const QVariantList &params = {})
{
    Database db;
    return db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                   databasePassword()) &&
           db.exec(sql, params);
}

void goTo(int s, int v)
{
    frmJLoc *jump = singleWindow<frmJLoc>();
    jump->setVerse(QString::number(s), QString::number(v));
    jump->GoToVerse();
}

void setEmphasis(const QString &check5, const QString &capitals, const QString &colour)
{
    saveProgramSetting(QStringLiteral("Search Config"), QStringLiteral("check5"), check5);
    saveReaderSettingNamed(QStringLiteral("opHM0"), capitals);
    saveReaderSettingNamed(QStringLiteral("frmHU"), colour);
}

QTextCharFormat formatAt(QTextDocument *d, int position)
{
    QTextCursor c(d);
    c.setPosition(position + 1);
    return c.charFormat();
}

// The positions of every occurrence of a word in the document text, letter case ignored.
QList<int> occurrences(QTextDocument *d, const QString &word)
{
    QList<int> at;
    if (word.isEmpty())
        return at;
    const QString text = d->toPlainText();
    for (qsizetype i = text.indexOf(word, 0, Qt::CaseInsensitive); i >= 0;
         i = text.indexOf(word, i + word.size(), Qt::CaseInsensitive))
        at.append(int(i));
    return at;
}

// The characters shown with a background, as a mask over the document text ("-" none,
// "y" yellow, "g" green, "?" another colour).
QString backgroundMask(QTextDocument *d)
{
    const QString text = d->toPlainText();
    QString mask(text.size(), u'-');
    for (int i = 0; i < text.size(); ++i) {
        const QTextCharFormat f = formatAt(d, i);
        if (f.background().style() == Qt::NoBrush)
            continue;
        const QColor c = f.background().color();
        mask[i] = c == yellow ? u'y' : c == green ? u'g' : u'?';
    }
    return mask;
}

QString expectedMask(const QString &text, const QStringList &words, QChar mark)
{
    QString mask(text.size(), u'-');
    const QString green = QStringLiteral("green mercy run");
    const qsizetype g = text.indexOf(green, 0, Qt::CaseInsensitive);
    for (qsizetype i = 0; g >= 0 && i < green.size(); ++i)
        mask[g + i] = u'g';
    for (const QString &word : words) {
        if (word.isEmpty())
            continue;
        for (qsizetype i = text.indexOf(word, 0, Qt::CaseInsensitive); i >= 0;
             i = text.indexOf(word, i + word.size(), Qt::CaseInsensitive)) {
            for (qsizetype k = 0; k < word.size(); ++k)
                mask[i + k] = mark;
        }
    }
    return mask;
}

QString upperOccurrences(QString text, const QString &word)
{
    if (word.isEmpty())
        return text;
    for (qsizetype i = text.indexOf(word, 0, Qt::CaseInsensitive); i >= 0;
         i = text.indexOf(word, i + word.size(), Qt::CaseInsensitive))
        text.replace(i, word.size(), word.toUpper());
    return text;
}

// A box of a fixed size with numbered lines, laid out and shown.
void fillLines(RichTextBox *box, int lines, const QString &word)
{
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral("Line %1 of the %2 text").arg(i).arg(i % 3 ? word : word.toUpper());
    box->setText(text.join(QStringLiteral("\r\n")));
}

} // namespace

class HighlightTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // The query splitter of the emphasis.
    void splitsQueries_data();
    void splitsQueries();
    void keepsAtMostTheCapacity();

    // Highlighting in a rich-text box.
    void getHLColor_data();
    void getHLColor();
    void highlightsEveryOccurrence_data();
    void highlightsEveryOccurrence();
    void highlightsSelectionInsideAnotherColour();
    void keepsTheFirstVisibleLine();
    void readsTheColourTable();

    // Term emphasis in the reading pane.
    void settingsSwitchTheEmphasis_data();
    void settingsSwitchTheEmphasis();
    void emphasisActsOnTextOnly_data();
    void emphasisActsOnTextOnly();
    void queriesFromTheSearch_data();
    void queriesFromTheSearch();
    void offsonEndsTheEmphasis();
    void removeColorHighlightings();
    void highlightedPaneReadsBackElsewhere();

    // The highlight words dialog.
    void dialogOkEmphasisesItsWords();
    void dialogWithEmptyBoxes();
    void dialogEscapeAndCancelChangeNothing();
    void dialogDeleteAll();
    void menuFillsAndPlacesTheDialog();

private:
    QTextDocument *pane() const { return m_window->Msg2()->document(); }
    QString paneText() const { return pane()->toPlainText(); }
    // The pane after a search shown in the main window.
    void search(const QString &query) { m_window->colorMV(query); }
    frmAEH *openDialog();

    AppFixture *m_app = nullptr;
    Velnora2 *m_window = nullptr;
};

void HighlightTest::initTestCase()
{
    m_app = new AppFixture;
    QVERIFY(
        execSql(QStringLiteral("update Lumtex set Words=?1 where sura=2 and verse=5"), {kBlock}));
    m_window = m_app->openFirstMainWindow();
    QVERIFY(m_window);
}

void HighlightTest::cleanupTestCase()
{
    delete m_app;
}

void HighlightTest::init()
{
    // The first-use display settings, each test's emphasis switched on in both ways.
    writeFirstUseValues();
    setEmphasis("1", "1", "1");
    setCurrentMainWindow(m_window);
    m_window->getNV();
    m_window->resetfrmAEHon();
    m_window->OFFson();
    goTo(2, 5);
    m_app->dialogs.clear();
}

frmAEH *HighlightTest::openDialog()
{
    m_window->menuBar()->findChild<QAction *>(QStringLiteral("mnuAEH"))->trigger();
    frmAEH *dialog = existingSingleWindow<frmAEH>();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// ---------------------------------------------------------------- splitter

void HighlightTest::splitsQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QList<int>>("ops");
    QTest::newRow("required and optional, repeated")
        << "+a +b /c" << QStringList{"a", "b", "c", "a", "b"} << QList<int>{1, 1, 3, 3, 3};
    QTest::newRow("text before the first operator")
        << "heaven +earth" << QStringList{"heaven", "earth"} << QList<int>{0, 1};
    QTest::newRow("last character is never an operator")
        << "a+" << QStringList{"a+"} << QList<int>{0};
    QTest::newRow("one character gives no term") << "x" << QStringList{""} << QList<int>{0};
    QTest::newRow("operator at the end")
        << "mercy + " << QStringList{"mercy", ""} << QList<int>{0, 1};
    QTest::newRow("absent and optional")
        << "\\evil /good" << QStringList{"evil", "good"} << QList<int>{2, 3};
    QTest::newRow("phrases keep their inner blanks")
        << "+most merciful /lord of all "
        << QStringList{"most merciful", "lord of all", "most merciful"} << QList<int>{1, 3, 3};
    QTest::newRow("required term at the very end is not repeated")
        << "/a +b" << QStringList{"a", "b"} << QList<int>{3, 1};
}

void HighlightTest::splitsQueries()
{
    QFETCH(QString, query);
    QFETCH(QStringList, terms);
    QFETCH(QList<int>, ops);
    const QList<SearchTerm> split = splitSearchTerms(query, Velnora2Emphasis::termCapacity);
    QStringList texts;
    QList<int> codes;
    for (const SearchTerm &t : split) {
        texts << t.text;
        codes << t.op;
    }
    QCOMPARE(texts, terms);
    QCOMPARE(codes, ops);
}

void HighlightTest::keepsAtMostTheCapacity()
{
    QString query;
    for (int i = 0; i < 210; ++i)
        query += QStringLiteral("+t%1 ").arg(i);
    const QList<SearchTerm> split = splitSearchTerms(query, Velnora2Emphasis::termCapacity);
    QCOMPARE(split.size(), 201);
    QCOMPARE(split.first().text, QStringLiteral("t0"));
    QCOMPARE(split.last().text, QStringLiteral("t200"));

    m_window->colorMV(query);
    QCOMPARE(m_window->emphasis()->lastTermIndex(), 200);
    QCOMPARE(m_window->emphasis()->highlightTerm(200), QStringLiteral("t200"));
}

// ---------------------------------------------------------------- rich-text box

void HighlightTest::getHLColor_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QColor>("text");
    const QColor unchanged(1, 2, 3);
    QTest::newRow("Yellow") << 0 << 65535 << QColor(Qt::black);
    QTest::newRow("Red") << 1 << 255 << QColor(Qt::white);
    QTest::newRow("Green") << 2 << 65280 << QColor(Qt::black);
    QTest::newRow("Blue") << 3 << 16711680 << QColor(Qt::white);
    QTest::newRow("Cyan") << 4 << 16776960 << QColor(Qt::black);
    QTest::newRow("Navy") << 5 << 8388608 << QColor(Qt::white);
    QTest::newRow("no selection") << -1 << 0 << unchanged;
}

void HighlightTest::getHLColor()
{
    QFETCH(int, position);
    QFETCH(int, colour);
    QFETCH(QColor, text);
    HighlightColorList list;
    QCOMPARE(list.count(), 6);
    QPalette p = list.palette();
    p.setColor(QPalette::ButtonText, QColor(1, 2, 3));
    list.setPalette(p);
    list.setCurrentIndex(position);
    QCOMPARE(GetHLColor(&list), colour);
    QCOMPARE(list.palette().color(QPalette::ButtonText), text);
    if (position >= 0)
        QCOMPARE(list.palette().color(QPalette::Button), toQColor(colour));
}

void HighlightTest::highlightsEveryOccurrence_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("mask");
    const QString head = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}");
    QTest::newRow("letter case ignored and kept")
        << head + "{\\colortbl ;\\red255\\green255\\blue0;}\\f0 Mercy, MERCY and mercy.}"
        << "mercy" << 65535 << "yyyyy--yyyyy-----yyyyy-";
    QTest::newRow("colour new to the table, red text keeps its colour")
        << head + "{\\colortbl ;\\red255\\green0\\blue0;}\\f0\\cf1 word\\cf0  and word}"
        << "word" << 65535 << "yyyy-----yyyy";
    QTest::newRow("word holding a marker's characters")
        << head + "\\f0 a %%%ZSTART%%% b}"
        << "%%%ZSTART%%%" << 65535 << "--yyyyyyyyyyyy--";
    QTest::newRow("black highlights nothing") << head + "\\f0 a word}"
                                              << "word" << 0 << "------";
    QTest::newRow("a word that does not occur") << head + "\\f0 a word}"
                                                << "other" << 65535 << "------";
    QTest::newRow("empty word") << head + "\\f0 a word}"
                                << "" << 65535 << "------";
}

void HighlightTest::highlightsEveryOccurrence()
{
    QFETCH(QString, rtf);
    QFETCH(QString, word);
    QFETCH(int, colour);
    QFETCH(QString, mask);
    QWidget form;
    RichTextBox box(&form);
    box.setTextRtf(rtf);
    const QString before = box.text();
    const QString rtfBefore = box.textRtf();
    QList<QColor> foreground;
    for (int i = 0; i < before.size(); ++i)
        foreground << formatAt(box.document(), i).foreground().color();

    HighlightWord(&form, &box, word, colour);
    QCOMPARE(box.text(), before);
    QCOMPARE(backgroundMask(box.document()), mask);
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(formatAt(box.document(), i).foreground().color(), foreground[i]);
    QCOMPARE(box.selStart(), 0);
    QVERIFY(form.updatesEnabled());
    if (!mask.contains(u'y'))
        QCOMPARE(box.textRtf(), rtfBefore);

    // Highlighting in a second colour, then removing every highlight.
    HighlightWord(&form, &box, QStringLiteral("a"), 255);
    RemoveHighlight(&form, &box);
    QVERIFY(!box.textRtf().contains(QStringLiteral("\\highlight")));
    QCOMPARE(backgroundMask(box.document()), QString(before.size(), u'-'));
    QCOMPARE(box.text(), before);
}

void HighlightTest::highlightsSelectionInsideAnotherColour()
{
    QWidget form;
    RichTextBox box(&form);
    // Ten colours in use before yellow: its index has two digits.
    QString table = QStringLiteral("{\\colortbl ;");
    QString used;
    for (int i = 1; i <= 10; ++i) {
        table += QStringLiteral("\\red%1\\green0\\blue0;").arg(i);
        used += QStringLiteral("\\cf%1 .").arg(i);
    }
    table += QStringLiteral("\\red255\\green255\\blue0;}");
    box.setTextRtf(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}") + table +
                   QStringLiteral("\\f0 ") + used +
                   QStringLiteral("\\cf0 one \\highlight11 two three four\\highlight0  five}"));
    QCOMPARE(LoadColorTable(&box).size(), 12);
    box.select(18, 5); // "three"
    HighlightSelection(&form, &box, colorFromRgb(255, 0, 0));
    QCOMPARE(backgroundMask(box.document()).replace(u'?', u'r'),
             QStringLiteral("--------------yyyyrrrrryyyyy-----"));
    QCOMPARE(box.selStart(), 18);
    QCOMPARE(box.selLength(), 0);

    RemoveHighlight(&form, &box);
    const QString rtf = box.textRtf();
    QVERIFY(!rtf.contains(QStringLiteral("\\highlight")));
    QCOMPARE(rtfToPlainText(rtf), QStringLiteral("..........one two three four five"));
}

void HighlightTest::keepsTheFirstVisibleLine()
{
    QWidget form;
    form.resize(400, 200);
    RichTextBox box(&form);
    box.setGeometry(0, 0, 400, 200);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    fillLines(&box, 120, QStringLiteral("mercy"));
    box.scrollToLine(40);
    QCOMPARE(box.firstVisibleLine(), 40);

    HighlightWord(&form, &box, QStringLiteral("mercy"), 65535);
    QVERIFY(box.textRtf().contains(QStringLiteral("\\highlight")));
    QCOMPARE(box.firstVisibleLine(), 40);
    RemoveHighlight(&form, &box);
    QCOMPARE(box.firstVisibleLine(), 40);
    QVERIFY(form.updatesEnabled());
}

void HighlightTest::readsTheColourTable()
{
    RichTextBox box;
    box.setTextRtf(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl "
                                  ";\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\f0\\cf1 "
                                  "a\\cf2 b}"));
    QCOMPARE(LoadColorTable(&box), (QList<ColorValue>{0, 255, 16711680}));
}

// ---------------------------------------------------------------- reading pane

void HighlightTest::settingsSwitchTheEmphasis_data()
{
    QTest::addColumn<QString>("check5");
    QTest::addColumn<QString>("capitals");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("both") << "1"
                          << "1"
                          << "1" << true << true;
    QTest::newRow("capitals only") << "1"
                                   << "True"
                                   << "0" << true << false;
    QTest::newRow("colour only") << "1"
                                 << "False"
                                 << "1" << false << true;
    QTest::newRow("Highlight Matches off") << "0"
                                           << "1"
                                           << "1" << false << false;
    QTest::newRow("Highlight Matches unreadable") << "yes"
                                                  << "1"
                                                  << "1" << false << false;
    QTest::newRow("settings unreadable") << "1"
                                         << ""
                                         << "on" << false << false;
}

void HighlightTest::settingsSwitchTheEmphasis()
{
    QFETCH(QString, check5);
    QFETCH(QString, capitals);
    QFETCH(QString, colour);
    QFETCH(bool, bold);
    QFETCH(bool, highlighted);
    setEmphasis(check5, capitals, colour);
    search(QStringLiteral("heaven"));
    const QString text = bold ? upperOccurrences(blockText(), "heaven") : blockText();
    QCOMPARE(paneText(), text);
    const int at = occurrences(pane(), QStringLiteral("heaven")).value(0, -1);
    QVERIFY(at > 0);
    QCOMPARE(formatAt(pane(), at).fontWeight() >= QFont::Bold, bold);
    QCOMPARE(formatAt(pane(), at + 5).fontWeight() >= QFont::Bold, bold);
    QVERIFY(formatAt(pane(), at + 6).fontWeight() < QFont::Bold);
    QCOMPARE(backgroundMask(pane()),
             expectedMask(text, highlighted ? QStringList{"heaven"} : QStringList{}, u'y'));
}

void HighlightTest::emphasisActsOnTextOnly_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("shown");
    for (const char *term : {"par", "b", "li", "fs", "fs21", "19", "\\", "{", "Arial", "mercy"})
        QTest::newRow(term) << QString::fromLatin1(term) << QString::fromLatin1(term);
    QTest::newRow("God is: the rest is emphasised") << "God is"
                                                    << " is";
    QTest::newRow("spaced word matches whole") << "the mercy"
                                               << "the mercy";
    QTest::newRow("blanks only") << "   "
                                 << "";
}

void HighlightTest::emphasisActsOnTextOnly()
{
    QFETCH(QString, term);
    QFETCH(QString, shown);
    frmAEH *dialog = openDialog();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->txt(0), term);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);

    // The text is the block's, with the term in capitals; no code shows.
    const QString expected = upperOccurrences(blockText(), shown);
    QCOMPARE(paneText(), expected);
    const QList<int> hits = occurrences(pane(), shown);
    QCOMPARE(hits.isEmpty(), !blockText().contains(shown, Qt::CaseInsensitive) || shown.isEmpty());
    for (int at : hits) {
        for (int k = 0; k < shown.size(); ++k)
            QVERIFY2(formatAt(pane(), at + k).fontWeight() >= QFont::Bold, qPrintable(expected));
    }
    QCOMPARE(backgroundMask(pane()), expectedMask(expected, {shown}, u'y'));
    // Bold where the block is bold, and after a hit inside it: the subtitle.
    QVERIFY(formatAt(pane(), 16).fontWeight() >= QFont::Bold);
    // The font table took no term: the verse is shown in the chosen font.
    QCOMPARE(formatAt(pane(), 20).fontFamilies().toStringList().value(0),
             QStringLiteral("Arial Narrow"));
}

void HighlightTest::queriesFromTheSearch_data()
{
    QTest::addColumn<QStringList>("queries");
    QTest::addColumn<QStringList>("emphasised");
    QTest::newRow("phrase in any letter case") << QStringList{"mercy"} << QStringList{"mercy"};
    QTest::newRow("required and optional terms")
        << QStringList{"+heaven +earth /great"} << QStringList{"heaven", "earth", "great"};
    QTest::newRow("text before an operator")
        << QStringList{"heaven +earth"} << QStringList{"heaven", "earth"};
    QTest::newRow("operator query after a phrase")
        << QStringList{"mercy", "+heaven"} << QStringList{"heaven"};
    QTest::newRow("phrase after an operator query")
        << QStringList{"+heaven", "earth"} << QStringList{"earth"};
    QTest::newRow("apostrophes doubled for SQL, blank appended")
        << QStringList{"Lord''s "} << QStringList{};
    QTest::newRow("phrase with its trailing blank still matches at a comma")
        << QStringList{"great "} << QStringList{"great"};
}

void HighlightTest::queriesFromTheSearch()
{
    QFETCH(QStringList, queries);
    QFETCH(QStringList, emphasised);
    for (const QString &query : queries)
        search(query);
    QString expected = blockText();
    for (const QString &word : emphasised)
        expected = upperOccurrences(expected, word);
    QCOMPARE(paneText(), expected);
    QCOMPARE(backgroundMask(pane()), expectedMask(expected, emphasised, u'y'));
    if (queries.first() == QLatin1String("Lord''s "))
        QCOMPARE(m_window->emphasis()->highlightPhrase(), QStringLiteral("Lord's"));
}

void HighlightTest::offsonEndsTheEmphasis()
{
    search(QStringLiteral("+heaven +earth"));
    QVERIFY(paneText().contains(QStringLiteral("HEAVEN")));
    m_window->OFFson();
    QCOMPARE(m_window->emphasis()->lastTermIndex(), -1);
    goTo(2, 5);
    QCOMPARE(paneText(), blockText());
    QCOMPARE(backgroundMask(pane()), expectedMask(blockText(), {}, u'y'));
}

void HighlightTest::removeColorHighlightings()
{
    setEmphasis("1", "0", "1");
    search(QStringLiteral("mercy"));
    QCOMPARE(backgroundMask(pane()), expectedMask(blockText(), {"mercy"}, u'y'));
    m_window->Msg2()->scrollToLine(1);
    m_window->popupMenu()->findChild<QAction *>(QStringLiteral("mnuRCH"))->trigger();
    QVERIFY(!m_window->Msg2()->textRtf().contains(QStringLiteral("\\highlight")));
    QCOMPARE(paneText(), blockText());
    QCOMPARE(m_window->emphasis()->highlightPhrase(), QStringLiteral("mercy"));

    // The phrase comes back with the next render; terms were emptied.
    m_window->renderer()->render();
    QCOMPARE(backgroundMask(pane()), expectedMask(blockText(), {"mercy"}, u'y'));
    search(QStringLiteral("+heaven /earth"));
    m_window->findChild<QAction *>(QStringLiteral("mnuQuit"))->trigger();
    QCOMPARE(m_window->emphasis()->lastTermIndex(), 2);
    for (int i = 0; i <= 2; ++i)
        QVERIFY(m_window->emphasis()->highlightTerm(i).isEmpty());
    m_window->renderer()->render();
    QCOMPARE(backgroundMask(pane()), expectedMask(blockText(), {}, u'y'));
}

void HighlightTest::highlightedPaneReadsBackElsewhere()
{
    search(QStringLiteral("+mercy /par /\\ /{"));
    const QString rtf = m_window->Msg2()->textRtf();
    QVERIFY(rtf.contains(QStringLiteral("\\highlight")));
    const QString shown = m_window->Msg2()->text();
    QCOMPARE(rtfToPlainText(rtf), shown);

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("pane.rtf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rtf.toLatin1());
    file.close();
    const ToolReading unrtf = unrtfHtml(file.fileName());
    if (!unrtf.missing.isEmpty())
        QSKIP(qPrintable(unrtf.missing));
    QVERIFY2(unrtf.failure.isEmpty(), qPrintable(unrtf.failure));
    QCOMPARE(htmlToText(unrtf.text.toUtf8()).simplified(), shown.simplified());
}

// ---------------------------------------------------------------- highlight dialog

void HighlightTest::dialogOkEmphasisesItsWords()
{
    saveProgramSetting(QStringLiteral("Search Config"), QStringLiteral("check5"),
                       QStringLiteral("0"));
    int ticked = 0;
    m_window->renderer()->hooks().tickHighlightMatches = [&ticked] {
        ++ticked;
    };
    const auto restore =
        qScopeGuard([this] { m_window->renderer()->hooks().tickHighlightMatches = {}; });
    frmAEH *dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Highlight Option"));
    QTest::keyClicks(dialog->txt(35), QStringLiteral("  earth "));
    QTest::keyClick(dialog->txt(35), Qt::Key_Return);

    QVERIFY(dialog->isHidden());
    QVERIFY(ticked >= 1);
    QCOMPARE(programSetting(QStringLiteral("Search Config"), QStringLiteral("check5")),
             QStringLiteral("1"));
    QVERIFY(m_window->renderer()->highlightDialogApplied());
    QCOMPARE(m_window->emphasis()->lastTermIndex(), 35);
    QCOMPARE(m_window->emphasis()->highlightTerm(35), QStringLiteral("earth"));
    const QString expected = upperOccurrences(blockText(), "earth");
    QCOMPARE(paneText(), expected);
    QCOMPARE(backgroundMask(pane()), expectedMask(expected, {"earth"}, u'y'));

    // Every later render keeps "Highlight Matches" on, until a search clears the flag.
    saveProgramSetting(QStringLiteral("Search Config"), QStringLiteral("check5"),
                       QStringLiteral("0"));
    goTo(2, 5);
    QCOMPARE(paneText(), expected);
}

void HighlightTest::dialogWithEmptyBoxes()
{
    saveProgramSetting(QStringLiteral("Search Config"), QStringLiteral("check5"),
                       QStringLiteral("0"));
    frmAEH *dialog = openDialog();
    QVERIFY(dialog);
    for (int i = 0; i < frmAEH::boxCount; ++i)
        QVERIFY(dialog->txt(i)->text().isEmpty());
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(programSetting(QStringLiteral("Search Config"), QStringLiteral("check5")),
             QStringLiteral("1"));
    QCOMPARE(paneText(), blockText());
    QCOMPARE(backgroundMask(pane()), expectedMask(blockText(), {}, u'y'));
}

void HighlightTest::dialogEscapeAndCancelChangeNothing()
{
    search(QStringLiteral("+heaven +earth"));
    const QString before = paneText();
    for (const char *how : {"Esc", "Cancel"}) {
        frmAEH *dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->txt(0)->text(), QStringLiteral("heaven"));
        QCOMPARE(dialog->txt(1)->text(), QStringLiteral("earth"));
        dialog->txt(0)->clear();
        QTest::keyClicks(dialog->txt(2), QStringLiteral("mercy"));
        if (QByteArray(how) == "Esc")
            QTest::keyClick(dialog->txt(2), Qt::Key_Escape);
        else
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command2")),
                              Qt::LeftButton);
        QVERIFY2(dialog->isHidden(), how);
        QCOMPARE(paneText(), before);
        QCOMPARE(m_window->emphasis()->highlightTerm(0), QStringLiteral("heaven"));
        QVERIFY(!m_window->renderer()->highlightDialogApplied());
    }
}

void HighlightTest::dialogDeleteAll()
{
    setEmphasis("1", "0", "1");
    search(QStringLiteral("+heaven +earth"));
    frmAEH *dialog = openDialog();
    QVERIFY(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
    QVERIFY(dialog->isHidden());
    QVERIFY(!m_window->Msg2()->textRtf().contains(QStringLiteral("\\highlight")));
    QCOMPARE(m_window->emphasis()->highlightTerm(0), QString());
    // The boxes keep their texts until the next opening refills them.
    QCOMPARE(dialog->txt(0)->text(), QStringLiteral("heaven"));
    QVERIFY(openDialog());
    QCOMPARE(dialog->txt(0)->text(), QString());
    dialog->cancel();
}

void HighlightTest::menuFillsAndPlacesTheDialog()
{
    QString query;
    for (int i = 0; i < 40; ++i)
        query += QStringLiteral("/w%1 ").arg(i);
    search(query);
    m_window->showNormal();
    m_window->move(120, 90);
    auto *other = new Velnora2();
    setCurrentMainWindow(other);
    frmAEH *dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(currentMainWindow(), m_window);
    QCOMPARE(dialog->txt(0)->text(), QStringLiteral("w0"));
    QCOMPARE(dialog->txt(35)->text(), QStringLiteral("w35"));
    QCOMPARE(dialog->pos(), m_window->pos());
    dialog->cancel();
    delete other;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    HighlightTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highlight.moc"
