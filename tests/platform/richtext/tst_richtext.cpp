// The rich-text library runs in the builder without a display: these tests run under a
// plain QCoreApplication on purpose.
#include "HtmlToText.h"
#include "ReadableText.h"
#include "RtfEdit.h"
#include "RtfReader.h"
#include "RtfScripts.h"
#include "RtfWriter.h"
#include "ToolReading.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

using namespace velnora;

namespace {

QString fixturePath(const QString &name)
{
    return QString::fromLocal8Bit(qgetenv("VELNORA_SOURCE_DIR")) +
           QStringLiteral("/tests/platform/richtext/fixtures/") + name;
}

QByteArray fixture(const QString &name)
{
    QFile f(fixturePath(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

QString doc(const QString &body)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times "
                          "New Roman;}{\\f1\\fnil\\fcharset178 Arabic Font;}}{\\colortbl "
                          ";\\red255\\green255\\blue0;\\red255\\green0\\blue0;}") +
           body + u'}';
}

// The format of the character at a document position.
QTextCharFormat formatAt(QTextDocument &d, const QString &text)
{
    const QTextCursor found = d.find(text);
    if (found.isNull())
        return {};
    QTextCursor c(&d);
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

QString familyOf(const QTextCharFormat &f)
{
    return f.property(QTextFormat::FontFamilies).toStringList().value(0);
}

QString colorOf(const QTextCharFormat &f)
{
    return f.foreground().style() == Qt::NoBrush ? QString() : f.foreground().color().name();
}

// Whether every character of every occurrence of the text is bold.
bool boldThroughout(QTextDocument &d, const QString &text)
{
    bool found = false;
    for (QTextCursor hit = d.find(text); !hit.isNull(); hit = d.find(text, hit)) {
        found = true;
        for (int p = hit.selectionStart() + 1; p <= hit.selectionEnd(); ++p) {
            QTextCursor c(&d);
            c.setPosition(p);
            if (c.charFormat().fontWeight() < QFont::DemiBold)
                return false;
        }
    }
    return found;
}

QString plain(const QTextDocument &d)
{
    QStringList lines;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        lines.append(b.text());
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TestRichText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsText_data();
    void readsText();
    void readsFormats();
    void readsFixtureBlock();
    void survivesBrokenInput_data();
    void survivesBrokenInput();
    void takesNonRtfAsPlainText();
    void reportsWhatTheDocumentCannotHold_data();
    void reportsWhatTheDocumentCannotHold();

    void writesCanonicalForm();
    void writesCharacters_data();
    void writesCharacters();
    void roundTripIsStable_data();
    void roundTripIsStable();
    void writesHighlightAndColours();
    void writesFontNamesWithoutSizeLetters_data();
    void writesFontNamesWithoutSizeLetters();
    void writesSelection();
    void writesEmptyDocument();
    void unrtfReadsOurOutput_data();
    void unrtfReadsOurOutput();

    void readsAssociatedProperties_data();
    void readsAssociatedProperties();
    void keepsBothScriptsOfEachRun_data();
    void keepsBothScriptsOfEachRun();
    void writesBothSetsOfProperties();
    void keepsEastAsianFontName();
    void writesTheSideOfRightToLeftParagraphs_data();
    void writesTheSideOfRightToLeftParagraphs();

    void mapsSizesInOnePass();
    void cutsFromFirstFootnoteSize();
    void insertsAfterAndBefore();
    void replacesFontNameInFontTableOnly();
    void emphasizesTermsInTextOnly_data();
    void emphasizesTermsInTextOnly();
    void capitalizesTermInItsLetterCase_data();
    void capitalizesTermInItsLetterCase();
    void highlightsAndRemovesHighlights();
    void removesCharacterSpacing();
    void readsAndExtendsColourTable();
    void keepsStoredColoursReadable_data();
    void keepsStoredColoursReadable();

    void convertsHtmlToText_data();
    void convertsHtmlToText();
};

// ---------------------------------------------------------------- reader

void TestRichText::readsText_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("paragraphs, line, tab")
        << doc("\\pard\\f0\\fs24 one\\par two\\line three\\tab four\\par ")
        << QStringLiteral("one\r\ntwo\r\nthree\tfour\r\n");
    QTest::newRow("raw line breaks are not text")
        << doc("\\f0 a\r\nb\nc\\\r\nd") << QStringLiteral("abc\r\nd");
    QTest::newRow("code page 1252 quotes, dashes, macron")
        << doc("\\'93q\\'94 \\'96 \\'97 \\'af \\'e9")
        << QStringLiteral("\u201Cq\u201D \u2013 \u2014 \u00AF \u00E9");
    QTest::newRow("font charset 178 reads code page 1256")
        << doc("\\f1\\'c8\\'d3\\'e3\\f0  x") << QStringLiteral("\u0628\u0633\u0645 x");
    QTest::newRow("document code page 1256")
        << QStringLiteral("{\\rtf1\\ansi\\ansicpg1256 \\'c7\\'e1}")
        << QStringLiteral("\u0627\u0644");
    QTest::newRow("unicode with fallback")
        << doc("\\u1575?\\u1604?x") << QStringLiteral("\u0627\u0644x");
    QTest::newRow("uc2 skips two hex fallbacks")
        << doc("\\uc2\\u8212\\'97\\'97x") << QStringLiteral("\u2014x");
    QTest::newRow("uc0 skips nothing") << doc("\\uc0\\u8212 x") << QStringLiteral("\u2014x");
    QTest::newRow("negative unicode") << doc("\\u-4064?") << QStringLiteral("\uF020");
    QTest::newRow("escapes") << doc("a\\{b\\}c\\\\d") << QStringLiteral("a{b}c\\d");
    QTest::newRow("escaped RTF code stays text")
        << doc("\\{\\\\rtf1 \\\\b x\\\\par\\}") << QStringLiteral("{\\rtf1 \\b x\\par}");
    QTest::newRow("skipped destinations")
        << doc("{\\*\\generator Riched20;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}"
               "{\\*\\unknown hidden}{\\pict abcdef}{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt "
               "link}}shown")
        << QStringLiteral("linkshown");
    QTest::newRow("hidden text") << doc("a{\\v hidden}b\\v c\\v0 d") << QStringLiteral("abd");
    QTest::newRow("binary data skipped") << doc("a\\bin4 {}\\b") << QStringLiteral("a");
    QTest::newRow("special characters")
        << doc("\\lquote\\rquote\\ldblquote\\rdblquote\\emdash\\endash\\bullet\\~")
        << QStringLiteral("\u2018\u2019\u201C\u201D\u2014\u2013\u2022\u00A0");
    QTest::newRow("text after the closing brace ignored")
        << QStringLiteral("{\\rtf1 inside}outside") << QStringLiteral("inside");
    QTest::newRow("closing braces missing")
        << QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Times;}}\\f0\\fs21 verse")
        << QStringLiteral("verse");
    QTest::newRow("C1 characters as code page 1252")
        << QStringLiteral("{\\rtf1 \u0093x\u0094}") << QStringLiteral("\u201Cx\u201D");
}

