#include "CascadeOffsets.h"
#include "JumpRules.h"
#include "SuraCaption.h"
#include "VersePager.h"

#include <QTest>

using namespace velnora;

Q_DECLARE_METATYPE(velnora::PagerStep)
Q_DECLARE_METATYPE(velnora::JumpCheck)

class TestReaderNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captionOfSura();
    void counterTexts();
    void suraWrap();
    void endButtons_data();
    void endButtons();
    void pagingThroughSuras_data();
    void pagingThroughSuras();
    void singleKeys_data();
    void singleKeys();
    void randomVerse();
    void jumpChecks_data();
    void jumpChecks();
    void jumpPositions();
    void verseCountLabels();
    void caretRuns_data();
    void caretRuns();
    void cascade();
};

void TestReaderNavigation::captionOfSura()
{
    // Two blanks after "Sura", six before the bracket, then the optional parts.
    const QString head = suraCaptionHead(2, QStringLiteral("The Heifer"), QStringLiteral(" 87 "));
    QCOMPARE(head, QStringLiteral("Sura  2: The Heifer      [Revelation Order: 87]"));
    QCOMPARE(head + QString::fromUtf16(initialedCaptionSuffix) + verseCountCaptionSuffix(286),
             QStringLiteral(
                 "Sura  2: The Heifer      [Revelation Order: 87]   [Initialed]   [Verses:286]"));
    QCOMPARE(suraCaptionHead(114, QStringLiteral("Men"), QStringLiteral("21")),
             QStringLiteral("Sura  114: Men      [Revelation Order: 21]"));
}

void TestReaderNavigation::counterTexts()
{
    QCOMPARE(godVerseSumText(QStringLiteral("1839")),
             QStringLiteral("Cumulative sum of verses where the word GOD occurs = 1839"));
    QCOMPARE(godFrequencyText(QStringLiteral("2698")),
             QStringLiteral("Cumulative frequency of the word GOD = 2698"));
    // A null counter concatenates as empty text.
    QCOMPARE(godFrequencyText(QString()),
             QStringLiteral("Cumulative frequency of the word GOD = "));
}

void TestReaderNavigation::suraWrap()
{
    QCOMPARE(nextSura(1), 2);
    QCOMPARE(nextSura(113), 114);
    QCOMPARE(nextSura(114), 1);
    QCOMPARE(previousSura(114), 113);
    QCOMPARE(previousSura(2), 1);
    QCOMPARE(previousSura(1), 114);
}

void TestReaderNavigation::endButtons_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("previous");
    QTest::newRow("first row") << 1 << 8 << false << true;
    QTest::newRow("middle") << 4 << 8 << false << false;
    QTest::newRow("last row") << 8 << 8 << true << false;
    QTest::newRow("single row shows >") << 1 << 1 << true << false;
}

void TestReaderNavigation::endButtons()
{
    QFETCH(int, position);
    QFETCH(int, rows);
    QFETCH(bool, next);
    QFETCH(bool, previous);
    QCOMPARE(endButtonsAt(position, rows), (EndButtons{next, previous}));
}

namespace {

// Presses Page Down (or Page Up) repeatedly from a position, following the pager's
// moves within the rows and keeping the end buttons as the scroll bar sets them, and
// returns the positions visited, then "next" or "previous" when the sura was left.
QString walk(int rows, int pageSize, int start, bool down, bool topic = false)
{
    PagerState s;
    s.position = start;
    s.rowCount = rows;
    s.largeChange = pageSize;
    s.topicMode = topic;
    QStringList visited{QString::number(start)};
    for (int i = 0; i < 50; ++i) {
        s.shown = endButtonsAt(s.position, s.rowCount);
        const PagerMove m = down ? pageDownMove(s) : pageUpMove(s);
        if (m.step == PagerStep::NextSura)
            return visited.join(QLatin1Char(' ')) + QStringLiteral(" next");
        if (m.step == PagerStep::PreviousSura)
            return visited.join(QLatin1Char(' ')) + QStringLiteral(" previous");
        if (m.step == PagerStep::Stay)
            return visited.join(QLatin1Char(' ')) + QStringLiteral(" stay");
        s.position = m.position;
        visited << QString::number(s.position);
    }
    return visited.join(QLatin1Char(' '));
}

} // namespace

void TestReaderNavigation::pagingThroughSuras_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("topic");
    QTest::addColumn<QString>("walk");
    QTest::newRow("11 rows, 3 a page") << 11 << 3 << 1 << true << false << "1 4 7 10 next";
    QTest::newRow("10 rows, 3 a page: > shown at 10")
        << 10 << 3 << 1 << true << false << "1 4 7 10 next";
    QTest::newRow("one a page to the end") << 4 << 1 << 1 << true << false << "1 2 3 4 next";
    QTest::newRow("page up to the start")
        << 11 << 3 << 11 << false << false << "11 8 5 2 1 previous";
    QTest::newRow("page up at the first row") << 7 << 1 << 1 << false << false << "1 previous";
    QTest::newRow("topic: page down stops at the last row")
        << 10 << 3 << 1 << true << true << "1 4 7 10 stay";
    QTest::newRow("topic: fewer than a page left asks for the > action")
        << 11 << 3 << 10 << true << true << "10 next";
}

