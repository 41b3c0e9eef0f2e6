#include "DataControl.h"
#include "DataGrid.h"
#include "Database.h"
#include "FakeClipboard.h"
#include "FakeDialogService.h"
#include "FakeUrlOpener.h"
#include "HtmlView.h"
#include "RichTextBox.h"
#include "RtfReader.h"
#include "SmallFileSystem.h"
#include "WindowPlacement.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

using namespace velnora;

Q_DECLARE_METATYPE(velnora::RichTextBox::FileType)

namespace {

QByteArray fixture(const QString &name)
{
    QFile f(QString::fromLocal8Bit(qgetenv("VELNORA_SOURCE_DIR")) +
            QStringLiteral("/tests/platform/richtext/fixtures/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

QString rtf(const QString &body)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 "
                          "Times New Roman;}}\\viewkind4\\uc1\\pard\\f0\\fs24 ") +
           body + u'}';
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

enum class Side
{
    Left,
    Centre,
    Right
};

// Where the last line of the box's first paragraph stands, measured in its text layout.
Side sideOfLastLine(const RichTextBox &box)
{
    const QTextDocument *d = box.document();
    const QTextBlock block = d->begin();
    const QTextLayout *layout = block.layout();
    const QTextLine line = layout->lineAt(layout->lineCount() - 1);
    const double left = layout->position().x() + line.naturalTextRect().left();
    const double right = layout->position().x() + line.naturalTextRect().right();
    const double margin = d->documentMargin();
    const double width = d->textWidth();
    if (qAbs(left - margin) < 2)
        return Side::Left;
    if (qAbs(right - (width - margin)) < 2)
        return Side::Right;
    if (qAbs((left + right) / 2 - width / 2) < 2)
        return Side::Centre;
    qWarning("line from %.1f to %.1f of %.1f", left, right, width);
    return Side(-1);
}

QTextCharFormat formatAt(QTextDocument *d, const QString &text)
{
    const QTextCursor found = d->find(text);
    QTextCursor c(d);
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

class ResourceProbe : public HtmlView
{
public:
    using HtmlView::loadResource;
};

} // namespace

class TestWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void centresOnTheOwnerOnceInsideTheScreen_data();
    void centresOnTheOwnerOnceInsideTheScreen();
    void textCountsLineBreaksAsTwo_data();
    void textCountsLineBreaksAsTwo();
    void insertsRtfAtCaretAsFormattedContent();
    void insertsPlainTextWithParagraphBreaks();
    void insertsLongTextsInPartsAsInOne();
    void stoppedInsertionLeavesTheBoxAsItWas();
    void readOnlyStillTakesProgramInsertions();
    void changesNotifyOnce();
    void formatsSelection();
    void showsAbsurdSizesAtTheLargest_data();
    void showsAbsurdSizesAtTheLargest();
    void highlightedTextStandsOutOnADarkBox_data();
    void highlightedTextStandsOutOnADarkBox();
    void storedColoursStayReadableOnADarkBox();
    void laysRightToLeftParagraphsOnTheirSide_data();
    void laysRightToLeftParagraphsOnTheirSide();
    void findsText_data();
    void findsText();
    void loadsAndSavesFiles();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void keepsFirstVisibleLine();
    void printsSelectionOrWholeText();

    void showsLocalPagesDecoded_data();
    void showsLocalPagesDecoded();
    void handsWebAndMailAddressesToOpener();
    void refusedAddressIsNamedInAMessage();
    void followsLinksAndRefreshes();
    void fetchesNothingFromNetwork();
    void copiesSelectedTextWithCrLf();

    void gridShowsNamedColumns();
    void gridCurrentRowFollowsSelection();
    void gridDoubleClickMakesRowCurrentFirst();
    void gridFollowsRefresh();
    void gridShowsEachValueOnOneLine_data();
    void gridShowsEachValueOnOneLine();
};

// ---------------------------------------------------------------- RichTextBox

void TestWidgets::textCountsLineBreaksAsTwo_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("position");
    QTest::newRow("first paragraph") << "one" << 0;
    QTest::newRow("after a paragraph end") << "two" << 5;
    QTest::newRow("after a line break") << "three" << 10;
    QTest::newRow("after an empty paragraph") << "four" << 19;
}

void TestWidgets::textCountsLineBreaksAsTwo()
{
    QFETCH(QString, find);
    QFETCH(int, position);
    RichTextBox box;
    box.setTextRtf(rtf("one\\par two\\line three\\par \\par four"));
    QCOMPARE(box.text(), QStringLiteral("one\r\ntwo\r\nthree\r\n\r\nfour"));
    QCOMPARE(box.text().indexOf(find), position);
    QCOMPARE(box.find(find), position);
    QCOMPARE(box.selStart(), position);
    QCOMPARE(box.selLength(), int(find.size()));
    QCOMPARE(box.selText(), find);
    // Positions map both ways, also across the CR LF pairs.
    for (int p = 0; p <= box.text().size(); ++p) {
        if (p > 0 && box.text()[p - 1] == u'\r')
            continue; // between CR and LF
        QCOMPARE(box.textPosition(box.documentPosition(p)), p);
    }
    if (position >= 2) {
        box.select(position - 2, 2 + int(find.size()));
        QCOMPARE(box.selText(), box.text().mid(position - 2, 2 + find.size()));
    }
}

void TestWidgets::insertsRtfAtCaretAsFormattedContent()
{
    RichTextBox box;
    box.setText(QStringLiteral("before after"));
    box.setSelStart(7);
    box.setSelText(QString::fromLatin1(fixture("verse-2-255.rtf")));
    const QString text = box.text();
    QVERIFY2(text.startsWith(
                 QStringLiteral("before The Opening of the Book\r\nPraise Be to GOD\r\n[2:255] ")),
             qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral(".\r\nafter")));
    QVERIFY(!text.contains(QStringLiteral("\\rtf")));
    // The caret stands after the inserted content, so a second insertion follows it.
    QCOMPARE(box.selStart(), int(text.indexOf(QStringLiteral("after"))));
    box.setSelText(rtf("next verse\\par "));
    QVERIFY(box.text().endsWith(QStringLiteral(".\r\nnext verse\r\nafter")));