void TestRichText::readsText()
{
    QFETCH(QString, rtf);
    QFETCH(QString, text);
    QCOMPARE(rtfToPlainText(rtf), text);
    QTextDocument d;
    readRtf(rtf, &d);
    QCOMPARE(plain(d).replace(QChar(QChar::LineSeparator), QStringLiteral("\r\n")), text);
}

void TestRichText::reportsWhatTheDocumentCannotHold_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<bool>("tables");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<bool>("notes");
    QTest::newRow("formatted text and skipped tables")
        << doc("{\\*\\generator Riched20;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}"
               "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}\\b bold\\b0\\tab "
               "text\\par")
        << false << false << false;
    QTest::newRow("a table")
        << doc("\\trowd\\cellx2000\\cellx4000\\intbl one\\cell two\\cell\\row after") << true
        << false << false;
    QTest::newRow("a picture as word processors write it")
        << doc("a{\\*\\shppict{\\pict\\pngblip 89504e47}}{\\nonshppict{\\pict\\wmetafile8 "
               "0100}}b")
        << false << true << false;
    QTest::newRow("an embedded object")
        << doc("{\\object\\objemb{\\*\\objdata 0102}{\\result shown}}") << false << true << false;
    QTest::newRow("a footnote") << doc("text{\\footnote \\pard the note}") << false << false
                                << true;
    QTest::newRow("a header") << doc("{\\header \\pard the head\\par}text") << false << false
                              << true;
}

void TestRichText::reportsWhatTheDocumentCannotHold()
{
    QFETCH(QString, rtf);
    QFETCH(bool, tables);
    QFETCH(bool, pictures);
    QFETCH(bool, notes);
    QTextDocument d;
    const RtfReadResult r = readRtf(rtf, &d);
    QVERIFY(!r.damaged);
    QCOMPARE(r.flattenedTables, tables);
    QCOMPARE(r.droppedPictures, pictures);
    QCOMPARE(r.droppedNotes, notes);
    if (tables)
        QCOMPARE(plain(d), QStringLiteral("one\ttwo\t\r\nafter"));
}

void TestRichText::readsFormats()
{
    QTextDocument d;
    const RtfReadResult r = readRtf(
        doc("\\pard\\qc\\li300\\ri150\\fi-150\\sb60\\sa120\\f0\\fs21 half {\\b bold}{\\i italic}"
            "{\\ul under}{\\strike struck} \\cf2 red\\cf0 {\\highlight1 marked} \\f1\\fs40 big "
            "\\plain plain\\par \\pard next"),
        &d);
    QVERIFY(r.isRtf);
    QVERIFY(!r.damaged);
    QCOMPARE(d.blockCount(), 2);

    const QTextBlockFormat b = d.begin().blockFormat();
    QCOMPARE(b.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(qRound(b.leftMargin() * 15), 300);
    QCOMPARE(qRound(b.rightMargin() * 15), 150);
    QCOMPARE(qRound(b.textIndent() * 15), -150);
    QCOMPARE(qRound(b.topMargin() * 15), 60);
    QCOMPARE(qRound(b.bottomMargin() * 15), 120);
    QCOMPARE(d.begin().next().blockFormat().leftMargin(), 0.0);

    QCOMPARE(formatAt(d, "half").fontPointSize(), 10.5);
    QCOMPARE(formatAt(d, "half").property(QTextFormat::FontFamilies).toStringList(),
             QStringList{"Times New Roman"});
    QVERIFY(formatAt(d, "bold").fontWeight() >= QFont::Bold);
    QVERIFY(formatAt(d, "italic").fontItalic());
    QVERIFY(formatAt(d, "italic").fontWeight() < QFont::DemiBold);
    QVERIFY(formatAt(d, "under").fontUnderline());
    QVERIFY(formatAt(d, "struck").fontStrikeOut());
    QCOMPARE(formatAt(d, "red").foreground().color(), QColor(255, 0, 0));
    QCOMPARE(formatAt(d, "marked").background().color(), QColor(255, 255, 0));
    QCOMPARE(formatAt(d, "half").background().style(), Qt::NoBrush);
    QCOMPARE(formatAt(d, "big").fontPointSize(), 20.0);
    QCOMPARE(formatAt(d, "big").property(QTextFormat::FontFamilies).toStringList(),
             QStringList{"Arabic Font"});
    QCOMPARE(formatAt(d, "plain").fontPointSize(), 12.0);
}

void TestRichText::readsFixtureBlock()
{
    QTextDocument d;
    const RtfReadResult r = readRtf(fixture("verse-2-255.rtf"), &d);
    QVERIFY(r.isRtf);
    QVERIFY2(!r.damaged, qPrintable(r.message));
    const QStringList lines = plain(d).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("The Opening of the Book"));
    QCOMPARE(lines[2].left(8), QStringLiteral("[2:255] "));
    QVERIFY(lines[2].contains(QStringLiteral("\u201CMercy\u201D \u2014 fs21 and \\par are")));
    QCOMPARE(lines[3],
             QStringLiteral("*2:255 A footnote with \u00AFthe mark\u00AF and \u0628\u0633\u0645."));
    QCOMPARE(lines[4], QString());
    QCOMPARE(formatAt(d, "Opening").fontPointSize(), 10.5);
    QCOMPARE(formatAt(d, "2:255] GOD").fontPointSize(), 12.0);
    QCOMPARE(formatAt(d, "footnote").fontPointSize(), 10.0);
    QCOMPARE(formatAt(d, "Mercy").foreground().color(), QColor(0, 0, 255));
}

void TestRichText::survivesBrokenInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("damaged"); // -1: either
    QTest::addColumn<QString>("contains");

    const QStringList files = QDir(fixturePath("broken")).entryList(QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 8);
    const QHash<QString, QString> expected = {
        {"missing-braces.rtf", "unbalanced bold text"},
        {"extra-braces.rtf", "extra"},
        {"bad-hex.rtf", "bad zz hex"},
        {"huge-numbers.rtf", "huge numbers"},
        {"truncated-font-table.rtf", ""},
        {"truncated-word.rtf", "truncated in a word"},
        {"deep-nesting.rtf", "start"},
        {"deep-unclosed.rtf", ""},
        {"binary-junk.rtf", ""},
        {"nul-bytes.rtf", "text with control bytes"},
        {"escaped-control-character.rtf", "bad? 52"},
    };
    const QStringList whole = {"extra-braces.rtf", "nul-bytes.rtf",
                               "escaped-control-character.rtf"};
    for (const QString &f : files) {
        QFile file(fixturePath("broken/" + f));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const int damaged = f == "binary-junk.rtf" ? -1 : whole.contains(f) ? 0 : 1;
        QTest::newRow(qPrintable(f)) << file.readAll() << damaged << expected.value(f);
    }
    // Made here: too big for a fixture file.
    QTest::newRow("nesting one million deep")
        << QByteArray("{\\rtf1 a") + QByteArray(1000000, '{') + "b" + QByteArray(1000000, '}') << 1
        << QString("a");
}