void TestReaderNavigation::pagingThroughSuras()
{
    QFETCH(int, rows);
    QFETCH(int, pageSize);
    QFETCH(int, start);
    QFETCH(bool, down);
    QFETCH(bool, topic);
    QFETCH(QString, walk);
    QCOMPARE(::walk(rows, pageSize, start, down, topic), walk);
}

void TestReaderNavigation::singleKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("nextShown");
    QTest::addColumn<bool>("topic");
    QTest::addColumn<PagerStep>("step");
    QTest::addColumn<int>("to");
    QTest::newRow("right steps") << "right" << 3 << 8 << false << false << PagerStep::MoveTo << 4;
    QTest::newRow("right at > goes on")
        << "right" << 8 << 8 << true << false << PagerStep::NextSura << 0;
    QTest::newRow("right at the end of a topic")
        << "right" << 8 << 8 << true << true << PagerStep::Stay << 0;
    QTest::newRow("left steps") << "left" << 3 << 8 << false << false << PagerStep::MoveTo << 2;
    QTest::newRow("left at the first row")
        << "left" << 1 << 8 << false << false << PagerStep::PreviousSura << 0;
    QTest::newRow("page down past the end of one row")
        << "pagedown" << 1 << 1 << true << false << PagerStep::NextSura << 0;
    // A ">" left shown from the reading of a sura never ends a topic's paging.
    QTest::newRow("stale > in a topic")
        << "pagedown" << 2 << 9 << true << true << PagerStep::MoveTo << 3;
}

void TestReaderNavigation::singleKeys()
{
    QFETCH(QString, key);
    QFETCH(int, position);
    QFETCH(int, rows);
    QFETCH(bool, nextShown);
    QFETCH(bool, topic);
    QFETCH(PagerStep, step);
    QFETCH(int, to);
    PagerState s;
    s.position = position;
    s.rowCount = rows;
    s.largeChange = 1;
    s.shown.next = nextShown;
    s.topicMode = topic;
    PagerMove m;
    if (key == QLatin1String("right"))
        m = rightMove(s);
    else if (key == QLatin1String("left"))
        m = leftMove(s);
    else
        m = pageDownMove(s);
    QCOMPARE(m.step, step);
    if (step == PagerStep::MoveTo)
        QCOMPARE(m.position, to);
}

void TestReaderNavigation::randomVerse()
{
    QCOMPARE(randomSura(0.0), 1);
    QCOMPARE(randomSura(0.99999999), 114);
    QCOMPARE(randomSura(0.5), 58);
    QCOMPARE(randomPosition(287, 0.0), 1);
    QCOMPARE(randomPosition(287, 0.99999999), 287);
    // Every sura gets the same share of [0, 1).
    QList<int> hits(115, 0);
    for (int i = 0; i < 114 * 100; ++i)
        ++hits[randomSura((i + 0.5) / (114.0 * 100))];
    for (int s = 1; s <= 114; ++s)
        QCOMPARE(hits[s], 100);
}

void TestReaderNavigation::jumpChecks_data()
{
    QTest::addColumn<double>("sura");
    QTest::addColumn<double>("verse");
    QTest::addColumn<qint64>("rows");
    QTest::addColumn<JumpCheck>("check");
    const auto ok = JumpCheck::Accepted;
    const auto none = JumpCheck::NoSuchVerse;
    const auto wrong = JumpCheck::WrongVerseNumber;
    QTest::newRow("2:0 opening line") << 2.0 << 0.0 << qint64(287) << ok;
    QTest::newRow("2:286 last verse") << 2.0 << 286.0 << qint64(287) << ok;
    QTest::newRow("2:287 beyond") << 2.0 << 287.0 << qint64(287) << none;
    QTest::newRow("1:0") << 1.0 << 0.0 << qint64(7) << wrong;
    QTest::newRow("9:0") << 9.0 << 0.0 << qint64(127) << wrong;
    QTest::newRow("1:7") << 1.0 << 7.0 << qint64(7) << ok;
    QTest::newRow("1:8") << 1.0 << 8.0 << qint64(7) << none;
    QTest::newRow("9:127 last verse") << 9.0 << 127.0 << qint64(127) << ok;
    QTest::newRow("9:128") << 9.0 << 128.0 << qint64(127) << none;
    QTest::newRow("sura 0") << 0.0 << 1.0 << qint64(0) << none;
    QTest::newRow("sura 115") << 115.0 << 1.0 << qint64(0) << none;
    QTest::newRow("negative verse") << 2.0 << -1.0 << qint64(287) << none;
    QTest::newRow("sura with a fraction") << 2.5 << 1.0 << qint64(287) << none;
    QTest::newRow("verse with a fraction") << 2.0 << 2.5 << qint64(287) << ok;
    QTest::newRow("sura without rows") << 5.0 << 1.0 << qint64(0) << none;
}