    QTextDocument *d = box.document();
    QCOMPARE(formatAt(d, "Opening").fontPointSize(), 10.5);
    QCOMPARE(formatAt(d, "footnote").fontPointSize(), 10.0);
    QCOMPARE(formatAt(d, "Mercy").foreground().color(), QColor(0, 0, 255));
    // The verse paragraph keeps its indent.
    const QTextBlock verse = d->findBlock(int(d->toPlainText().indexOf(QStringLiteral("[2:255]"))));
    QCOMPARE(qRound(verse.blockFormat().leftMargin() * 15), 1);

    // Paragraph formatting goes with the paragraph marks: the inserted centred title is
    // centred, the paragraph the insertion ends in keeps its own.
    box.selectAll();
    box.setSelText(rtf("\\qr tail"));
    box.setSelStart(0);
    box.setSelText(QString::fromLatin1(fixture("front-matter.rtf")));
    QCOMPARE(d->begin().text(), QStringLiteral("Front Matter"));
    QCOMPARE(d->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(d->lastBlock().text(), QStringLiteral("tail"));
    QCOMPARE(d->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // RTF code as text needs an RTF document around it to show as text.
    RichTextBox code;
    code.setSelText(rtf("\\{\\\\rtf1 \\\\b x\\}"));
    QCOMPARE(code.text(), QStringLiteral("{\\rtf1 \\b x}"));
    code.selectAll();
    code.setSelText(code.text());
    QCOMPARE(code.text(), QStringLiteral("x"));
}

void TestWidgets::insertsPlainTextWithParagraphBreaks()
{
    RichTextBox box;
    box.setTextRtf(rtf("{\\b start}"));
    box.setSelStart(5);
    box.setSelText(QStringLiteral("\r\nline\r\n"));
    QCOMPARE(box.text(), QStringLiteral("start\r\nline\r\n"));
    QCOMPARE(box.selStart(), 13);
    QCOMPARE(box.document()->blockCount(), 3);
    // The text takes the format at the caret.
    QVERIFY(formatAt(box.document(), "line").fontWeight() >= QFont::Bold);
    box.selectAll();
    box.setSelText(QString());
    QCOMPARE(box.text(), QString());
}

void TestWidgets::readOnlyStillTakesProgramInsertions()
{
    RichTextBox box;
    box.setTextRtf(rtf("fixed"));
    box.setReadOnly(true);
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("typed"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QStringLiteral("fixed"));
    box.setSelStart(5);
    box.setSelText(QStringLiteral(" more"));
    box.setSelText(rtf("{\\b bold}"));
    QCOMPARE(box.text(), QStringLiteral("fixed morebold"));
    box.setTextRtf(rtf("replaced"));
    QCOMPARE(box.text(), QStringLiteral("replaced"));
}

// A long text of paragraphs set each on its own side, with bold words.
QString longArticle()
{
    const char *sides[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
    QString body;
    for (int i = 0; i < 3000; ++i)
        body += QStringLiteral("\\pard%1 Paragraph %2 says \\b this\\b0  and that.\\par ")
                    .arg(QString::fromLatin1(sides[i % 4]))
                    .arg(i);
    return rtf(body + QStringLiteral("\\pard\\qc The end"));
}

// Texts put in a part at a time give what they give put in at once, the caret after them,
// in one step of the undo history and with one notice of the change.
void TestWidgets::insertsLongTextsInPartsAsInOne()
{
    const QString article = longArticle();
    RichTextBox whole;
    RichTextBox parts;
    for (RichTextBox *box : {&whole, &parts}) {
        box->setTextRtf(rtf(QStringLiteral("\\qr before after")));
        box->setSelStart(7);
    }
    const QString before = parts.textRtf();
    for (const QString &text : {QStringLiteral("\r\n"), article, QStringLiteral("plain")})
        whole.setSelText(text);

    QList<std::pair<int, int>> heard;
    const QSignalSpy changed(&parts, &QTextEdit::textChanged);
    QVERIFY(parts.setSelTexts({QStringLiteral("\r\n"), article, QStringLiteral("plain")},
                              [&](int done, int total) {
                                  heard.append({done, total});
                                  return true;
                              }));
    QCOMPARE(parts.textRtf(), whole.textRtf());
    QCOMPARE(parts.selStart(), whole.selStart());
    QVERIFY(parts.text().endsWith(QStringLiteral("that.\r\nThe endplainafter")));
    QCOMPARE(changed.count(), 1);
    // More parts than texts, in order, the last with everything done.
    QVERIFY(heard.size() > 3);
    QVERIFY(std::is_sorted(heard.begin(), heard.end()));
    QCOMPARE(heard.last().first, heard.last().second);

    parts.undo();
    QCOMPARE(parts.textRtf(), before);
}

void TestWidgets::stoppedInsertionLeavesTheBoxAsItWas()
{
    RichTextBox box;
    box.setTextRtf(rtf(QStringLiteral("\\qr before after")));
    box.setSelStart(7);
    box.setSelLength(5);
    const QString before = box.textRtf();
    const int steps = box.document()->availableUndoSteps();
    const QSignalSpy changed(&box, &QTextEdit::textChanged);
    int heard = 0;
    QVERIFY(!box.setSelTexts({QStringLiteral("\r\n"), longArticle()},
                             [&](int, int) { return ++heard < 3; }));
    QCOMPARE(heard, 3);
    QCOMPARE(box.textRtf(), before);
    QCOMPARE(box.selStart(), 7);
    QCOMPARE(box.selText(), QStringLiteral("after"));
    QCOMPARE(box.document()->availableUndoSteps(), steps);
    QVERIFY(!box.document()->isRedoAvailable());
    QCOMPARE(changed.count(), 0);
}

void TestWidgets::changesNotifyOnce()
{
    RichTextBox box;
    QSignalSpy changed(&box, &QTextEdit::textChanged);
    box.setTextRtf(QString::fromLatin1(fixture("verse-2-255.rtf")));
    QCOMPARE(changed.count(), 1);
    box.setSelText(QString::fromLatin1(fixture("front-matter.rtf")));
    QCOMPARE(changed.count(), 2);
    box.setSelStart(3);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(box.selStart(), 3);
    // The caret goes to the start when the whole text is set.
    box.setTextRtf(rtf("abc"));
    QCOMPARE(box.selStart(), 0);
}

void TestWidgets::showsAbsurdSizesAtTheLargest_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("largest");
    const QString verse = QStringLiteral("In the name of GOD, Most Gracious. ");
    QTest::newRow("a long page at 1638 points")
        << QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs3276 ") +
               verse.repeated(600) + QStringLiteral("}")
        << "size" << 200.0;
    QTest::newRow("paragraphs millions of twips apart")
        << QStringLiteral("{\\rtf1 ") +
               (QStringLiteral("\\sa99999999\\sb99999999 ") + verse + QStringLiteral("\\par "))
                   .repeated(6) +
               QStringLiteral("}")
        << "spacing" << largestRtfSpacing / 15.0;
}

// Such pages kept the layout busy for minutes; what is shown stops at the largest value.
void TestWidgets::showsAbsurdSizesAtTheLargest()
{
    QFETCH(QString, rtf);
    QFETCH(QString, property);
    QFETCH(double, largest);
    RichTextBox box;
    box.resize(600, 400);
    box.show();
    box.setTextRtf(rtf);
    QVERIFY(box.document()->size().height() > 0);
    if (property == QLatin1String("size")) {
        box.select(0, 2);
        QCOMPARE(box.selFontSize(), largest);
    } else {
        const QTextBlockFormat format = box.document()->firstBlock().blockFormat();
        QCOMPARE(format.bottomMargin(), largest);
        QCOMPARE(format.topMargin(), largest);
    }
}

void TestWidgets::formatsSelection()
{
    RichTextBox box;
    box.setTextRtf(rtf("plain {\\b bold} end\\par second"));
    box.select(0, 5);
    QCOMPARE(box.selBold(), Qt::Unchecked);
    box.select(6, 4);
    QCOMPARE(box.selBold(), Qt::Checked);
    box.select(0, 10);
    QCOMPARE(box.selBold(), Qt::PartiallyChecked);

    box.select(11, 3); // "end"
    box.setSelBold(true);
    box.setSelItalic(true);
    box.setSelUnderline(true);
    box.setSelColor(QColor(255, 0, 0));
    box.setSelFontName(QStringLiteral("Arial"));
    box.setSelFontSize(14);
    QCOMPARE(box.selBold(), Qt::Checked);
    QCOMPARE(box.selItalic(), Qt::Checked);
    QCOMPARE(box.selUnderline(), Qt::Checked);
    QCOMPARE(box.selColor(), QColor(255, 0, 0));
    QCOMPARE(box.selFontName(), QStringLiteral("Arial"));
    QCOMPARE(box.selFontSize(), 14.0);
    box.select(0, 14);
    QCOMPARE(box.selFontName(), QString());
    QCOMPARE(box.selFontSize(), 0.0);
    QVERIFY(!box.selColor().isValid());

    box.select(16, 3);
    box.setSelAlignment(Qt::AlignHCenter);
    QCOMPARE(box.selAlignment(), Qt::AlignHCenter);

    const QString out = box.textRtf();
    QVERIFY2(out.contains(QStringLiteral("{\\f1\\fnil\\fcharset0 Arial;}")), qPrintable(out));
    QVERIFY(out.contains(QStringLiteral("\\red255\\green0\\blue0;")));
    QVERIFY2(out.contains(
                 QStringLiteral("\\rtlch\\af1\\afs28\\ab\\ai\\ltrch\\f1\\fs28\\cf1\\b\\i\\ul end")),
             qPrintable(out));
    QVERIFY(out.contains(QStringLiteral("\\par \\pard\\qc")));

    box.select(0, 5);
    box.setSelBackground(QColor(255, 255, 0));
    QVERIFY(box.textRtf().contains(QStringLiteral("\\highlight1 plain\\highlight0 ")));
    QVERIFY(box.textRtf().contains(QStringLiteral("{\\colortbl ;\\red255\\green255\\blue0;")));
    box.setSelBackground(QColor());
    QVERIFY(!box.textRtf().contains(QStringLiteral("\\highlight")));
}

void TestWidgets::highlightedTextStandsOutOnADarkBox_data()
{
    QTest::addColumn<QString>("colours"); // the colour table's entries
    QTest::addColumn<QString>("run");     // the highlighted run's codes
    QTest::addColumn<QColor>("drawn");    // its text colour on screen
    QTest::addColumn<QString>("written"); // the codes the box writes for it
    QTest::newRow("yellow, automatic text")
        << "\\red255\\green255\\blue0;"
        << "\\highlight1 " << QColor(Qt::black) << "\\highlight1 mercy";
    QTest::newRow("navy, automatic text")
        << "\\red0\\green0\\blue128;"
        << "\\highlight1 " << QColor(Qt::white) << "\\highlight1 mercy";
    QTest::newRow("yellow, red text")
        << "\\red255\\green0\\blue0;\\red255\\green255\\blue0;"
        << "\\cf1\\highlight2 " << QColor(255, 0, 0) << "\\cf1\\highlight2 mercy";
}

// A dark theme gives the box light text; a highlighted word must stay readable on its
// highlight, and the box must still write it in the automatic colour.
void TestWidgets::highlightedTextStandsOutOnADarkBox()
{
    QFETCH(QString, colours);
    QFETCH(QString, run);
    QFETCH(QColor, drawn);
    QFETCH(QString, written);
    RichTextBox box;
    QPalette dark = box.palette();
    dark.setColor(QPalette::Base, QColor(32, 40, 56));
    dark.setColor(QPalette::Text, Qt::white);
    box.setPalette(dark);
    box.resize(400, 120);
    const QString text = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}"
                                        "{\\colortbl ;") +
                         colours + QStringLiteral("}\\pard\\f0\\fs40 witnessed ") + run +
                         QStringLiteral("mercy\\highlight0\\cf0  in the land\\par}");
    box.setTextRtf(text);
    QCOMPARE(formatAt(box.document(), QStringLiteral("mercy")).foreground().color(), drawn);
    const QString out = box.textRtf();
    QVERIFY2(out.contains(written), qPrintable(out));
    box.select(10, 5);
    QCOMPARE(box.selColor(), drawn == QColor(255, 0, 0) ? drawn : QColor(Qt::white));