void TestRichText::survivesBrokenInput()
{
    QFETCH(QByteArray, input);
    QFETCH(int, damaged);
    QFETCH(QString, contains);
    QTextDocument d;
    const RtfReadResult r = readRtf(input, &d);
    QVERIFY(r.isRtf);
    if (damaged >= 0)
        QCOMPARE(r.damaged, damaged == 1);
    if (r.damaged)
        QVERIFY(!r.message.isEmpty());
    QVERIFY2(d.toPlainText().contains(contains), qPrintable(d.toPlainText().left(200)));
    QVERIFY(rtfToPlainText(QString::fromLatin1(input)).contains(contains));
    // What was read can be written and read again.
    QTextDocument again;
    QVERIFY(!readRtf(writeRtf(d), &again).damaged);
    QCOMPARE(again.toPlainText(), d.toPlainText());
}

void TestRichText::takesNonRtfAsPlainText()
{
    QTextDocument d;
    const RtfReadResult r = readRtf(QStringLiteral("not rtf\r\nsecond {line}"), &d);
    QVERIFY(!r.isRtf);
    QVERIFY(!r.message.isEmpty());
    QCOMPARE(plain(d), QStringLiteral("not rtf\r\nsecond {line}"));
    QCOMPARE(rtfToPlainText(QStringLiteral("plain")), QStringLiteral("plain"));
    QVERIFY(isRtfText(u"  {\\rtf1 x}"));
    QVERIFY(!isRtfText(u"{\\rt"));
}

// ---------------------------------------------------------------- writer

void TestRichText::writesCanonicalForm()
{
    QTextDocument d;
    readRtf(fixture("verse-2-255.rtf"), &d);
    const QString out = writeRtf(d);

    QVERIFY2(out.startsWith(
                 "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 "
                 "Times New Roman;}{\\f1\\fnil\\fcharset0 Traditional Arabic;}}{\\colortbl "
                 ";\\red0\\green0\\blue255;}\\viewkind4\\uc1\\pard"),
             qPrintable(out));
    QVERIFY(out.endsWith(u'}'));
    QVERIFY(!out.contains(u'\n') && !out.contains(u'\r'));
    // The first "fs" in any letter case is that of the first run's sizes, both scripts'
    // written before the first text.
    QVERIFY(out.contains(
        QStringLiteral("\\uc1\\pard\\rtlch\\af0\\afs21\\ltrch\\f0\\fs21 The Opening")));
    QCOMPARE(out.indexOf(QStringLiteral("fs"), 0, Qt::CaseInsensitive),
             out.indexOf(QStringLiteral("\\afs21")) + 2);
    QVERIFY(!out.contains(QStringLiteral("\\fswiss")));
    // Paragraph ends, sizes and the footnote start as the text rules find them.
    QCOMPARE(out.count(QRegularExpression(QStringLiteral("[^\\\\]\\\\par "))), 4);
    QVERIFY(out.contains(QStringLiteral("\\\\par are words")));
    QVERIFY(out.contains(QStringLiteral("\\fs21 The Opening")));
    QVERIFY(out.contains(QStringLiteral("\\fs24 [2:255]")));
    QVERIFY(out.indexOf(QStringLiteral("\\fs20")) < out.indexOf(QStringLiteral("*2:255")));
    QCOMPARE(out.count(QStringLiteral("\\fs20")), 1);
    QVERIFY(out.contains(QStringLiteral("\\'afthe mark\\'af")));
    QVERIFY(out.contains(QStringLiteral("\\'93Mercy\\'94")));
    QVERIFY(out.contains(QStringLiteral("\\li1")));
    // Nothing before the verse tag holds a "[".
    QVERIFY(out.indexOf(u'[') > out.indexOf(QStringLiteral("\\viewkind4")));
}

void TestRichText::writesCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::newRow("Latin-1 letters")
        << QStringLiteral("\u00E9\u00C3\u00FC") << QStringLiteral("\\'e9\\'c3\\'fc");
    QTest::newRow("code page 1252 quotes")
        << QStringLiteral("\u201C\u201D\u2018\u2019") << QStringLiteral("\\'93\\'94\\'91\\'92");
    QTest::newRow("dashes, euro") << QStringLiteral("\u2013\u2014\u20AC")
                                  << QStringLiteral("\\'96\\'97\\'80");
    QTest::newRow("macron") << QStringLiteral("\u00AF") << QStringLiteral("\\'af");
    QTest::newRow("Arabic") << QStringLiteral("\u0627\u0644") << QStringLiteral("\\u1575?\\u1604?");
    QTest::newRow("above 32767") << QStringLiteral("\uF020") << QStringLiteral("\\u-4064?");
    QTest::newRow("braces, backslash")
        << QStringLiteral("{a}\\b") << QStringLiteral("\\{a\\}\\\\b");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a\\tab b");
    QTest::newRow("brackets and percent stay")
        << QStringLiteral("[2:1] 5%") << QStringLiteral("[2:1] 5%");
}

void TestRichText::writesCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QCOMPARE(rtfEscapeText(text), code);
    QTextDocument d;
    QTextCursor(&d).insertText(text);
    const QString out = writeRtf(d);
    QVERIFY2(out.contains(code), qPrintable(out));
    QCOMPARE(rtfToPlainText(out), text);
}

void TestRichText::roundTripIsStable_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("verse block") << QStringLiteral("verse-2-255.rtf");
    QTest::newRow("first verse") << QStringLiteral("verse-1-1.rtf");
    QTest::newRow("front matter") << QStringLiteral("front-matter.rtf");
    QTest::newRow("Latin and Arabic") << QStringLiteral("mixed-scripts.rtf");
    QTest::newRow("right-to-left from another program") << QStringLiteral("libreoffice-rtl.rtf");
}

void TestRichText::roundTripIsStable()
{
    QFETCH(QString, name);
    QTextDocument first;
    readRtf(fixture(name), &first);
    const QString once = writeRtf(first);
    QTextDocument second;
    QVERIFY(!readRtf(once, &second).damaged);
    QCOMPARE(writeRtf(second), once);
    QCOMPARE(plain(second), plain(first));
    QCOMPARE(rtfToPlainText(once), rtfToPlainText(QString::fromLatin1(fixture(name))));
}

