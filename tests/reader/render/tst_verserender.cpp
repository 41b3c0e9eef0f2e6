#include "TermEmphasis.h"
#include "VerseFormat.h"
#include "VersePage.h"

#include "ReaderSettings.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TestFolders.h"

#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace velnora;

namespace {

// A stored block in the shape the database holds: a two-line subtitle, the verse tag
// in \fs24, the verse in \fs21, empty lines, the footnote from the first \fs20 and
// trailing empty lines.
QString storedBlock(int sura, int verse, bool footnote = true)
{
    const QString tag = QStringLiteral("[%1:%2]").arg(sura).arg(verse);
    QString rtf =
        QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\froman\\fcharset0 "
            "Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
            "\\viewkind4\\uc1\\pard\\f0\\fs21 Subtitle one\\par\r\nsubtitle two\\par\r\n"
            "\\fs24 %1\\fs21  Verse %2 text.\\par\r\n\\par\r\n")
            .arg(tag)
            .arg(verse);
    if (footnote)
        rtf += QStringLiteral("\\fs20 *Note on %1.\\par\r\n\\par\r\n").arg(verse);
    rtf += QStringLiteral("}\r\n");
    return rtf;
}

// A stored block without subtitle, whose verse says what looks like RTF code.
QString codeLikeBlock()
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}"
                          "\\pard\\f0\\fs21 [3:4] The fs21 and \\\\par and fs20 and Times New "
                          "Roman words.\\par\\fs20 *Note.\\par}");
}

// Settings by their stored names, which compare without regard to letter case.
std::function<QString(ReaderKey)> settingsFrom(const QHash<QString, QString> &values)
{
    return [values](ReaderKey key) {
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (it.key().compare(readerKeyName(key), Qt::CaseInsensitive) == 0)
                return it.value();
        }
        return QString();
    };
}

VerseFormatOptions options(const QHash<QString, QString> &values)
{
    return verseFormatOptions(settingsFrom(values));
}

// The paragraphs of a document joined by "|".
QString lines(const QTextDocument &document)
{
    QStringList out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out.join(QLatin1Char('|'));
}

// The character format where a text begins in the document.
QTextCharFormat formatAt(const QTextDocument &document, const QString &text)
{
    const int at = int(document.toPlainText().indexOf(text));
    if (at < 0)
        return {};
    const QTextBlock block = document.findBlock(at);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (at >= f.position() && at < f.position() + f.length())
            return f.charFormat();
    }
    return {};
}

double sizeAt(const QTextDocument &document, const QString &text)
{
    return formatAt(document, text).fontPointSize();
}

QString render(const QList<StoredVerse> &verses, const QHash<QString, QString> &values,
               QTextDocument &pane, bool multi = false)
{
    renderVersePage(&pane, verses, options(values), multi);
    return lines(pane);
}

const QHash<QString, QString> firstUse{{QStringLiteral("subSize"), QStringLiteral("14")},
                                       {QStringLiteral("VWSize"), QStringLiteral("14")},
                                       {QStringLiteral("FNSize"), QStringLiteral("12")},
                                       {QStringLiteral("dispFN"), QStringLiteral("False")},
                                       {QStringLiteral("txtFSpaces"), QStringLiteral("1")},
                                       {QStringLiteral("VWFont"), QStringLiteral("Arial Narrow")},
                                       {QStringLiteral("checksb1line"), QStringLiteral("0")},
                                       {QStringLiteral("numspaces"), QStringLiteral("1")}};

QHash<QString, QString> with(QHash<QString, QString> base, const QString &key, const QString &value)
{
    base.insert(key, value);
    return base;
}

} // namespace

class TestVerseRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeCodes_data();
    void sizeCodes();
    void optionsFromSettings();
    void sizes_data();
    void sizes();
    void footnotes_data();
    void footnotes();
    void fontAndIndent();
    void arabicTakesDisplaySizes();
    void subtitleOnOneLine();
    void textThatLooksLikeCode();
    void blockHoldingRtfCode();
    void page();
    void pageStartingAtTheOpeningLine();
    void listPaneLayout_data();
    void listPaneLayout();
    void listPaneIndentsEveryTag();
    void emphasisSkipsTermsNotInTheText_data();
    void emphasisSkipsTermsNotInTheText();
};

void TestVerseRender::sizeCodes_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("code"); // -1: none
    QTest::newRow("whole") << "14" << 28;
    QTest::newRow("half") << "10.5" << 21;
    QTest::newRow("quarter rounds to even") << "11.25" << 22;
    QTest::newRow("three quarters") << "11.75" << 24;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("blank") << "  " << -1;
    QTest::newRow("no number") << "big" << -1;
    QTest::newRow("zero") << "0" << -1;
    QTest::newRow("huge") << "1e9" << largestRtfFontSize;
}

void TestVerseRender::sizeCodes()
{
    QFETCH(QString, size);
    QFETCH(int, code);
    const auto got = sizeCodeOf(size);
    QCOMPARE(got.value_or(-1), code);
}

void TestVerseRender::optionsFromSettings()
{
    test::TempSettingsRoot settings;
    test::TempInstallation installation;
    saveReaderSettingNamed(QStringLiteral("subsize"), QStringLiteral("9.5"));
    saveReaderSettingNamed(QStringLiteral("dispFN"), QStringLiteral("1"));
    saveReaderSettingNamed(QStringLiteral("txtFSpaces"), QStringLiteral("2.7"));
    saveReaderSettingNamed(QStringLiteral("checkSb1Line"), QStringLiteral("1"));
    saveReaderSettingNamed(QStringLiteral("numspaces"), QStringLiteral("-4"));
    const VerseFormatOptions o = readVerseFormatOptions();
    // An empty VWSize is stored as 10.5 first and then used.
    QCOMPARE(readerSettingNamed(QStringLiteral("VWSize")), QStringLiteral("10.5"));
    QCOMPARE(o.wordSizeCode.value_or(0), 21);
    QCOMPARE(o.verseSizeCode.value_or(0), 19);
    QVERIFY(!o.footnoteSizeCode);
    QVERIFY(o.hideFootnotes);
    QCOMPARE(o.footnoteSpaces, 2);
    QVERIFY(o.subtitleOneLine);
    QCOMPARE(o.verseSpaces, 0);
    QVERIFY(o.font.isEmpty());

    // The first-use "False" and unreadable values show the footnotes.
    for (const char *value : {"False", "0", "", "maybe"}) {
        saveReaderSettingNamed(QStringLiteral("dispFN"), QString::fromLatin1(value));
        QVERIFY2(!readVerseFormatOptions().hideFootnotes, value);
    }
}

void TestVerseRender::sizes_data()
{
    QTest::addColumn<QString>("subSize");
    QTest::addColumn<QString>("vwSize");
    QTest::addColumn<QString>("fnSize");
    QTest::addColumn<QString>("dispFN");
    QTest::addColumn<double>("verse");
    QTest::addColumn<double>("tag");
    QTest::addColumn<double>("note"); // 0: footnote not shown
    QTest::newRow("14, 10.5, 12") << "14"
                                  << "10.5"
                                  << "12"
                                  << "0" << 14.0 << 10.5 << 12.0;
    // One pass: the verse's new size code is never mapped again by the next setting.
    QTest::newRow("verse 12 stays 12") << "12"
                                       << "14"
                                       << "12"
                                       << "0" << 12.0 << 14.0 << 12.0;
    QTest::newRow("verse 10 is no footnote") << "10"
                                             << "14"
                                             << "12"
                                             << "1" << 10.0 << 14.0 << 0.0;
    QTest::newRow("verse 10, footnotes shown") << "10"
                                               << "12"
                                               << "9.5"
                                               << "0" << 10.0 << 12.0 << 9.5;
    QTest::newRow("fractional size") << "11.25"
                                     << "14"
                                     << "12"
                                     << "0" << 11.0 << 14.0 << 12.0;
    QTest::newRow("sizes unset keep the stored ones") << ""
                                                      << ""
                                                      << ""
                                                      << "" << 10.5 << 12.0 << 10.0;
}