    // What the reader sees: dark strokes of the letters inside the yellow highlight.
    if (QTest::currentDataTag() != QLatin1String("yellow, automatic text"))
        return;
    box.select(0, 0);
    const QImage image = box.viewport()->grab().toImage();
    QRect yellow;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) == QColor(255, 255, 0))
                yellow |= QRect(x, y, 1, 1);
    QVERIFY(!yellow.isEmpty());
    int darkStrokes = 0;
    for (int y = yellow.top(); y <= yellow.bottom(); ++y)
        for (int x = yellow.left(); x <= yellow.right(); ++x)
            darkStrokes += QColor(image.pixel(x, y)).lightness() < 80 ? 1 : 0;
    QVERIFY(darkStrokes > 20);
}

// A navy subtitle on a dark theme is drawn in a light blue; the box still writes navy, and
// on the light background it is drawn as stored again.
void TestWidgets::storedColoursStayReadableOnADarkBox()
{
    RichTextBox box;
    box.resize(400, 120);
    box.setTextRtf(QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl "
                                  ";\\red0\\green0\\blue128;}\\pard\\f0\\fs40\\cf1 Wrath for "
                                  "Family\\cf0\\par}"));
    const auto letters = [&box] {
        QCoreApplication::processEvents();
        const QImage image = box.viewport()->grab().toImage();
        const QColor base = box.palette().color(QPalette::Base);
        QList<QColor> strokes;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAbs(QColor(image.pixel(x, y)).lightness() - base.lightness()) > 60)
                    strokes.append(QColor(image.pixel(x, y)));
        return strokes;
    };
    const auto mostlyBlue = [](const QList<QColor> &strokes, bool light) {
        int matching = 0;
        for (const QColor &c : strokes)
            matching += c.blue() > c.red() + 40 && (c.lightness() > 128) == light ? 1 : 0;
        return !strokes.isEmpty() && matching * 2 > strokes.size();
    };
    QVERIFY(mostlyBlue(letters(), false));

    QPalette dark = box.palette();
    dark.setColor(QPalette::Base, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::Text, Qt::white);
    box.setPalette(dark);
    QVERIFY(mostlyBlue(letters(), true));
    QVERIFY(box.textRtf().contains(QStringLiteral("\\red0\\green0\\blue128;")));
    // A page filled anew is drawn readable too.
    box.setTextRtf(box.textRtf());
    QVERIFY(mostlyBlue(letters(), true));

    dark.setColor(QPalette::Base, Qt::white);
    dark.setColor(QPalette::Text, Qt::black);
    box.setPalette(dark);
    QVERIFY(mostlyBlue(letters(), false));
}