void TestRichText::writesHighlightAndColours()
{
    QTextDocument d;
    QTextCursor c(&d);
    QTextCharFormat f;
    f.setFontPointSize(10.5);
    c.insertText("plain ", f);
    QTextCharFormat h = f;
    h.setBackground(QColor(255, 255, 0));
    c.insertText("marked", h);
    c.insertText(" text ", f);
    QTextCharFormat red = f;
    red.setForeground(QColor(255, 0, 0));
    c.insertText("red", red);
    const QString out = writeRtf(d);
    QVERIFY2(out.contains("{\\colortbl ;\\red255\\green255\\blue0;\\red255\\green0\\blue0;}"),
             qPrintable(out));
    QVERIFY(out.contains("\\fs21 plain \\highlight1 marked\\highlight0  text \\cf2 red}"));
}

void TestRichText::writesFontNamesWithoutSizeLetters_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("letters and table characters") << QStringLiteral("Offside; {Odd}");
    // Written "\'df": its last digit must not join the "s" after it.
    QTest::newRow("code ending in f") << QStringLiteral("Gro\u00DFschrift");
}

void TestRichText::writesFontNamesWithoutSizeLetters()
{
    QFETCH(QString, name);
    QTextDocument d;
    QTextCharFormat f;
    f.setFontFamilies({name});
    f.setFontPointSize(12);
    QTextCursor(&d).insertText(QStringLiteral("text"), f);
    const QString out = writeRtf(d);
    QCOMPARE(out.indexOf(QStringLiteral("fs"), 0, Qt::CaseInsensitive),
             out.indexOf(QStringLiteral("\\afs24")) + 2);
    QTextDocument back;
    readRtf(out, &back);
    QCOMPARE(formatAt(back, "text").property(QTextFormat::FontFamilies).toStringList(),
             QStringList{name});
}

void TestRichText::writesSelection()
{
    QTextDocument d;
    readRtf(doc("\\f0\\fs24 first para\\par {\\b second} para\\par third"), &d);
    QTextCursor c(&d);
    c.setPosition(6);
    c.setPosition(17, QTextCursor::KeepAnchor); // "para" + paragraph end + "second"
    const QString part = writeRtfSelection(c);
    QCOMPARE(rtfToPlainText(part), QStringLiteral("para\r\nsecond"));
    QVERIFY2(part.contains("\\fs24 para\\par \\rtlch\\ab\\ltrch\\b second}"), qPrintable(part));
    QCOMPARE(rtfToPlainText(writeRtf(d, 0, 5)), QStringLiteral("first"));
}

void TestRichText::writesEmptyDocument()
{
    QTextDocument d;
    const QString out = writeRtf(d);
    QVERIFY(out.contains("\\fs"));
    QVERIFY(out.contains("{\\colortbl ;}"));
    QCOMPARE(rtfToPlainText(out), QString());
    QTextDocument back;
    QVERIFY(!readRtf(out, &back).damaged);
    QVERIFY(back.isEmpty());
}

void TestRichText::unrtfReadsOurOutput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("highlight");
    QTest::newRow("Latin-1 letters") << QStringLiteral("Caf\u00E9 \u00C3dam \u00FCber") << false;
    QTest::newRow("quotes and dashes")
        << QStringLiteral("\u201Cquoted\u201D \u2018single\u2019 \u2013 \u2014 end") << false;
    QTest::newRow("Arabic") << QStringLiteral("\u0628\u0633\u0645 \u0627\u0644\u0644\u0647")
                            << false;
    QTest::newRow("braces and backslashes") << QStringLiteral("a{b}c\\d \\par {\\rtf1}") << false;
    QTest::newRow("empty verse") << QString() << false;
    QTest::newRow("highlighted run") << QStringLiteral("shown in colour") << true;
}

void TestRichText::unrtfReadsOurOutput()
{
    QFETCH(QString, text);
    QFETCH(bool, highlight);
    QTextDocument d;
    QTextCursor c(&d);
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Times New Roman")});
    f.setFontPointSize(10.5);
    c.insertText(QStringLiteral("[1:1] "), f);
    if (highlight)
        f.setBackground(QColor(255, 255, 0));
    c.insertText(text, f);
    const QString rtf = writeRtf(d);

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("out.rtf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rtf.toLatin1());
    file.close();
    const test::ToolReading unrtf = test::unrtfHtml(file.fileName());
    if (!unrtf.missing.isEmpty())
        QSKIP(qPrintable(unrtf.missing));
    QVERIFY2(unrtf.failure.isEmpty(), qPrintable(unrtf.failure));
    const QByteArray output = unrtf.text.toUtf8();
    QCOMPARE(htmlToText(output).simplified(), (QStringLiteral("[1:1] ") + text).simplified());
    if (highlight)
        QVERIFY(output.contains("background:#ffff00"));
}

// ---------------------------------------------------------------- scripts

void TestRichText::readsAssociatedProperties_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("probe"); // text whose first character is looked at
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");

    const QString arabic = QStringLiteral("\u0628\u0633");
    const QString libreOffice = QString::fromLatin1(fixture("libreoffice-rtl.rtf"));
    QTest::newRow("another program's right-to-left run")
        << libreOffice << arabic << "Amiri" << 20.0 << true;
    QTest::newRow("another program's Latin run") << libreOffice << "English"
                                                 << "Times New Roman" << 12.0 << false;
    QTest::newRow("associated properties only")
        << doc("\\f0\\fs20 latin {\\rtlch\\afs24\\af1 \\u1576\\'3f\\u1587\\'3f}") << arabic
        << "Arabic Font" << 12.0 << false;
    QTest::newRow("both sets: Arabic")
        << doc("\\rtlch\\af1\\afs40\\ab \\ltrch\\f0\\fs24 x \\u1576?\\u1587?") << arabic
        << "Arabic Font" << 20.0 << true;
    QTest::newRow("both sets: Latin")
        << doc("\\rtlch\\af1\\afs40\\ab \\ltrch\\f0\\fs24 x \\u1576?\\u1587?") << "x"
        << "Times New Roman" << 12.0 << false;
    // Writers that never write them (RichEdit) format Arabic with the Latin words.
    QTest::newRow("no associated properties")
        << doc("\\f1\\fs40\\b \\u1576?\\u1587?") << arabic << "Arabic Font" << 20.0 << true;
    QTest::newRow("plain forgets them")
        << doc("\\rtlch\\af1\\afs40\\ab\\ltrch\\f0 x\\plain \\u1576?\\u1587?") << arabic
        << "Times New Roman" << 12.0 << false;
    QTest::newRow("the high-ANSI font is not the complex one")
        << doc("\\rtlch\\af1\\afs40 \\ltrch\\hich\\af0\\loch\\f0 \\u1576?\\u1587?") << arabic
        << "Arabic Font" << 20.0 << false;
    QTest::newRow("default associated font")
        << QStringLiteral("{\\rtf1\\ansi\\deff0\\adeff1{\\fonttbl{\\f0 Times New Roman;}{\\f1 "
                          "Arabic Font;}}\\u1576?\\u1587?}")
        << arabic << "Arabic Font" << 12.0 << false;
    QTest::newRow("digits after Arabic go with it")
        << doc("\\rtlch\\af1\\afs40\\ltrch\\f0\\fs24 \\u1576?\\u1587? 19 x") << "19"
        << "Arabic Font" << 20.0 << false;
    QTest::newRow("digits before Arabic go with it")
        << doc("\\rtlch\\af1\\afs40\\ltrch\\f0\\fs24 19 \\u1576?\\u1587?") << "19"
        << "Arabic Font" << 20.0 << false;
    QTest::newRow("digits after Latin go with it")
        << doc("\\rtlch\\af1\\afs40\\ltrch\\f0\\fs24 x 19 \\u1576?") << "19"
        << "Times New Roman" << 12.0 << false;
}