void TestVerseRender::sizes()
{
    QFETCH(QString, subSize);
    QFETCH(QString, vwSize);
    QFETCH(QString, fnSize);
    QFETCH(QString, dispFN);
    QFETCH(double, verse);
    QFETCH(double, tag);
    QFETCH(double, note);
    QHash<QString, QString> values{{QStringLiteral("subSize"), subSize},
                                   {QStringLiteral("VWSize"), vwSize},
                                   {QStringLiteral("FNSize"), fnSize},
                                   {QStringLiteral("dispFN"), dispFN}};
    QTextDocument pane;
    render({{storedBlock(2, 5), 5}}, values, pane);
    QCOMPARE(sizeAt(pane, QStringLiteral("Subtitle one")), verse);
    QCOMPARE(sizeAt(pane, QStringLiteral("Verse 5")), verse);
    QCOMPARE(sizeAt(pane, QStringLiteral("[2:5]")), tag);
    if (note == 0)
        QVERIFY(!pane.toPlainText().contains(QStringLiteral("Note")));
    else
        QCOMPARE(sizeAt(pane, QStringLiteral("*Note")), note);
}

void TestVerseRender::footnotes_data()
{
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("dispFN");
    QTest::addColumn<QString>("fnSize");
    QTest::addColumn<QString>("spaces");
    QTest::addColumn<QString>("lines");
    const QString sub = QStringLiteral("Subtitle one|subtitle two|");
    QTest::newRow("shown, one empty line") << 5 << "0"
                                           << "12"
                                           << "1" << sub + "[2:5] Verse 5 text.||*Note on 5.";
    QTest::newRow("two empty lines") << 5 << "False"
                                     << "12"
                                     << "2" << sub + "[2:5] Verse 5 text.|||*Note on 5.";
    QTest::newRow("no footnote size: no empty lines")
        << 5 << ""
        << ""
        << "2" << sub + "[2:5] Verse 5 text.|*Note on 5.";
    QTest::newRow("cut") << 5 << "1"
                         << "12"
                         << "2" << sub + "[2:5] Verse 5 text.";
    QTest::newRow("cut by True") << 5 << "True"
                                 << "12"
                                 << "1" << sub + "[2:5] Verse 5 text.";
    QTest::newRow("opening line keeps its footnote, no empty lines")
        << 0 << "1"
        << "12"
        << "2" << sub + "[2:0] Verse 0 text.|*Note on 0.";
}

void TestVerseRender::footnotes()
{
    QFETCH(int, verse);
    QFETCH(QString, dispFN);
    QFETCH(QString, fnSize);
    QFETCH(QString, spaces);
    QFETCH(QString, lines);
    QTextDocument pane;
    const auto values = with(
        with(with(firstUse, QStringLiteral("dispFN"), dispFN), QStringLiteral("FNSize"), fnSize),
        QStringLiteral("txtFSpaces"), spaces);
    QCOMPARE(render({{storedBlock(2, verse), verse}}, values, pane), lines);
    if (fnSize.isEmpty())
        QCOMPARE(sizeAt(pane, QStringLiteral("*Note")), 10.0);
}