void TestWidgets::laysRightToLeftParagraphsOnTheirSide_data()
{
    QTest::addColumn<QString>("paragraph");
    QTest::addColumn<int>("side");
    const QString arabic =
        QStringLiteral("\\u1576?\\u1587?\\u1605? \\u1575?\\u1604?\\u1604?\\u1607?");
    QTest::newRow("right") << "\\rtlpar\\qr " + arabic << int(Side::Right);
    QTest::newRow("centred") << "\\rtlpar\\qc " + arabic << int(Side::Centre);
    QTest::newRow("left") << "\\rtlpar\\ql " + arabic << int(Side::Left);
    // As RTF's default \ql, and as word processors show it.
    QTest::newRow("no alignment") << "\\rtlpar " + arabic << int(Side::Left);
    // The last line of a justified paragraph stands where its lines begin.
    QTest::newRow("justified") << "\\rtlpar\\qj " + (arabic + u' ').repeated(40)
                               << int(Side::Right);
    // A left-to-right paragraph of Arabic text: Qt would take the direction from the text.
    QTest::newRow("left to right, right") << "\\qr " + arabic << int(Side::Right);
    QTest::newRow("left to right, none") << arabic << int(Side::Left);
}

void TestWidgets::laysRightToLeftParagraphsOnTheirSide()
{
    QFETCH(QString, paragraph);
    QFETCH(int, side);
    RichTextBox box;
    box.resize(600, 300);
    box.show();
    box.setTextRtf(rtf(paragraph + "\\par\\pard English text"));
    QCoreApplication::processEvents();
    QCOMPARE(int(sideOfLastLine(box)), side);

    // Written back and read again, the paragraph keeps its side.
    RichTextBox again;
    again.resize(600, 300);
    again.show();
    again.setTextRtf(box.textRtf());
    QCoreApplication::processEvents();
    QCOMPARE(int(sideOfLastLine(again)), side);

    // Right and left set in the box name the side as well.
    box.setSelStart(0);
    for (const Qt::Alignment a : {Qt::AlignRight, Qt::AlignLeft, Qt::AlignHCenter}) {
        box.setSelAlignment(a);
        QCoreApplication::processEvents();
        QCOMPARE(box.selAlignment(), a);
        QCOMPARE(int(sideOfLastLine(box)), int(a == Qt::AlignRight  ? Side::Right
                                               : a == Qt::AlignLeft ? Side::Left
                                                                    : Side::Centre));
    }
}