void TestRichText::readsAssociatedProperties()
{
    QFETCH(QString, rtf);
    QFETCH(QString, probe);
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QTextDocument d;
    QVERIFY(!readRtf(rtf, &d).damaged);
    const QTextCharFormat f = formatAt(d, probe);
    QCOMPARE(familyOf(f), family);
    QCOMPARE(f.fontPointSize(), size);
    QCOMPARE(f.fontWeight() >= QFont::DemiBold, bold);
}

void TestRichText::keepsBothScriptsOfEachRun_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("color");

    QTest::newRow("Arabic, bold, coloured")
        << QStringLiteral("\u0628\u0633\u0645") << "Amiri" << 20.0 << true << false << "#0000ff";
    QTest::newRow("Latin beside Arabic") << "In the name"
                                         << "Times New Roman" << 12.0 << false << false << "";
    QTest::newRow("Arabic beside Latin, italic")
        << QStringLiteral("\u0627\u0644\u0644\u0647 and") << "Amiri" << 16.0 << false << true << "";
    QTest::newRow("Latin after Arabic") << "and more"
                                        << "Times New Roman" << 12.0 << false << false << "";
    QTest::newRow("half points") << "Half"
                                 << "Arial" << 10.5 << false << true << "#c00000";
    QTest::newRow("Arabic of a centred paragraph")
        << QStringLiteral("\u0645\u062D") << "Amiri" << 14.0 << false << false << "";
    QTest::newRow("digits of an Arabic run") << "19"
                                             << "Amiri" << 14.0 << false << false << "";
}

// A file read and written again keeps the format of both scripts: each run looks the
// same after one and after two passes through the writer.
void TestRichText::keepsBothScriptsOfEachRun()
{
    QFETCH(QString, probe);
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, color);
    QTextDocument read;
    QVERIFY(!readRtf(fixture("mixed-scripts.rtf"), &read).damaged);
    QTextDocument once;
    QVERIFY(!readRtf(writeRtf(read), &once).damaged);
    QTextDocument twice;
    readRtf(writeRtf(once), &twice);
    for (QTextDocument *d : {&read, &once, &twice}) {
        const QTextCharFormat f = formatAt(*d, probe);
        QCOMPARE(familyOf(f), family);
        QCOMPARE(f.fontPointSize(), size);
        QCOMPARE(f.fontWeight() >= QFont::DemiBold, bold);
        QCOMPARE(f.fontItalic(), italic);
        QCOMPARE(colorOf(f), color);
    }
}

void TestRichText::writesBothSetsOfProperties()
{
    // Arabic formatted as a box formats it: one character format for every script.
    QTextDocument d;
    QTextCursor c(&d);
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Amiri")});
    f.setFontPointSize(20);
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor(0, 0, 255));
    c.insertText(QStringLiteral("\u0628\u0633\u0645"), f);
    QTextCharFormat latin;
    latin.setFontFamilies({QStringLiteral("Times New Roman")});
    latin.setFontPointSize(12);
    c.insertText(QStringLiteral(" next"), latin);
    const QString out = writeRtf(d);
    // The form word processors read whole: font, size and bold on both scripts. The
    // paragraph takes its direction from its first letter, as Qt lays it out.
    QVERIFY2(out.contains(QStringLiteral(
                 "\\pard\\rtlpar\\qr\\rtlch\\af0\\afs40\\ab\\ltrch\\f0\\fs40\\cf1\\b "
                 "\\u1576?\\u1587?\\u1605?")),
             qPrintable(out));
    QVERIFY2(
        out.contains(QStringLiteral("\\rtlch\\af1\\afs24\\ab0\\ltrch\\f1\\fs24\\cf0\\b0  next")),
        qPrintable(out));
    QVERIFY(!out.contains(QStringLiteral("\\dbch")));
}

void TestRichText::keepsEastAsianFontName()
{
    const QString cjk = QStringLiteral("\u4E2D\u6587");
    const QString input = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Amiri;}{\\f2 Noto Serif CJK "
        "SC;}}\\rtlch\\af1\\afs24\\dbch\\af2\\ltrch\\f0\\fs24 latin \\u20013?\\u25991? "
        "\\u1576?\\u1587?}");
    QTextDocument read;
    readRtf(input, &read);
    QTextDocument back;
    readRtf(writeRtf(read), &back);
    for (QTextDocument *d : {&read, &back}) {
        QCOMPARE(familyOf(formatAt(*d, cjk)), QStringLiteral("Noto Serif CJK SC"));
        QCOMPARE(formatAt(*d, cjk).fontPointSize(), 12.0);
        QCOMPARE(familyOf(formatAt(*d, "latin")), QStringLiteral("Times New Roman"));
        QCOMPARE(familyOf(formatAt(*d, QStringLiteral("\u0628\u0633"))), QStringLiteral("Amiri"));
    }

    // A run in an East Asian font names it for its East Asian text.
    QTextDocument typed;
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Noto Serif CJK SC")});
    QTextCursor(&typed).insertText(cjk, f);
    const QString out = writeRtf(typed);
    QVERIFY2(out.contains(QStringLiteral("\\dbch\\af0\\ltrch\\f0")), qPrintable(out));
    QTextDocument again;
    readRtf(out, &again);
    QCOMPARE(familyOf(formatAt(again, cjk)), QStringLiteral("Noto Serif CJK SC"));
}

void TestRichText::writesTheSideOfRightToLeftParagraphs_data()
{
    QTest::addColumn<int>("direction"); // Qt::LayoutDirection; auto takes it from the text
    QTest::addColumn<int>("alignment"); // 0: none set
    QTest::addColumn<QString>("words");
    const int rtl = Qt::RightToLeft;
    const int right = Qt::AlignRight;
    const int left = Qt::AlignLeft;
    const int absolute = Qt::AlignAbsolute;
    // Qt mirrors a plain left or right in a right-to-left paragraph.
    QTest::newRow("right, absolute") << rtl << (right | absolute) << "\\pard\\rtlpar\\qr\\rtlch";
    QTest::newRow("plain right is the left") << rtl << right << "\\pard\\rtlpar\\ql\\rtlch";
    QTest::newRow("none is the right") << rtl << 0 << "\\pard\\rtlpar\\qr\\rtlch";
    QTest::newRow("left, absolute") << rtl << (left | absolute) << "\\pard\\rtlpar\\ql\\rtlch";
    QTest::newRow("centred") << rtl << int(Qt::AlignHCenter) << "\\pard\\rtlpar\\qc\\rtlch";
    QTest::newRow("justified") << rtl << int(Qt::AlignJustify) << "\\pard\\rtlpar\\qj\\rtlch";
    QTest::newRow("direction from the text")
        << int(Qt::LayoutDirectionAuto) << 0 << "\\pard\\rtlpar\\qr\\rtlch";
    QTest::newRow("left to right, right") << int(Qt::LeftToRight) << right << "\\pard\\qr\\rtlch";
    QTest::newRow("left to right, none") << int(Qt::LeftToRight) << 0 << "\\pard\\rtlch";
}