void TestReaderNavigation::jumpChecks()
{
    QFETCH(double, sura);
    QFETCH(double, verse);
    QFETCH(qint64, rows);
    QFETCH(JumpCheck, check);
    QCOMPARE(checkJump(sura, verse, rows), check);
}

void TestReaderNavigation::jumpPositions()
{
    QCOMPARE(jumpPosition(2, 0), 1);
    QCOMPARE(jumpPosition(2, 286), 287);
    QCOMPARE(jumpPosition(1, 7), 7);
    QCOMPARE(jumpPosition(9, 3), 3);
    QCOMPARE(jumpPosition(2, 2.5), 4); // 3.5 to the even neighbour
    QCOMPARE(jumpPosition(2, 1.5), 2); // 2.5 to the even neighbour
    QCOMPARE(jumpCheckMessage(JumpCheck::NoSuchVerse),
             QStringLiteral("Sura and/or Verse does not exist."));
    QCOMPARE(jumpCheckMessage(JumpCheck::WrongVerseNumber), QStringLiteral("Wrong Verse Number"));
}

void TestReaderNavigation::verseCountLabels()
{
    QCOMPARE(verseCountLabel(12, 112), QStringLiteral("(verses 111)"));
    QCOMPARE(verseCountLabel(9, 127), QStringLiteral("(verses 127)"));
    QCOMPARE(verseCountLabel(1, 7), QStringLiteral("(verses 7)"));
}

void TestReaderNavigation::caretRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("run");
    QTest::addColumn<bool>("colon");
    QTest::addColumn<qint64>("sura");
    QTest::addColumn<qint64>("verse");
    const QString tag = QStringLiteral("Subtitle\r\n[12:5] The verse 19 times.");
    const int afterFive = int(tag.indexOf(QLatin1Char(']')));
    QTest::newRow("right after the tag's digits")
        << tag << afterFive << true << "12:5" << true << qint64(12) << qint64(5);
    QTest::newRow("inside the sura number")
        << tag << afterFive - 3 << true << "12:5" << true << qint64(12) << qint64(5);
    const int inNineteen = int(tag.indexOf(QStringLiteral("19"))) + 1;
    QTest::newRow("a number without colon")
        << tag << inNineteen << true << "19" << false << qint64(0) << qint64(19);
    QTest::newRow("start of the text")
        << tag << 0 << false << "" << false << qint64(0) << qint64(0);
    QTest::newRow("between letters") << tag << 3 << false << "" << false << qint64(0) << qint64(0);
    // The check sees the "5" two characters back, but the run starts at the "]".
    QTest::newRow("after the closing bracket: no digit in the run")
        << tag << afterFive + 1 << false << "" << false << qint64(0) << qint64(0);
    QTest::newRow("colon alone") << QStringLiteral("a 3 : b") << 4 << false << "" << false
                                 << qint64(0) << qint64(0);
    QTest::newRow("run at the end of the text")
        << QStringLiteral("see 7:12") << 8 << true << "7:12" << true << qint64(7) << qint64(12);
}

void TestReaderNavigation::caretRuns()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, found);
    QFETCH(QString, run);
    QFETCH(bool, colon);
    QFETCH(qint64, sura);
    QFETCH(qint64, verse);
    const auto r = caretVerseRun(text, caret);
    QCOMPARE(r.has_value(), found);
    if (!found)
        return;
    QCOMPARE(r->text, run);
    QCOMPARE(text.mid(r->start, r->length), run);
    QCOMPARE(r->hasColon, colon);
    if (colon)
        QCOMPARE(r->sura, sura);
    QCOMPARE(r->verse, verse);
}

void TestReaderNavigation::cascade()
{
    CascadeOffsets c;
    c.increase();
    c.increase();
    QCOMPARE(c.left(), 600);
    QCOMPARE(c.top(), 600);
    c.decrease();
    QCOMPARE(c.left(), 300);
    c.decrease();
    c.decrease(); // a results window of another main window closing
    QCOMPARE(c.left(), 0);
    QCOMPARE(c.top(), 0);
    c.increase();
    QCOMPARE(c.left(), 300);
}

QTEST_APPLESS_MAIN(TestReaderNavigation)
#include "tst_readernavigation.moc"