void TestWidgets::findsText_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("found");
    QTest::newRow("letter case ignored") << "MERCY" << 0 << -1 << 0 << 4;
    QTest::newRow("from a start") << "mercy" << 5 << -1 << 0 << 23;
    QTest::newRow("match case") << "Mercy" << 0 << -1 << int(RichTextBox::MatchCase) << 23;
    QTest::newRow("whole word") << "merc" << 0 << -1 << int(RichTextBox::WholeWord) << -1;
    QTest::newRow("whole word found") << "of" << 0 << -1 << int(RichTextBox::WholeWord) << 10;
    QTest::newRow("beyond the end limit") << "mercy" << 5 << 26 << 0 << -1;
    QTest::newRow("empty text") << "" << 0 << -1 << 0 << -1;
    QTest::newRow("absent") << "wrath" << 0 << -1 << 0 << -1;
}

void TestWidgets::findsText()
{
    QFETCH(QString, what);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, options);
    QFETCH(int, found);
    RichTextBox box;
    box.setTextRtf(rtf("The mercy of\\par GOD: his Mercy."));
    box.setSelStart(1);
    QCOMPARE(box.find(what, start, end, RichTextBox::FindOptions(options)), found);
    if (found >= 0) {
        QCOMPARE(box.selStart(), found);
        QCOMPARE(box.selText().toLower(), what.toLower());
    } else {
        QCOMPARE(box.selStart(), 1);
    }
    box.setSelStart(0);
    if (found >= 0) {
        box.find(what, start, end, RichTextBox::FindOptions(options) | RichTextBox::NoHighlight);
        QCOMPARE(box.selLength(), 0);
    }
}

void TestWidgets::loadsAndSavesFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("article.rtf"));
    RichTextBox box;
    box.setTextRtf(QString::fromLatin1(fixture("verse-2-255.rtf")));
    QString message;
    QVERIFY(box.saveFile(path, &message));
    QVERIFY(message.isEmpty());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(saved.readAll()), box.textRtf());

    RichTextBox other;
    QVERIFY(other.loadFile(path, &message));
    QCOMPARE(other.text(), box.text());
    QCOMPARE(other.textRtf(), box.textRtf());

    // A file that is not RTF, or none at all, leaves the article as it was.
    const QString notRtf = dir.filePath(QStringLiteral("notes.txt"));
    writeFile(notRtf, "just text\r\n\x93quoted\x94");
    QVERIFY(!other.loadFile(notRtf, &message));
    QVERIFY(message.contains(QStringLiteral("not an RTF document")));
    QCOMPARE(other.text(), box.text());
    QVERIFY(!other.loadFile(dir.filePath(QStringLiteral("missing.rtf")), &message));
    QVERIFY(message.contains(QStringLiteral("could not be opened")));
    QCOMPARE(other.text(), box.text());
    // As plain text it loads, in code page 1252.
    QVERIFY(other.loadFile(notRtf, &message, RichTextBox::FileType::Text));
    QCOMPARE(other.text(), QStringLiteral("just text\r\n\u201Cquoted\u201D"));
    QVERIFY(other.saveFile(notRtf, &message, RichTextBox::FileType::Text));
    QFile text(notRtf);
    QVERIFY(text.open(QIODevice::ReadOnly));
    QCOMPARE(text.readAll(), QByteArray("just text\r\n\x93quoted\x94"));

    // A damaged file loads what can be read and says so.
    const QString broken = dir.filePath(QStringLiteral("broken.rtf"));
    writeFile(broken, "{\\rtf1\\ansi\\f0 cut short {\\b in bold");
    QVERIFY(other.loadFile(broken, &message));
    QCOMPARE(other.text(), QStringLiteral("cut short in bold"));
    QVERIFY(!message.isEmpty());

    QVERIFY(!box.saveFile(dir.filePath(QStringLiteral("no/such/folder/a.rtf")), &message));
    QVERIFY(message.contains(QStringLiteral("could not be saved")));
}

// A save over an existing file on a full disk fails with the reason and leaves the old file
// as it was, for a small article (written at once when the file is closed) as for a large one.
void TestWidgets::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<RichTextBox::FileType>("type");
    QTest::newRow("small article") << 3 << RichTextBox::FileType::Rtf;
    QTest::newRow("article of 60 KB") << 3000 << RichTextBox::FileType::Rtf;
    QTest::newRow("small text file") << 3 << RichTextBox::FileType::Text;
}

void TestWidgets::fullDiskKeepsTheOldFile()
{
    QFETCH(int, paragraphs);
    QFETCH(RichTextBox::FileType, type);
    test::SmallFileSystem disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QString path = disk.filePath(QStringLiteral("article.rtf"));
    const QByteArray old = "{\\rtf1\\ansi the article as it was\\par }";
    writeFile(path, old);
    QVERIFY(disk.fill());

    RichTextBox box;
    QString body;
    for (int i = 0; i < paragraphs; ++i)
        body += QStringLiteral("paragraph %1 of the new text\\par ").arg(i);
    box.setTextRtf(QStringLiteral("{\\rtf1\\ansi ") + body + QLatin1Char('}'));
    QString message;
    QVERIFY(!box.saveFile(path, &message, type));
    QVERIFY2(message.contains(QStringLiteral("could not be saved")) &&
                 message.contains(QStringLiteral("No space left on device")),
             qPrintable(message));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), old);
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{QStringLiteral("article.rtf")});
}