void TestVerseRender::fontAndIndent()
{
    QTextDocument pane;
    render({{storedBlock(2, 5), 5}}, firstUse, pane);
    QCOMPARE(formatAt(pane, QStringLiteral("Verse 5")).fontFamilies().toStringList().value(0),
             QStringLiteral("Arial Narrow"));
    QCOMPARE(formatAt(pane, QStringLiteral("*Note")).fontFamilies().toStringList().value(0),
             QStringLiteral("Arial Narrow"));
    // The verse paragraph is indented at its tag, the subtitle is not.
    const QString text = pane.toPlainText();
    QVERIFY(pane.findBlock(int(text.indexOf(QLatin1Char('[')))).blockFormat().leftMargin() > 0);
    QCOMPARE(pane.findBlock(0).blockFormat().leftMargin(), 0.0);

    render({{storedBlock(2, 5), 5}}, with(firstUse, QStringLiteral("VWFont"), QString()), pane);
    QCOMPARE(formatAt(pane, QStringLiteral("Verse 5")).fontFamilies().toStringList().value(0),
             QStringLiteral("Times New Roman"));
}

// Arabic words in a verse and its footnote take the display sizes and font as the Latin
// text around them does, though the cleaned block gives them sizes of their own.
void TestVerseRender::arabicTakesDisplaySizes()
{
    const QString block = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}\\viewkind4"
        "\\uc1\\pard\\f0\\fs21 Sub \\u1576?\\u1587?\\par\\fs24 [2:5]\\fs21  Verse "
        "\\u1605?\\u1604? text.\\par\\fs20 *Note \\u1575?\\u1604?.\\par}");
    QTextDocument pane;
    render({{block, 5}}, with(firstUse, QStringLiteral("subSize"), QStringLiteral("13")), pane);
    QCOMPARE(sizeAt(pane, QStringLiteral("Sub")), 13.0);
    QCOMPARE(sizeAt(pane, QStringLiteral("\u0628\u0633")), 13.0);
    QCOMPARE(sizeAt(pane, QStringLiteral("\u0645\u0644")), 13.0);
    QCOMPARE(sizeAt(pane, QStringLiteral("*Note")), 12.0);
    QCOMPARE(sizeAt(pane, QStringLiteral("\u0627\u0644")), 12.0);
    QCOMPARE(formatAt(pane, QStringLiteral("\u0645\u0644")).fontFamilies().toStringList().value(0),
             QStringLiteral("Arial Narrow"));
}

void TestVerseRender::subtitleOnOneLine()
{
    QTextDocument pane;
    QCOMPARE(
        render({{storedBlock(2, 5), 5}}, with(firstUse, QStringLiteral("checksb1line"), "1"), pane),
        QStringLiteral("Subtitle one subtitle two|[2:5] Verse 5 text.||*Note on 5."));
    QCOMPARE(sizeAt(pane, QStringLiteral("subtitle two")), 14.0);
}

void TestVerseRender::textThatLooksLikeCode()
{
    // Words of the verse that read like size codes, font names or control words stay
    // text, and the size mapping acts on the real codes only.
    QTextDocument pane;
    render({{codeLikeBlock(), 4}}, firstUse, pane);
    QCOMPARE(lines(pane), QStringLiteral("[3:4] The fs21 and \\par and fs20 and Times New Roman "
                                         "words.||*Note."));
    QCOMPARE(sizeAt(pane, QStringLiteral("The fs21")), 14.0);
    QCOMPARE(sizeAt(pane, QStringLiteral("*Note")), 12.0);
}

void TestVerseRender::blockHoldingRtfCode()
{
    // The verse was once stored as the text of another document: its text is RTF code.
    QTextDocument inner;
    inner.setPlainText(storedBlock(4, 7));
    const QString wrapped = writeRtf(inner);
    QVERIFY(rtfToPlainText(wrapped).startsWith(QStringLiteral("{\\rtf1")));
    QTextDocument pane;
    render({{wrapped, 7}}, firstUse, pane);
    QVERIFY(!pane.toPlainText().startsWith(QLatin1Char('{')));
    QCOMPARE(lines(pane),
             QStringLiteral("Subtitle one|subtitle two|[4:7] Verse 7 text.||*Note on 7."));
    QCOMPARE(sizeAt(pane, QStringLiteral("Verse 7")), 14.0);
    QCOMPARE(sizeAt(pane, QStringLiteral("*Note")), 12.0);
}