void TestRichText::writesTheSideOfRightToLeftParagraphs()
{
    QFETCH(int, direction);
    QFETCH(int, alignment);
    QFETCH(QString, words);
    QTextDocument d;
    QTextCursor c(&d);
    QTextBlockFormat b;
    b.setLayoutDirection(Qt::LayoutDirection(direction));
    if (alignment)
        b.setAlignment(Qt::Alignment(alignment));
    c.setBlockFormat(b);
    c.insertText(QStringLiteral("\u0628\u0633\u0645 1"));
    const QString out = writeRtf(d);
    QVERIFY2(out.contains(words), qPrintable(out));
    // Read back, the paragraph names the same side.
    QTextDocument back;
    readRtf(out, &back);
    QCOMPARE(visibleAlignment(back.begin()), visibleAlignment(d.begin()));
    QCOMPARE(back.begin().textDirection(), d.begin().textDirection());
}

// ---------------------------------------------------------------- edits

void TestRichText::mapsSizesInOnePass()
{
    const QString in =
        doc("\\f0\\fs21 sub fs21 text\\par\\fs24 [1:1] verse\\fs20 note \\fs200 big");
    const QString out = rtfMapWordParameter(in, u"fs", {{21, 28}, {24, 21}, {20, 24}});
    QVERIFY2(out.contains("\\fs28 sub fs21 text\\par\\fs21 [1:1] verse\\fs24 note \\fs200 big"),
             qPrintable(out));
    // A size that maps onto another mapped size is not mapped again.
    const QString chain = rtfMapWordParameter(doc("\\fs21 a\\fs24 b"), u"fs", {{21, 24}, {24, 28}});
    QVERIFY(chain.contains("\\fs24 a\\fs28 b"));
}

void TestRichText::cutsFromFirstFootnoteSize()
{
    const QString block = QString::fromLatin1(fixture("verse-2-255.rtf"));
    const QString cut = rtfCutFromWord(block, u"fs", 20);
    QVERIFY(!cut.contains("footnote"));
    QVERIFY(cut.endsWith(u'}'));
    const QString text = rtfToPlainText(cut);
    QVERIFY(text.contains("the Eternal."));
    QVERIFY(!text.contains("*2:255"));
    QTextDocument d;
    QVERIFY(!readRtf(cut, &d).damaged);

    // Text that says fs20 and a larger size code are not the footnote start.
    const QString tricky = doc("{\\b fs20 \\fs200 big}\\fs20 note");
    const QString trickyCut = rtfCutFromWord(tricky, u"fs", 20);
    QCOMPARE(rtfToPlainText(trickyCut), QStringLiteral("fs20 big"));
    QCOMPARE(rtfCutFromWord(doc("no footnote"), u"fs", 20), doc("no footnote"));
}

void TestRichText::insertsAfterAndBefore()
{
    const QString block = doc("\\pard\\f0\\fs21 sub [x]\\par\\fs24 [2:1] verse\\par\\fs20 note");
    // Two empty paragraphs before the footnote.
    QString spaced = rtfInsertAfterWord(block, u"fs", 20, QStringLiteral("\\par \\par "));
    QCOMPARE(rtfToPlainText(spaced), QStringLiteral("sub [x]\r\n[2:1] verse\r\n\r\n\r\nnote"));
    spaced = rtfInsertAfterWord(doc("\\fs20\\b note"), u"fs", 20, QStringLiteral("\\par "));
    QCOMPARE(rtfToPlainText(spaced), QStringLiteral("\r\nnote"));

    const QString indented = rtfInsertBeforeText(block, u'[', QStringLiteral("\\li1 "));
    QVERIFY2(indented.contains("\\fs21 sub \\li1 [x]"), qPrintable(indented));
    QCOMPARE(rtfToPlainText(indented), rtfToPlainText(block));
    // A "[" in a font name is not text; a size code right before the bracket keeps its
    // delimiter.
    const QString fontBracket =
        QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Odd [Font];}}\\f0\\fs24[1:1] v}");
    const QString out = rtfInsertBeforeText(fontBracket, u'[', QStringLiteral("\\li1 "));
    QCOMPARE(out, QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Odd [Font];}}\\f0\\fs24\\li1 [1:1] v}"));
    QTextDocument d;
    readRtf(out, &d);
    QCOMPARE(qRound(d.begin().blockFormat().leftMargin() * 15), 1);

    // Before every bracket of the text, with an insertion that begins with a blank: a size
    // code right before a bracket gets its delimiter, so the blank stays text.
    const QString twoVerses =
        QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Odd [Font];}}\\f0\\fs24[1:1] v\\par [1:2] w}");
    const QString every = rtfInsertBeforeEveryText(twoVerses, u'[', QStringLiteral(" \\li1 "));
    QCOMPARE(every, QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Odd [Font];}}\\f0\\fs24  \\li1 [1:1] "
                                   "v\\par  \\li1 [1:2] w}"));
    QCOMPARE(rtfToPlainText(every), QStringLiteral(" [1:1] v\r\n [1:2] w"));
}

void TestRichText::replacesFontNameInFontTableOnly()
{
    const QString in = doc("\\f0 Times New Roman is named in this verse");
    const QString out =
        rtfReplaceFontName(in, QStringLiteral("Times New Roman"), QStringLiteral("Arial Narrow"));
    QVERIFY(out.contains("{\\f0\\fnil\\fcharset0 Arial Narrow;}"));
    QVERIFY(out.contains("\\f0 Times New Roman is named"));
    QVERIFY(out.contains("Arabic Font;"));
    QTextDocument d;
    readRtf(out, &d);
    QCOMPARE(formatAt(d, "Times").property(QTextFormat::FontFamilies).toStringList(),
             QStringList{"Arial Narrow"});
    // The new name is written as the writer writes names: it never reads "fs".
    const QString elf =
        rtfReplaceFontName(in, QStringLiteral("times new roman"), QStringLiteral("Elfsong; Wide"));
    QVERIFY2(!elf.contains(QStringLiteral("fs"), Qt::CaseInsensitive), qPrintable(elf));
    readRtf(elf, &d);
    QCOMPARE(formatAt(d, "Times").property(QTextFormat::FontFamilies).toStringList(),
             QStringList{"Elfsong; Wide"});
}