void TestWidgets::keepsFirstVisibleLine()
{
    RichTextBox box;
    box.resize(300, 200);
    QString body;
    for (int i = 0; i < 120; ++i)
        body += QStringLiteral("line %1\\par ").arg(i);
    box.setTextRtf(rtf(body));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.lineCount(), 121);
    QCOMPARE(box.firstVisibleLine(), 0);
    box.scrollToLine(40);
    QCOMPARE(box.firstVisibleLine(), 40);
    // Rewriting the content and restoring the line puts the same line on top.
    const int line = box.firstVisibleLine();
    box.setTextRtf(box.textRtf());
    box.scrollToLine(line);
    QCOMPARE(box.firstVisibleLine(), 40);
    const QTextCursor top = box.cursorForPosition(QPoint(2, 2));
    QCOMPARE(top.block().text(), QStringLiteral("line 40"));
    box.scrollToLine(1000);
    QCOMPARE(box.verticalScrollBar()->value(), box.verticalScrollBar()->maximum());
}

void TestWidgets::printsSelectionOrWholeText()
{
    QTemporaryDir dir;
    RichTextBox box;
    box.setTextRtf(QString::fromLatin1(fixture("front-matter.rtf")));
    for (const bool selection : {false, true}) {
        if (selection)
            box.select(0, 12);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString file = dir.filePath(selection ? "selection.pdf" : "whole.pdf");
        printer.setOutputFileName(file);
        box.selPrint(&printer);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }
}

// ---------------------------------------------------------------- HtmlView

void TestWidgets::showsLocalPagesDecoded_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("text");
    QTest::newRow("code page 1252 by default")
        << QByteArray("<html><head><title>Appendix 1</title></head><body><p>\x93One\x94 \x97 "
                      "caf\xe9</p></body></html>")
        << QStringLiteral("\u201COne\u201D \u2014 caf\u00E9");
    QTest::newRow("meta charset utf-8")
        << QByteArray("<html><head><meta charset=\"utf-8\"><title>Appendix 1</title></head>"
                      "<body><p>caf\xc3\xa9 \xd8\xa8</p></body></html>")
        << QStringLiteral("caf\u00E9 \u0628");
    QTest::newRow("scripts are not run or shown")
        << QByteArray("<html><head><title>Appendix 1</title><script>document.write('x')</script>"
                      "</head><body><p>shown</p></body></html>")
        << QStringLiteral("shown");
}

void TestWidgets::showsLocalPagesDecoded()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Appendix 01.htm"));
    writeFile(path, page);
    HtmlView view;
    QSignalSpy complete(&view, &HtmlView::documentComplete);
    view.navigate(path);
    QCOMPARE(complete.count(), 1);
    QCOMPARE(complete.first().at(1).toBool(), true);
    QVERIFY(!view.busy());
    QCOMPARE(view.locationUrl(), QUrl::fromLocalFile(path));
    QCOMPARE(view.locationName(), QStringLiteral("Appendix 1"));
    QCOMPARE(view.pageText(), text);

    view.navigate(dir.filePath(QStringLiteral("missing.htm")));
    QCOMPARE(complete.count(), 2);
    QCOMPARE(complete.last().at(1).toBool(), false);
    QCOMPARE(view.locationUrl(), QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.htm"))));
}

void TestWidgets::handsWebAndMailAddressesToOpener()
{
    test::FakeUrlOpener opener;
    QTemporaryDir dir;
    writeFile(dir.filePath("page.htm"), "<p>local</p>");
    HtmlView view;
    view.navigate(dir.filePath("page.htm"));
    for (const QString &address :
         {QStringLiteral("https://example.org/upgrade"), QStringLiteral("http://example.org/a b"),
          QStringLiteral("mailto:someone@example.org")}) {
        view.navigate(address);
        QCOMPARE(opener.opened.last(), QUrl(address));
        QCOMPARE(view.locationUrl(), QUrl(address));
        QCOMPARE(view.pageText(), QStringLiteral("local"));
    }
    QCOMPARE(opener.opened.size(), 3);
    // Other schemes go nowhere.
    QSignalSpy complete(&view, &HtmlView::documentComplete);
    view.navigate(QStringLiteral("javascript:alert(1)"));
    QCOMPARE(opener.opened.size(), 3);
    QCOMPARE(complete.last().at(1).toBool(), false);
}

// No browser installed: the reader learns which address could not be opened.
void TestWidgets::refusedAddressIsNamedInAMessage()
{
    test::FakeUrlOpener opener;
    opener.succeed = false;
    test::FakeDialogService dialogs;
    HtmlView view;
    QSignalSpy complete(&view, &HtmlView::documentComplete);
    view.navigate(QStringLiteral("https://example.org/upgrade?a=1"));
    QCOMPARE(opener.opened.size(), 1);
    QCOMPARE(complete.last().at(1).toBool(), false);
    const QList<test::FakeDialogService::Call> messages = dialogs.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().text.contains(QStringLiteral("https://example.org/upgrade?a=1")),
             qPrintable(messages.first().text));
    QCOMPARE(messages.first().icon, MessageIcon::Exclamation);

    opener.succeed = true;
    view.navigate(QStringLiteral("https://example.org/"));
    QCOMPARE(dialogs.messages().size(), 1);
}