void TestVerseRender::page()
{
    QTextDocument pane;
    const QString got =
        render({{storedBlock(5, 1), 1}, {storedBlock(5, 2, false), 2}, {storedBlock(5, 3), 3}},
               with(firstUse, QStringLiteral("numspaces"), "1"), pane, true);
    QCOMPARE(got, QStringLiteral("Subtitle one|subtitle two|[5:1] Verse 1 text.||*Note on 1.|"
                                 "|Subtitle one|subtitle two|[5:2] Verse 2 text.|"
                                 "|Subtitle one|subtitle two|[5:3] Verse 3 text.||*Note on 3.|"));
    // Each verse keeps its own sizes and paragraph formats on the page.
    QCOMPARE(sizeAt(pane, QStringLiteral("Verse 2")), 14.0);
    QCOMPARE(pane.findBlock(int(pane.toPlainText().indexOf(QStringLiteral("Subtitle one"), 40)))
                 .blockFormat()
                 .leftMargin(),
             0.0);

    render({{storedBlock(5, 1), 1}, {storedBlock(5, 2), 2}},
           with(firstUse, QStringLiteral("numspaces"), QString()), pane, true);
    QVERIFY(lines(pane).contains(QStringLiteral("*Note on 1.|Subtitle one")));
}

void TestVerseRender::pageStartingAtTheOpeningLine()
{
    QTextDocument pane;
    const auto values =
        with(with(firstUse, QStringLiteral("txtFSpaces"), "2"), QStringLiteral("numspaces"), "0");
    QCOMPARE(render({{storedBlock(6, 0), 0}, {storedBlock(6, 1), 1}}, values, pane, true),
             QStringLiteral("Subtitle one|subtitle two|[6:0] Verse 0 text.|*Note on 0."
                            "|Subtitle one|subtitle two|[6:1] Verse 1 text.|||*Note on 1."));
}

// The panes that list search hits: no display sizes, footnote spacing whatever the
// footnote size, the one-line subtitle only where the pane allows it.
void TestVerseRender::listPaneLayout_data()
{
    QTest::addColumn<QString>("fspaces");
    QTest::addColumn<QString>("numspaces");
    QTest::addColumn<bool>("oneLinePane");
    QTest::addColumn<QString>("sb1line");
    QTest::addColumn<QString>("lines");
    const QString sub = QStringLiteral("Subtitle one|subtitle two|");
    QTest::newRow("footnote spacing without a footnote size")
        << "2"
        << "0" << false << "0"
        << sub + "[6:0] Verse 0 text.|*Note on 0.|" + sub + "[6:1] Verse 1 text.|||*Note on 1.";
    QTest::newRow("halves to the even number")
        << "2.5"
        << "1.5" << false << "0"
        << sub + "[6:0] Verse 0 text.|*Note on 0.|||" + sub + "[6:1] Verse 1 text.|||*Note on 1.||";
    QTest::newRow("settings that are no numbers")
        << "many"
        << "x" << false << "0"
        << sub + "[6:0] Verse 0 text.|*Note on 0.|" + sub + "[6:1] Verse 1 text.|*Note on 1.";
    QTest::newRow("a huge number of lines is bounded")
        << "0"
        << "1e7" << false << "0"
        << sub + "[6:0] Verse 0 text.|*Note on 0." + QString(100, QLatin1Char('|')) + "|" + sub +
               "[6:1] Verse 1 text.|*Note on 1." + QString(100, QLatin1Char('|'));
    QTest::newRow("subtitle on one line")
        << "0"
        << "0" << true << "1"
        << "Subtitle one subtitle two|[6:0] Verse 0 text.|*Note on 0.|Subtitle one subtitle "
           "two|[6:1] Verse 1 text.|*Note on 1.";
    QTest::newRow("not in a pane without it")
        << "0"
        << "0" << false << "1"
        << sub + "[6:0] Verse 0 text.|*Note on 0.|" + sub + "[6:1] Verse 1 text.|*Note on 1.";
}