void TestRichText::emphasizesTermsInTextOnly_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("expected"); // the body after the edit

    QTest::newRow("every letter case")
        << "\\f0\\fs24 Mercy, mercy and MERCY."
        << "mercy"
        << "\\f0\\fs24 \\b MERCY\\b0 , \\b MERCY\\b0  and \\b MERCY\\b0 .";
    QTest::newRow("par is not a paragraph mark") << "\\f0\\fs24 a part\\par par"
                                                 << "par"
                                                 << "\\f0\\fs24 a \\b PAR\\b0 t\\par \\b PAR\\b0 ";
    QTest::newRow("b is not bold") << "\\f0\\b0 ab\\b c"
                                   << "b"
                                   << "\\f0\\b0 a\\b B\\b0 \\b c";
    QTest::newRow("fs is not a size") << "\\f0\\fs24 offset"
                                      << "fs"
                                      << "\\f0\\fs24 of\\b FS\\b0 et";
    QTest::newRow("li is not an indent") << "\\li1\\fs24 lift"
                                         << "li"
                                         << "\\li1\\fs24 \\b LI\\b0 ft";
    QTest::newRow("font names untouched") << "\\f0\\fs24 roman text"
                                          << "Roman"
                                          << "\\f0\\fs24 \\b ROMAN\\b0  text";
    QTest::newRow("already bold stays bold") << "{\\b holy word}"
                                             << "word"
                                             << "{\\b holy WORD}";
    QTest::newRow("escaped letter") << "caf\\'e9 Caf\\'c9" << QString::fromUtf8("café")
                                    << "\\b CAF\\'c9\\b0  \\b CAF\\'c9\\b0 ";
    QTest::newRow("term with blanks") << "GOD is one; he is"
                                      << " is"
                                      << "GOD\\b  IS\\b0  one; he\\b  IS\\b0 ";
    QTest::newRow("empty term") << "text"
                                << ""
                                << "text";
    QTest::newRow("skipped destination") << "{\\*\\x mercy}mercy"
                                         << "mercy"
                                         << "{\\*\\x mercy}\\b MERCY\\b0 ";
    // Arabic letters take their bold from \ab where the run sets it, from \b elsewhere.
    const QString arabic = QStringLiteral("\u0628\u0633\u0645");
    QTest::newRow("Arabic term, no \\ab") << "\\f0 x \\u1576?\\u1587?\\u1605? y" << arabic
                                          << "\\f0 x \\b \\u1576?\\u1587?\\u1605?\\b0  y";
    QTest::newRow("Arabic term, \\ab off")
        << "\\rtlch\\ab0\\ltrch x \\u1576?\\u1587?\\u1605? y" << arabic
        << "\\rtlch\\ab0\\ltrch x \\ab\\b \\u1576?\\u1587?\\u1605?\\ab0\\b0  y";
    QTest::newRow("Arabic term, Latin bold, \\ab off")
        << "{\\ab0\\b x \\u1576?\\u1587?\\u1605?}" << arabic
        << "{\\ab0\\b x \\ab \\u1576?\\u1587?\\u1605?\\ab0 }";
    QTest::newRow("Latin term, \\ab off") << "\\rtlch\\ab0\\ltrch mercy"
                                          << "mercy"
                                          << "\\rtlch\\ab0\\ltrch \\b MERCY\\b0 ";
}

void TestRichText::capitalizesTermInItsLetterCase_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("expected");
    QTest::newRow("exact letter case only") << "\\f0\\fs24 mercy, Mercy and mercy."
                                            << "mercy"
                                            << "\\f0\\fs24 MERCY, Mercy and MERCY.";
    QTest::newRow("par is not a paragraph mark") << "\\f0\\fs24 a part\\par par"
                                                 << "par"
                                                 << "\\f0\\fs24 a PARt\\par PAR";
    QTest::newRow("red is not the colour table") << "\\cf1 red\\cf0  reds"
                                                 << "red"
                                                 << "\\cf1 RED\\cf0  REDs";
    QTest::newRow("a word of the font name") << "\\f0 New Roman"
                                             << "Roman"
                                             << "\\f0 New ROMAN";
    QTest::newRow("escaped letter") << "caf\\'e9" << QString::fromUtf8("café") << "CAF\\'c9";
    QTest::newRow("bold stays as it was") << "{\\b god} god"
                                          << "god"
                                          << "{\\b GOD} GOD";
}

void TestRichText::capitalizesTermInItsLetterCase()
{
    QFETCH(QString, body);
    QFETCH(QString, term);
    QFETCH(QString, expected);
    QCOMPARE(rtfCapitalizeTerm(doc(body), term), doc(expected));
}

void TestRichText::emphasizesTermsInTextOnly()
{
    QFETCH(QString, body);
    QFETCH(QString, term);
    QFETCH(QString, expected);
    const QString out = rtfEmphasizeTerm(doc(body), term);
    QCOMPARE(out, doc(expected));
    // What a reader sees: every occurrence in capitals and bold.
    if (!term.isEmpty()) {
        QTextDocument d;
        readRtf(out, &d);
        QVERIFY(boldThroughout(d, term.toUpper()));
    }
}

void TestRichText::highlightsAndRemovesHighlights()
{
    const QString in = doc("\\f0\\fs24 The par of mercy; Mercy\\par");
    const QString marked = rtfHighlightTerm(in, QStringLiteral("mercy"), 2);
    QVERIFY2(
        marked.contains("of \\highlight2 mercy\\highlight0 ; \\highlight2 Mercy\\highlight0 \\par"),
        qPrintable(marked));
    QCOMPARE(rtfToPlainText(marked), rtfToPlainText(in));
    // Inside another highlight the earlier colour resumes.
    const QString nested = rtfHighlightTerm(doc("\\highlight1 a term b\\highlight0 "), "term", 2);
    QVERIFY(nested.contains("\\highlight1 a \\highlight2 term\\highlight1  b\\highlight0 "));

    // Removal takes whole numbers and their blanks, nothing of the text.
    QString many = doc("\\highlight12 ten\\highlight0  two \\highlight3 x\\highlight0 y");
    QCOMPARE(rtfRemoveHighlights(many), doc("ten two xy"));
    QCOMPARE(rtfRemoveHighlights(doc("highlight1 text")), doc("highlight1 text"));
    // A word left without its delimiter keeps a blank.
    QCOMPARE(rtfRemoveHighlights(doc("\\b\\highlight1x")), doc("\\b x"));
    QCOMPARE(rtfRemoveHighlights(doc("\\b\\highlight1 x")), doc("\\b x"));
    QCOMPARE(rtfRemoveHighlights(doc("a\\cf0\\highlight0  and")), doc("a\\cf0  and"));
    QTextDocument d;
    readRtf(rtfRemoveHighlights(rtfHighlightTerm(in, "mercy", 1)), &d);
    QCOMPARE(formatAt(d, "ercy").background().style(), Qt::NoBrush);
}