void TestWidgets::followsLinksAndRefreshes()
{
    test::FakeUrlOpener opener;
    QTemporaryDir dir;
    writeFile(dir.filePath("one.htm"),
              "<p><a href=\"two.htm\">next</a> <a href=\"http://example.org/\">web</a></p>");
    writeFile(dir.filePath("two.htm"), "<p>second page</p>");
    HtmlView view;
    view.navigate(dir.filePath("one.htm"));
    Q_EMIT view.anchorClicked(QUrl(QStringLiteral("two.htm")));
    QCOMPARE(view.locationUrl(), QUrl::fromLocalFile(dir.filePath("two.htm")));
    QCOMPARE(view.pageText(), QStringLiteral("second page"));
    Q_EMIT view.anchorClicked(QUrl(QStringLiteral("http://example.org/")));
    QCOMPARE(opener.opened.size(), 1);

    view.navigate(dir.filePath("two.htm"));
    writeFile(dir.filePath("two.htm"), "<p>changed</p>");
    view.refresh();
    QCOMPARE(view.pageText(), QStringLiteral("changed"));
}

void TestWidgets::fetchesNothingFromNetwork()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("style.css"), "p { color: red; }");
    writeFile(dir.filePath("page.htm"), "<p>x</p>");
    ResourceProbe view;
    view.navigate(dir.filePath("page.htm"));
    QVERIFY(!view.loadResource(QTextDocument::ImageResource, QUrl("http://example.org/a.png"))
                 .isValid());
    QVERIFY(!view.loadResource(QTextDocument::ImageResource, QUrl("https://example.org/a.png"))
                 .isValid());
    QVERIFY(!view.loadResource(QTextDocument::StyleSheetResource, QUrl("ftp://example.org/a.css"))
                 .isValid());
    QVERIFY(view.loadResource(QTextDocument::StyleSheetResource, QUrl("style.css")).isValid());
    // Links to things that are not files load nothing, and never read without end.
    QVERIFY(!view.loadResource(QTextDocument::ImageResource, QUrl("file:///dev/zero")).isValid());
    QSignalSpy complete(&view, &HtmlView::documentComplete);
    for (const QString &path : {QStringLiteral("/dev/zero"), dir.path()}) {
        view.navigate(path);
        QCOMPARE(complete.last().at(1).toBool(), false);
    }
}

void TestWidgets::copiesSelectedTextWithCrLf()
{
    test::FakeClipboard clipboard;
    QTemporaryDir dir;
    writeFile(dir.filePath("page.htm"), "<h1>Title</h1><p>one<br>two</p><p>three&nbsp;four</p>");
    HtmlView view;
    view.navigate(dir.filePath("page.htm"));
    view.selectAll();
    view.copyText();
    QCOMPARE(clipboard.text(), QStringLiteral("Title\r\none\r\ntwo\r\nthree four"));
}

// ---------------------------------------------------------------- DataGrid

namespace {

// A backup-style database (no password) with a few verse rows.
struct GridFixture
{
    QTemporaryDir dir;
    DataControl control;

    GridFixture()
    {
        const QString path = dir.filePath(QStringLiteral("grid.db"));
        Database db;
        QString error;
        if (!db.create(path, QString(), &error) ||
            !db.execScript(
                QStringLiteral("create table Footers (Sura integer, Verse integer, footer text);"
                               "insert into Footers values (2, 255, 'Throne');"
                               "insert into Footers values (3, 7, null);"
                               "insert into Footers values (9, 1, 'No opening line');"),
                &error))
            qFatal("grid fixture: %s", qPrintable(error));
        db.close();
        if (!control.connectFile(path, QString(), &error))
            qFatal("grid fixture: %s", qPrintable(error));
        control.setRecordSource(QStringLiteral("Select * from Footers order by Sura"));
        control.refresh();
    }
};

QPoint cellCentre(DataGrid &grid, int row)
{
    return grid.visualRect(grid.model()->index(row, 0)).center();
}

} // namespace

void TestWidgets::gridShowsNamedColumns()
{
    GridFixture f;
    DataGrid grid;
    grid.setDataControl(&f.control);
    QCOMPARE(grid.rowCount(), 3);
    QCOMPARE(grid.columnCount(), 3);
    QCOMPARE(grid.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("footer"));

    grid.setColumns({{QStringLiteral("sura"), QStringLiteral("Sura"), 0},
                     {QStringLiteral("FOOTER"), QStringLiteral("Footnote"), 200},
                     {QStringLiteral("Words"), QStringLiteral("Missing"), 0}});
    QCOMPARE(grid.columnCount(), 3);
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Footnote"));
    QCOMPARE(grid.cellText(0, 0), QStringLiteral("2"));
    QCOMPARE(grid.cellText(0, 1), QStringLiteral("Throne"));
    QCOMPARE(grid.cellText(1, 1), QString()); // Null
    QCOMPARE(grid.cellText(2, 2), QString()); // no such field
    QCOMPARE(grid.columnWidth(1), 200);

    // Read-only: typing changes nothing.
    QVERIFY(!(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable));
    grid.setCaption(QStringLiteral("Footnotes"));
    grid.resize(400, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTest::keyClicks(grid.viewport(), QStringLiteral("x"));
    QCOMPARE(grid.cellText(0, 1), QStringLiteral("Throne"));

    // The caption line stands above the column headers.
    const QLabel *caption = grid.findChild<QLabel *>(QStringLiteral("caption"));
    QVERIFY(caption && caption->isVisible());
    QCOMPARE(caption->text(), QStringLiteral("Footnotes"));
    QVERIFY(caption->geometry().bottom() <= grid.horizontalHeader()->geometry().top());
    QVERIFY(grid.horizontalHeader()->geometry().bottom() <= grid.viewport()->geometry().top());
}

void TestWidgets::gridCurrentRowFollowsSelection()
{
    GridFixture f;
    DataGrid grid;
    grid.setDataControl(&f.control);
    QCOMPARE(grid.currentIndex().row(), 0);
    QSignalSpy moved(&f.control, &DataControl::moveComplete);
    grid.selectRow(2);
    QCOMPARE(f.control.recordset()->absolutePosition(), 3);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(f.control.recordset()->text(QStringLiteral("footer")),
             QStringLiteral("No opening line"));
    // And the selection follows moves of the recordset.
    f.control.recordset()->moveFirst();
    QCOMPARE(grid.currentIndex().row(), 0);
    f.control.recordset()->moveNext();
    QCOMPARE(grid.currentIndex().row(), 1);
    QCOMPARE(moved.count(), 3);
}

void TestWidgets::gridDoubleClickMakesRowCurrentFirst()
{
    GridFixture f;
    DataGrid grid;
    grid.setDataControl(&f.control);
    grid.setCaption(QStringLiteral("Footnotes"));
    grid.resize(400, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QList<int> positions;
    connect(&grid, &DataGrid::dblClick, this,
            [&] { positions.append(f.control.recordset()->absolutePosition()); });
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 1));
    QCOMPARE(positions, QList<int>{2});
    // On the caption line the current row is the one acted on.
    const QLabel *caption = grid.findChild<QLabel *>(QStringLiteral("caption"));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {},
                       QPoint(5, grid.viewport()->height() - 2));
    QCOMPARE(positions, (QList<int>{2, 2}));
    QVERIFY(caption);
}