void TestVerseRender::listPaneLayout()
{
    QFETCH(QString, fspaces);
    QFETCH(QString, numspaces);
    QFETCH(bool, oneLinePane);
    QFETCH(QString, sb1line);
    QFETCH(QString, lines);
    const QHash<QString, QString> values{{QStringLiteral("txtFSpaces"), fspaces},
                                         {QStringLiteral("numspaces"), numspaces},
                                         {QStringLiteral("checksb1line"), sb1line},
                                         {QStringLiteral("FNSize"), QStringLiteral("12")}};
    QTextDocument pane;
    renderVersePage(&pane, {{storedBlock(6, 0), 0}, {storedBlock(6, 1), 1}},
                    listPaneOptions(settingsFrom(values), oneLinePane), true);
    QCOMPARE(::lines(pane), lines);
    // The stored sizes stay: the list takes no display size.
    QCOMPARE(sizeAt(pane, QStringLiteral("Verse 1")), 10.5);
}

void TestVerseRender::listPaneIndentsEveryTag()
{
    const QString block = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}\\pard\\f0\\fs21 "
        "[2:7] Verse.\\par\\fs20 *See [2:9].\\par}");
    const VerseFormatOptions list = listPaneOptions([](ReaderKey) { return QString(); }, false);
    QCOMPARE(formatVerseBlock(block, 7, list).count(QStringLiteral("\\li1 [")), 2);
    // The reading pane indents the verse's own tag only.
    QCOMPARE(formatVerseBlock(block, 7, options(firstUse)).count(QStringLiteral("\\li1 [")), 1);
}

QTEST_MAIN(TestVerseRender)
void TestVerseRender::emphasisSkipsTermsNotInTheText_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<bool>("highlight");
    QTest::newRow("one term of three in the text")
        << "Abraham kept the covenant." << QStringList{"wrath", "covenant", "abraham"} << true
        << true;
    QTest::newRow("no term, character spacing taken out")
        << "the \\expndtw10 cove\\expndtw0 nant" << QStringList{"wrath", "mercy"} << true << true;
    QTest::newRow("a spaced term matches once the spacing is out")
        << "the co\\expndtw-5 ve\\expndtw0 nant of God" << QStringList{"mercy", "covenant"} << true
        << false;
    QTest::newRow("God taken out for the capitals only")
        << "God is near; is it not?" << QStringList{"God is", "near"} << true << true;
    QTest::newRow("God kept without the capitals")
        << "God is near" << QStringList{"God is", "far"} << false << true;
    QTest::newRow("a term emphasised before, another after")
        << "Lord of mercy, mercy of the Lord" << QStringList{"lord", "mercy"} << true << true;
}

// Leaving out the terms a block's plain text does not hold changes nothing of its RTF.
void TestVerseRender::emphasisSkipsTermsNotInTheText()
{
    QFETCH(QString, body);
    QFETCH(QStringList, terms);
    QFETCH(bool, capitals);
    QFETCH(bool, highlight);
    const QString rtf =
        QStringLiteral("{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}\\pard\\fs21 %1\\par}")
            .arg(body);
    EmphasisStyle style;
    style.capitalsBold = capitals;
    if (highlight)
        style.highlight = 0x00FFFF;
    QString everyPass = rtf;
    for (const QString &term : terms)
        everyPass = emphasizeTermInRtf(everyPass, term, style);
    QVERIFY(everyPass != rtf);
    QCOMPARE(emphasizeTermsInRtf(rtf, terms, style, rtfToPlainText(rtf)), everyPass);
    QCOMPARE(emphasizeTermsInRtf(rtf, terms, style), everyPass);
}

#include "tst_verserender.moc"