void TestRichText::removesCharacterSpacing()
{
    const QString in = doc("a\\expndtw-3 b\\expndtw12 c\\expndtw40 d\\expndtw-25 e\\expndtw26 "
                           "f\\expndtw25\\b g");
    QCOMPARE(rtfRemoveCharacterSpacing(in), doc("abc\\expndtw40 de\\expndtw26 f\\b g"));
    QCOMPARE(rtfRemoveCharacterSpacing(doc("mer\\expndtw-10 cy")), doc("mercy"));
    QCOMPARE(rtfRemoveCharacterSpacing(doc("the expndtw-10 text")), doc("the expndtw-10 text"));
}

void TestRichText::readsAndExtendsColourTable()
{
    const QString in = doc("x");
    QCOMPARE(rtfColorTable(in), (QList<QRgb>{0, qRgb(255, 255, 0), qRgb(255, 0, 0)}));
    QCOMPARE(rtfColorIndex(in, QColor(255, 0, 0)), 2);
    QCOMPARE(rtfColorIndex(in, QColor(0, 0, 128)), 0);
    QCOMPARE(rtfColorTable(QStringLiteral("{\\rtf1 x}")), QList<QRgb>{0});

    int index = -1;
    const QString more = rtfWithColor(in, QColor(0, 0, 128), &index);
    QCOMPARE(index, 3);
    QCOMPARE(rtfColorIndex(more, QColor(0, 0, 128)), 3);
    QCOMPARE(rtfWithColor(more, QColor(255, 255, 0), &index), more);
    QCOMPARE(index, 1);

    // Ten and more colours: the tenth index works for highlighting and removal.
    QString wide = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Times;}}\\f0 some text}");
    for (int i = 1; i <= 10; ++i) {
        wide = rtfWithColor(wide, QColor(i, 0, 0), &index);
        QCOMPARE(index, i);
    }
    QVERIFY(wide.contains("{\\fonttbl{\\f0 Times;}}{\\colortbl ;\\red1\\green0\\blue0;"));
    const QString marked = rtfHighlightTerm(wide, "text", 10);
    QTextDocument d;
    readRtf(marked, &d);
    QCOMPARE(formatAt(d, "text").background().color(), QColor(10, 0, 0));
    QCOMPARE(rtfToPlainText(rtfRemoveHighlights(marked)), QStringLiteral("some text"));
}

// ---------------------------------------------------------------- HTML

void TestRichText::convertsHtmlToText_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QString>("text");

    QTest::newRow("blocks joined by CR LF")
        << QByteArray("<html><body><h1>Title</h1><p>One\nparagraph   here.</p><div>Two</div>"
                      "<ul><li>a</li><li>b</li></ul>line<br>break<br><br>after</body></html>")
        << QStringLiteral(
               "Title\r\nOne paragraph here.\r\nTwo\r\na\r\nb\r\nline\r\nbreak\r\n\r\nafter");
    QTest::newRow("no charset means code page 1252")
        << QByteArray("<p>\x93quoted\x94 \x97 caf\xe9</p>")
        << QStringLiteral("\u201Cquoted\u201D \u2014 caf\u00E9");
    QTest::newRow("meta charset utf-8")
        << QByteArray("<head><meta charset=\"utf-8\"></head><p>caf\xc3\xa9 \xd8\xa8</p>")
        << QStringLiteral("caf\u00E9 \u0628");
    QTest::newRow("http-equiv windows-1256")
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                      "charset=windows-1256\"><p>\xc8\xd3\xe3</p>")
        << QStringLiteral("\u0628\u0633\u0645");
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF<p>\xc3\xa9</p>") << QStringLiteral("\u00E9");
    QTest::newRow("hidden parts left out")
        << QByteArray("<head><title>T</title><style>p {color:red}</style><script>var x = "
                      "'<p>';</script></head><body><!-- a <p> comment -->shown</body>")
        << QStringLiteral("shown");
    QTest::newRow("character references")
        << QByteArray("<p>a &amp; b &lt;c&gt; &quot;d&quot; &#169; &#x2014; &#151; &nbsp;&nbsp;x "
                      "&unknown; &</p>")
        << QStringLiteral("a & b <c> \"d\" \u00A9 \u2014 \u2014   x &unknown; &");
    QTest::newRow("pre keeps blanks, lines as CR LF")
        << QByteArray("<pre>a\n  b\r\nc</pre>") << QStringLiteral("a\r\n  b\r\nc");
    QTest::newRow("table cells")
        << QByteArray("<table><tr><td>1</td><td>2</td></tr><tr><th>3</th></tr></table>")
        << QStringLiteral("1\t2\r\n3");
    QTest::newRow("broken markup")
        << QByteArray("<p>open <b>bold <i") << QStringLiteral("open bold");
    QTest::newRow("empty") << QByteArray() << QString();
    // Each lone "&" once searched the rest of the page for its ";".
    QTest::newRow("a page of lone ampersands")
        << QByteArray(3000000, '&') + "&amp;" << QString(3000001, u'&');
}

void TestRichText::convertsHtmlToText()
{
    QFETCH(QByteArray, html);
    QFETCH(QString, text);
    const QString out = velnora::htmlToText(html);
    QCOMPARE(out, text);
    QVERIFY(!out.contains(QRegularExpression(QStringLiteral("[^\r]\n|^\n"))));
}

void TestRichText::keepsStoredColoursReadable_data()
{
    QTest::addColumn<QColor>("stored");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    const QColor dark(0x33, 0x33, 0x33);
    QTest::newRow("navy subtitle on white") << QColor(0, 0, 128) << QColor(Qt::white) << true;
    QTest::newRow("green title on white") << QColor(0, 128, 0) << QColor(Qt::white) << true;
    QTest::newRow("navy subtitle on a dark theme") << QColor(0, 0, 128) << dark << false;
    QTest::newRow("green title on a dark theme") << QColor(0, 128, 0) << dark << false;
    QTest::newRow("yellow on white") << QColor(255, 255, 0) << QColor(Qt::white) << false;
    QTest::newRow("white on a dark theme") << QColor(Qt::white) << dark << true;
    QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black) << false;
}

// A colour kept where it can be read; otherwise a shade of the same hue that reads well.
void TestRichText::keepsStoredColoursReadable()
{
    QFETCH(QColor, stored);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor shown = velnora::readableColourOn(stored, background);
    QCOMPARE(shown == stored, kept);
    QVERIFY2(velnora::contrastRatio(shown, background) >= (kept ? 3.0 : 4.5),
             qPrintable(shown.name()));
    if (!kept && stored.hslSaturationF() > 0 && shown.hslSaturationF() > 0)
        QVERIFY2(qAbs(shown.hslHue() - stored.hslHue()) <= 2, qPrintable(shown.name()));
}

QTEST_GUILESS_MAIN(TestRichText)
#include "tst_richtext.moc"