void TestWidgets::gridFollowsRefresh()
{
    GridFixture f;
    DataGrid grid;
    grid.setDataControl(&f.control);
    f.control.setRecordSource(QStringLiteral("Select * from Footers where Sura > 2"));
    f.control.refresh();
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(grid.cellText(0, 0), QStringLiteral("3"));
    f.control.setRecordSource(QStringLiteral("Select * from Footers where Sura > 100"));
    f.control.refresh();
    QCOMPARE(grid.rowCount(), 0);
    QVERIFY(!grid.currentIndex().isValid());
    f.control.setRecordSource(QStringLiteral("Select * from NoSuchTable"));
    QVERIFY(!f.control.refresh());
    QCOMPARE(grid.rowCount(), 0);
    QCOMPARE(grid.columnCount(), 0);
}

void TestWidgets::gridShowsEachValueOnOneLine_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain text") << "Throne"
                                << "Throne";
    QTest::newRow("a stored verse block: its text, not its code")
        << "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\pard\\f0\\fs21 [2:255] GOD: there is "
           "no other god\\par\\fs20 *2:255 The Throne\\par}"
        << "[2:255] GOD: there is no other god *2:255 The Throne";
    QTest::newRow("text that begins with a line break") << "\r\nFront Matter, Page 1 Your Lord"
                                                        << "Front Matter, Page 1 Your Lord";
    QTest::newRow("lines joined by one blank") << "*2:3 One\r\n\r\n**2:3 Two\nthree\rfour"
                                               << "*2:3 One **2:3 Two three four";
}

void TestWidgets::gridShowsEachValueOnOneLine()
{
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cells.db"));
    Database db;
    QString error;
    QVERIFY2(db.create(path, QString(), &error) &&
                 db.execScript(QStringLiteral("create table Cells (Words text);"), &error) &&
                 db.exec(QStringLiteral("insert into Cells values (?)"), {value}, &error),
             qPrintable(error));
    db.close();
    DataControl control;
    QVERIFY2(control.connectFile(path, QString(), &error), qPrintable(error));
    control.setRecordSource(QStringLiteral("Cells"));
    QVERIFY(control.refresh());
    DataGrid grid;
    grid.setDataControl(&control);
    QCOMPARE(grid.cellText(0, 0), value);
    grid.setCellsOnOneLine(true);
    QCOMPARE(grid.cellText(0, 0), shown);
    QCOMPARE(grid.model()->index(0, 0).data().toString(), shown);
    // What is stored is left as it is.
    QCOMPARE(control.recordset()->text(QStringLiteral("Words")), value);
}

// Owner and window as parts of the screen's available area: the owner's rectangle relative to
// the area's top-left and the window's size; where the window's top-left is expected.
enum class Expected
{
    OnOwnerCentre,
    AreaTopLeft,
    AreaBottomRight
};

void TestWidgets::centresOnTheOwnerOnceInsideTheScreen_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("expected");
    QTest::newRow("owner in the middle")
        << QRect(100, 80, 500, 400) << QSize(300, 200) << int(Expected::OnOwnerCentre);
    QTest::newRow("owner hanging off the top-left")
        << QRect(-400, -300, 500, 400) << QSize(300, 250) << int(Expected::AreaTopLeft);
    QTest::newRow("owner hanging off the bottom-right")
        << QRect(600, 450, 600, 500) << QSize(300, 250) << int(Expected::AreaBottomRight);
    QTest::newRow("window larger than the screen")
        << QRect(0, 0, 400, 300) << QSize(5000, 4000) << int(Expected::AreaTopLeft);
}

void TestWidgets::centresOnTheOwnerOnceInsideTheScreen()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, size);
    QFETCH(int, expected);
    QWidget ownerWindow;
    const QRect available = ownerWindow.screen()->availableGeometry();
    ownerWindow.setGeometry(owner.translated(available.topLeft()));
    QWidget window;
    window.resize(size);
    centreOnOwner(&window, &ownerWindow);
    QPoint at;
    switch (Expected(expected)) {
    case Expected::OnOwnerCentre:
        at = ownerWindow.frameGeometry().center() - window.rect().center();
        break;
    case Expected::AreaTopLeft:
        at = available.topLeft();
        break;
    case Expected::AreaBottomRight:
        at = available.bottomRight() - QPoint(size.width() - 1, size.height() - 1);
        break;
    }
    QCOMPARE(window.pos(), at);
    // Placed once: where the reader moves it, it stays.
    window.move(available.topLeft() + QPoint(7, 9));
    centreOnOwner(&window, &ownerWindow);
    QCOMPARE(window.pos(), available.topLeft() + QPoint(7, 9));
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
