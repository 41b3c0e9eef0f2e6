// The counting tools' logic without a window: letter values, counts and value strings of
// the calculator, the long division and its reports, and the word counter's counting and
// query.

#include "GemCalculator.h"
#include "GemLetters.h"
#include "LongDivision.h"
#include "WordOccurrences.h"

#include <QRandomGenerator>
#include <QTest>

#include <gmp.h>

using namespace velnora;
using namespace Qt::StringLiterals;

namespace {

const QString bismillah = u"بسم الله الرحمن الرحيم"_s;

// Value-string options as the test rows write them: the numbers of the ticked check boxes.
ValueStringOptions optionsFrom(const QString &ticked)
{
    ValueStringOptions o;
    o.wordNumberBefore = ticked.contains(u'1');
    o.letterNumberBefore = ticked.contains(u'2');
    o.wordNumberAfter = ticked.contains(u'3');
    o.letterNumberAfter = ticked.contains(u'4');
    o.restartLetterNumbers = ticked.contains(u'5');
    return o;
}

// The quotient of the reports as one plain number: the entries' digits without leading zeros.
QString plainQuotient(const QString &entries)
{
    QString digits = digitsOf(entries);
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    return digits.isEmpty() ? u"0"_s : digits;
}

QString randomDigits(QRandomGenerator &random, int length)
{
    QString digits(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        digits[i] = QChar(u'0' + random.bounded(10));
    return digits;
}

} // namespace

class TestCountingCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letterTable_data();
    void letterTable();
    void charactersWithoutValue_data();
    void charactersWithoutValue();
    void keyboardLetters();
    void counts_data();
    void counts();
    void occurrences_data();
    void occurrences();
    void valueStrings_data();
    void valueStrings();
    void transliteration_data();
    void transliteration();
    void divisibility_data();
    void divisibility();

    void digitStrings_data();
    void digitStrings();
    void divisionReports_data();
    void divisionReports();
    void divisionAgainstGmp();
    void tenMillionDigits();
    void displayLines();

    void countCharacters_data();
    void countCharacters();
    void countBeyondSixteenBits();
    void suraConditions_data();
    void suraConditions();
    void occurrenceQueries_data();
    void occurrenceQueries();
};

void TestCountingCore::letterTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<QString>("transliteration");

    const struct
    {
        int code;
        const char16_t *letter;
        int value;
        bool counted;
        const char *code2;
    } rows[] = {
        {0xC1, u"ء", 1, true, ""},     {0xC2, u"آ", 1, true, ""},
        {0xC3, u"أ", 1, true, ""},     {0xC4, u"ؤ", 1, false, ""},
        {0xC5, u"إ", 1, true, ""},     {0xC6, u"ئ", 1, false, ""},
        {0xC7, u"ا", 1, true, " A"},   {0xC8, u"ب", 2, true, " B"},
        {0xC9, u"ة", 400, true, ""},   {0xCA, u"ت", 400, true, " T"},
        {0xCB, u"ث", 500, true, "Th"}, {0xCC, u"ج", 3, true, " G"},
        {0xCD, u"ح", 8, true, "HH"},   {0xCE, u"خ", 600, true, "Kh"},
        {0xCF, u"د", 4, true, " D"},   {0xD0, u"ذ", 700, true, "Dh"},
        {0xD1, u"ر", 200, true, " R"}, {0xD2, u"ز", 7, true, " Z"},
        {0xD3, u"س", 60, true, " S"},  {0xD4, u"ش", 300, true, "Sh"},
        {0xD5, u"ص", 90, true, "SS"},  {0xD6, u"ض", 800, true, "DD"},
        {0xD8, u"ط", 9, true, "TT"},   {0xD9, u"ظ", 900, true, "ZZ"},
        {0xDA, u"ع", 70, true, "'A"},  {0xDB, u"غ", 1000, true, "Gh"},
        {0xDD, u"ف", 80, true, " F"},  {0xDE, u"ق", 100, true, " Q"},
        {0xDF, u"ك", 20, true, " K"},  {0xE1, u"ل", 30, true, " L"},
        {0xE3, u"م", 40, true, " M"},  {0xE4, u"ن", 50, true, " N"},
        {0xE5, u"ه", 5, true, " H"},   {0xE6, u"و", 6, true, " W"},
        {0xEC, u"ى", 10, true, " Y"},  {0xED, u"ي", 10, true, ""},
    };
    for (const auto &r : rows)
        QTest::addRow("%02X", r.code) << r.code << QString::fromUtf16(r.letter) << r.value
                                      << r.counted << QString::fromLatin1(r.code2);
}

void TestCountingCore::letterTable()
{
    QFETCH(int, code);
    QFETCH(QString, letter);
    QFETCH(int, value);
    QFETCH(bool, counted);
    QFETCH(QString, transliteration);

    QCOMPARE(gemLetters().size(), size_t(36));
    QCOMPARE(letter.size(), 1);
    const GemLetter *known = gemLetter(letter.at(0));
    QVERIFY(known);
    QCOMPARE(int(known->code), code);
    QCOMPARE(known->value, value);
    QCOMPARE(known->counted, counted);
    QCOMPARE(known->transliteration, transliteration);
    // The counts see the letter the same way.
    QCOMPARE(gemTotalValue(letter), qint64(value));
    QCOMPARE(gemLetterCount(letter), qint64(counted ? 1 : 0));
}

void TestCountingCore::charactersWithoutValue_data()
{
    QTest::addColumn<QString>("character");
    QTest::newRow("tatweel") << u"\u0640"_s;
    QTest::newRow("fatha") << u"\u064E"_s;
    QTest::newRow("shadda") << u"\u0651"_s;
    QTest::newRow("unassigned between ghain and tatweel") << u"\u063B"_s;
    QTest::newRow("alef wasla") << u"\u0671"_s;
    QTest::newRow("Persian yeh") << u"\u06CC"_s;
    QTest::newRow("Arabic-Indic digit") << u"\u0663"_s;
    QTest::newRow("Latin letter") << u"B"_s;
    QTest::newRow("blank") << u" "_s;
    QTest::newRow("Windows-1256 multiplication sign at D7") << u"\u00D7"_s;
}

void TestCountingCore::charactersWithoutValue()
{
    QFETCH(QString, character);
    QVERIFY(!gemLetter(character.at(0)));
    QCOMPARE(gemTotalValue(character), 0);
}

void TestCountingCore::keyboardLetters()
{
    const QString keys = gemKeyboardLetters();
    QCOMPARE(keys.size(), 36);
    QCOMPARE(keys.left(9), u"لمنهوآباة"_s);
    QCOMPARE(keys.mid(9, 9), u"جثخحردستش"_s);
    QCOMPARE(keys.mid(18, 9), u"ضصطظغعلكم"_s);
    QCOMPARE(keys.mid(27, 9), u"وهيىقفذنز"_s);
    // Every letter marked for a key has one, the five doubled ones two, hamza forms none.
    for (const GemLetter &l : gemLetters()) {
        const qsizetype keysOf = keys.count(l.letter);
        const bool doubled = QStringView(u"لمنهو").contains(l.letter);
        const bool none = QStringView(u"ءأؤإئ").contains(l.letter);
        QCOMPARE(keysOf, doubled ? 2 : none ? 0 : 1);
    }
}

void TestCountingCore::counts_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("total");

    QTest::newRow("the opening formula") << bismillah << u" 19"_s << u" 4"_s << u" 786"_s;
    QTest::newRow("blanks around are not part of it")
        << u"  "_s + bismillah + u"  "_s << u" 19"_s << u" 4"_s << u" 786"_s;
    QTest::newRow("empty") << QString() << u"0"_s << u"0"_s << u"0"_s;
    QTest::newRow("blanks only are empty") << u"   "_s << u"0"_s << u"0"_s << u"0"_s;
    QTest::newRow("no letter") << u"abc 123"_s << u" 0"_s << u" 2"_s << u" 0"_s;
    QTest::newRow("waw and yeh with hamza add value, not letters")
        << u"مؤمن بئر"_s << u" 5"_s << u" 2"_s << u" 334"_s;
    QTest::newRow("every blank ends a word") << u"ب  ب"_s << u" 2"_s << u" 3"_s << u" 4"_s;
    QTest::newRow("vowel marks have no value") << u"بِسْمِ"_s << u" 3"_s << u" 1"_s << u" 102"_s;
    QTest::newRow("shaped forms are their letters")
        << u"\uFE91\uFEB4\uFEE2"_s << u" 3"_s << u" 1"_s << u" 102"_s;
    QTest::newRow("lam-alef ligature is two letters")
        << u"\uFEFB"_s << u" 2"_s << u" 1"_s << u" 31"_s;
    QTest::newRow("the Allah ligature") << u"\uFDF2"_s << u" 4"_s << u" 1"_s << u" 66"_s;
}

void TestCountingCore::counts()
{
    QFETCH(QString, expression);
    QFETCH(QString, letters);
    QFETCH(QString, words);
    QFETCH(QString, total);

    const QString source = gemSource(expression);
    QCOMPARE(gemResultText(source, gemLetterCount(source)), letters);
    QCOMPARE(gemResultText(source, gemWordCount(source)), words);
    QCOMPARE(gemResultText(source, gemTotalValue(source)), total);
}

void TestCountingCore::occurrences_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<qint64>("count");

    QTest::newRow("lam") << bismillah << u"ل"_s << qint64(4);
    QTest::newRow("meem") << bismillah << u"م"_s << qint64(3);
    QTest::newRow("two letters match nothing") << bismillah << u"لل"_s << qint64(0);
    QTest::newRow("no letter matches nothing") << bismillah << QString() << qint64(0);
    QTest::newRow("a blank matches nothing") << bismillah << u" "_s << qint64(0);
    QTest::newRow("empty source") << QString() << u"ل"_s << qint64(0);
}

void TestCountingCore::occurrences()
{
    QFETCH(QString, expression);
    QFETCH(QString, letter);
    QFETCH(qint64, count);
    QCOMPARE(gemOccurrences(gemSource(expression), letter), count);
}

void TestCountingCore::valueStrings_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("letterWise");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("expected");

    QTest::newRow("word-wise") << bismillah << false << QString() << u" 102 66 329 289"_s;
    QTest::newRow("word-wise, numbers before")
        << bismillah << false << u"1"_s << u" 1  102 2  66 3  329 4  289"_s;
    QTest::newRow("word-wise, numbers after")
        << bismillah << false << u"13"_s << u" 102  1 66  2 329  3 289  4"_s;
    QTest::newRow("word-wise, after alone does nothing")
        << bismillah << false << u"3"_s << u" 102 66 329 289"_s;
    QTest::newRow("word-wise, two blanks make an empty word")
        << u"بسم  الله"_s << false << QString() << u" 102 0 66"_s;
    QTest::newRow("word-wise, empty") << QString() << false << QString() << u" 0"_s;
    QTest::newRow("word-wise, empty, numbered") << QString() << false << u"1"_s << u" 1  0"_s;
    QTest::newRow("letter-wise") << bismillah << true << QString()
                                 << u"  2 60 40  1 30 30 5  1 30 200 8 40 50  1 30 200 8 10 40"_s;
    QTest::newRow("letter-wise, letter numbers go on across words")
        << bismillah << true << u"2"_s
        << u"  1  2 2  60 3  40  4  1 5  30 6  30 7  5  8  1 9  30 10  200 11  8 12  40 "
           u"13  50  14  1 15  30 16  200 17  8 18  10 19  40"_s;
    QTest::newRow("letter-wise, letter numbers restart")
        << bismillah << true << u"25"_s
        << u"  1  2 2  60 3  40  1  1 2  30 3  30 4  5  1  1 2  30 3  200 4  8 5  40 6  50  "
           u"1  1 2  30 3  200 4  8 5  10 6  40"_s;
    QTest::newRow("letter-wise, every number after")
        << u"بسم الله"_s << true << u"1234"_s << u" 2  1 60  2 40  3  1 1  4 30  5 30  6 5  7  2"_s;
    QTest::newRow("letter-wise, word numbers before")
        << u"بسم الله"_s << true << u"1"_s << u" 1  2 60 40 2  1 30 30 5"_s;
    QTest::newRow("letter-wise, hamza on waw has its value")
        << u"مؤ"_s << true << QString() << u"  40 1"_s;
    QTest::newRow("letter-wise, empty") << QString() << true << QString() << u" "_s;
}

void TestCountingCore::valueStrings()
{
    QFETCH(QString, expression);
    QFETCH(bool, letterWise);
    QFETCH(QString, ticked);
    QFETCH(QString, expected);

    const QString source = gemSource(expression);
    const ValueStringOptions options = optionsFrom(ticked);
    QCOMPARE(letterWise ? letterWiseValueString(source, options)
                        : wordWiseValueString(source, options),
             expected);
}

void TestCountingCore::transliteration_data()
{
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QString>("arabic");

    QTest::newRow("one-letter codes") << u" B S M"_s << u" بسم"_s;
    QTest::newRow("two-letter code") << u" BSh"_s << u" بش"_s;
    QTest::newRow("two-letter code after a blank") << u" B Sh"_s << u" بسش"_s;
    QTest::newRow("letter case counts") << u" b"_s << u" "_s;
    QTest::newRow("nothing") << QString() << u" "_s;
    QTest::newRow("trailing blank") << u" B "_s << u" ب "_s;
    QTest::newRow("double blank between words") << u" B S M  A L L H"_s << u" بسم الله"_s;
    QTest::newRow("ain's apostrophe code") << u"'A"_s << u" ع"_s;
    QTest::newRow("a blank before a two-letter code reads its first letter too")
        << u" A B G D H W Z HH TT Y K L M N"_s << u" ابجدهوزهحتطىكلمن"_s;
}

void TestCountingCore::transliteration()
{
    QFETCH(QString, latin);
    QFETCH(QString, arabic);
    QCOMPARE(transliterate(latin), arabic);
}

void TestCountingCore::divisibility_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");

    const QString multiple = u"The No. of Letters is a Multiple of 19 (19x"_s;
    const QString notMultiple = u"The No. of Letters is NOT a Multiple of 19"_s;
    QTest::newRow("19") << u" 19"_s << multiple + u"1)"_s;
    QTest::newRow("786") << u" 786"_s << notMultiple;
    QTest::newRow("empty box is 0") << QString() << multiple + u"0)"_s;
    QTest::newRow("no number is 0") << u"abc"_s << multiple + u"0)"_s;
    QTest::newRow("leading number, blanks ignored") << u"3 8 apples"_s << multiple + u"2)"_s;
    QTest::newRow("rounded for the test, not for the quotient")
        << u"38.4"_s << multiple + u"2.0210526315789474)"_s;
    QTest::newRow("half goes to the even neighbour") << u"18.5"_s << notMultiple;
    QTest::newRow("negative") << u"-38"_s << multiple + u"-2)"_s;
    QTest::newRow("beyond 32 bits") << u"40802189293"_s << multiple + u"2147483647)"_s;
    QTest::newRow("beyond a double, exact")
        << u"1900000000000000000000000000019"_s << multiple + u"100000000000000000000000000001)"_s;
    QTest::newRow("beyond a double, not a multiple")
        << u"1900000000000000000000000000018"_s << notMultiple;
}

void TestCountingCore::divisibility()
{
    QFETCH(QString, box);
    QFETCH(QString, message);
    QCOMPARE(divisibilityMessage(u"The No. of Letters"_s, box), message);
}

void TestCountingCore::digitStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("strict"); // "-" when refused

    QTest::newRow("digits") << u"1234"_s << u"1234"_s << u"1234"_s;
    QTest::newRow("blanks and line breaks") << u" 1 2\r\n3\t4 "_s << u"1234"_s << u"1234"_s;
    QTest::newRow("comma") << u"1,9"_s << u"19"_s << u"-"_s;
    QTest::newRow("letters") << u"12ab3"_s << u"123"_s << u"-"_s;
    QTest::newRow("Arabic-Indic digits are not digits") << u"\u0661\u0669"_s << QString() << u"-"_s;
    QTest::newRow("nothing") << QString() << QString() << QString();
}

void TestCountingCore::digitStrings()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QFETCH(QString, strict);
    QCOMPARE(digitsOf(text), digits);
    const std::optional<QString> s = strictDigitsOf(text);
    QCOMPARE(s.has_value(), strict != u"-");
    if (s)
        QCOMPARE(*s, strict);
}

void TestCountingCore::divisionReports_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("divisor"); // empty: "Divide by 19"
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("digitLine");
    QTest::addColumn<QString>("refusal");

    const QString is19 = u"This number IS a multiple of 19 \r\n(19 x "_s;
    const QString not19 = u"This number is NOT a multiple of 19. The remainder comes to "_s;
    QTest::newRow("1234") << u"1234"_s << QString() << not19 + u"18"_s
                          << u"The no. of digits is 4 - NOT a multiple of 19."_s << QString();
    QTest::newRow("190") << u"190"_s << QString() << is19 + u" 1 0)"_s
                         << u"The no. of digits is 3 - NOT a multiple of 19."_s << QString();
    QTest::newRow("a single 7") << u"7"_s << QString() << not19 + u"7"_s
                                << u"The no. of digits is 1 - NOT a multiple of 19."_s << QString();
    QTest::newRow("a single 0") << u"0"_s << QString() << is19 + u")"_s
                                << u"The no. of digits is 1 - NOT a multiple of 19."_s << QString();
    QTest::newRow("38 digits") << u"19"_s.repeated(19) << QString()
                               << is19 + u" 1"_s + u" 0 1"_s.repeated(18) + u")"_s
                               << u"The no. of digits is 38 which is a multiple of 19 (19 x 2)"_s
                               << QString();
    QTest::newRow("1,9 by 19 ignores the comma")
        << u"1,9"_s << QString() << is19 + u" 1)"_s
        << u"The no. of digits is 2 - NOT a multiple of 19."_s << QString();
    QTest::newRow("value string, numbered")
        << u" 1  102 2  66 3  329 4  289"_s << QString()
        << is19 + u" 0 5 8 0 1 4 0 1 7 5 2 3 3 1)"_s
        << u"The no. of digits is 15 - NOT a multiple of 19."_s << QString();
    QTest::newRow("value string") << u" 102 66 329 289"_s << QString() << not19 + u"9"_s
                                  << u"The no. of digits is 11 - NOT a multiple of 19."_s
                                  << QString();
    QTest::newRow("empty box does nothing")
        << QString() << QString() << QString() << QString() << QString();
    QTest::newRow("text without digits is refused")
        << u"nineteen"_s << QString() << QString() << QString()
        << u"Please enter a number first."_s;

    QTest::newRow("21 by 7") << u"21"_s << u"7"_s << u"This number IS A multiple of 7\r\n(7 x  3)"_s
                             << u"The no. of digits is 2 - NOT a multiple of 7."_s << QString();
    QTest::newRow("the divisor as typed")
        << u"1234"_s << u" 19 "_s
        << u"This number is NOT A multiple of  19 . The remainder comes to 18"_s
        << u"The no. of digits is 4 - NOT a multiple of  19 ."_s << QString();
    QTest::newRow("a single digit is reduced")
        << u"7"_s << u"7"_s << u"This number IS A multiple of 7\r\n(7 x  1)"_s
        << u"The no. of digits is 1 - NOT a multiple of 7."_s << QString();
    QTest::newRow("a single digit below the divisor")
        << u"9"_s << u"2"_s << u"This number is NOT A multiple of 2. The remainder comes to 1"_s
        << u"The no. of digits is 1 - NOT a multiple of 2."_s << QString();
    QTest::newRow("first step of two digits")
        << u"98"_s << u"2"_s << u"This number IS A multiple of 2\r\n(2 x  49)"_s
        << u"The no. of digits is 2 which is a multiple of 2 (2 x 1)"_s << QString();
    QTest::newRow("digit count a multiple")
        << u"1234567890"_s << u"5"_s
        << u"This number IS A multiple of 5\r\n(5 x  2 4 6 9 1 3 5 7 8)"_s
        << u"The no. of digits is 10 which is a multiple of 5 (5 x 2)"_s << QString();
    QTest::newRow("divisor 1") << u"305"_s << u"1"_s
                               << u"This number IS A multiple of 1\r\n(1 x  30 5)"_s
                               << u"The no. of digits is 3 which is a multiple of 1 (1 x 3)"_s
                               << QString();
    QTest::newRow("largest divisor")
        << u"3000000000000000"_s << u"1000000000000000"_s
        << u"This number IS A multiple of 1000000000000000\r\n(1000000000000000 x  0 0 0 0 0 0 0 0 0 0 0 0 0 0 3)"_s
        << u"The no. of digits is 16 - NOT a multiple of 1000000000000000."_s << QString();

    const QString enter = u"Please enter a number first."_s;
    QTest::newRow("divisor 0") << u"21"_s << u"0"_s << QString() << QString() << enter;
    QTest::newRow("divisor 00") << u"21"_s << u"00"_s << QString() << QString() << enter;
    QTest::newRow("divisor 0.3") << u"21"_s << u"0.3"_s << QString() << QString() << enter;
    QTest::newRow("blank divisor") << u"21"_s << u" "_s << QString() << QString() << enter;
    QTest::newRow("divisor not a number") << u"21"_s << u"7x"_s << QString() << QString() << enter;
    QTest::newRow("no number") << QString() << u"7"_s << QString() << QString() << enter;
    QTest::newRow("blanks only") << u"  \r\n"_s << u"7"_s << QString() << QString() << enter;
    QTest::newRow("1,9 is not read as 109")
        << u"1,9"_s << u"19"_s << QString() << QString()
        << u"The number may hold only the digits 0 to 9, blanks and line breaks."_s;
    const QString whole = u"The divisor must be a whole number from 1 to 1000000000000000."_s;
    QTest::newRow("fractional divisor") << u"21"_s << u"2.5"_s << QString() << QString() << whole;
    QTest::newRow("negative divisor") << u"21"_s << u"-7"_s << QString() << QString() << whole;
    QTest::newRow("divisor too large")
        << u"21"_s << u"1000000000000001"_s << QString() << QString() << whole;
}

void TestCountingCore::divisionReports()
{
    QFETCH(QString, number);
    QFETCH(QString, divisor);
    QFETCH(QString, result);
    QFETCH(QString, digitLine);
    QFETCH(QString, refusal);

    const DivisionOutcome outcome =
        divisor.isEmpty() ? divideBy19(number) : divideByEntered(number, divisor);
    QCOMPARE(outcome.refusal, refusal);
    QCOMPARE(outcome.report.has_value(), !result.isEmpty());
    if (outcome.report) {
        QCOMPARE(outcome.report->result, result);
        QCOMPARE(outcome.report->digitLine, digitLine);
    }
}

void TestCountingCore::divisionAgainstGmp()
{
    QRandomGenerator random(20260419);
    mpz_t n, q, r;
    mpz_inits(n, q, r, nullptr);
    for (int round = 0; round < 300; ++round) {
        // Mostly short numbers, some up to 100 000 digits; divisors over the whole range.
        const int length = round % 10 == 0 ? random.bounded(1, 100001) : random.bounded(1, 400);
        const QString digits = randomDigits(random, length);
        const qint64 divisor =
            round < 250 ? random.bounded(1, 1001) : random.bounded(qint64(1), maxDivisor + 1);
        const LongDivision d = longDivide(digits, divisor);

        mpz_set_str(n, digits.toLatin1().constData(), 10);
        mpz_fdiv_qr_ui(q, r, n, static_cast<unsigned long>(divisor));
        QByteArray expected(qsizetype(mpz_sizeinbase(q, 10) + 2), '\0');
        mpz_get_str(expected.data(), 10, q);
        expected.truncate(qsizetype(qstrlen(expected.constData())));
        const QByteArray context =
            "length " + QByteArray::number(length) + ", divisor " + QByteArray::number(divisor);
        QVERIFY2(plainQuotient(d.quotient).toLatin1() == expected, context.constData());
        QVERIFY2(d.remainder == qint64(mpz_get_ui(r)), context.constData());
        // One quotient entry per digit after the first (a single digit: at most one).
        const qsizetype entries = d.quotient.count(u' ');
        QVERIFY2(entries == (length == 1 ? (d.quotient.isEmpty() ? 0 : 1) : length - 1),
                 context.constData());
    }
    mpz_clears(n, q, r, nullptr);
}

void TestCountingCore::tenMillionDigits()
{
    // Ten million digits whose value is 19 times a number of known digits.
    const QString digits = u"1"_s + u"9"_s.repeated(9'999'999);
    const DivisionOutcome outcome = divideBy19(digits);
    QVERIFY(outcome.report);
    // 10^10000000 - 1 + 10^9999999 ... checked by the remainder alone: 2·10^n − 1 mod 19.
    mpz_t n, r;
    mpz_inits(n, r, nullptr);
    mpz_set_str(n, digits.toLatin1().constData(), 10);
    const unsigned long expected = mpz_fdiv_r_ui(r, n, 19);
    mpz_clears(n, r, nullptr);
    const QString expectedText =
        expected == 0 ? u"This number IS a multiple of 19 "_s
                      : u"This number is NOT a multiple of 19. The remainder comes to "_s +
                            QString::number(expected);
    QVERIFY(outcome.report->result.startsWith(expectedText));
    QCOMPARE(outcome.report->digitLine, u"The no. of digits is 10000000 - NOT a multiple of 19."_s);
}

void TestCountingCore::displayLines()
{
    const QString short10k = u"7"_s.repeated(10'000);
    QCOMPARE(inDisplayLines(short10k), short10k);
    QCOMPARE(inDisplayLines(u"7"_s.repeated(10'001)),
             (QStringList(10, u"7"_s.repeated(1000)) << u"7"_s).join(u"\r\n"_s));
    // A line break of the text starts a new line count.
    const QString text = u"1"_s.repeated(600) + u"\r\n"_s + u"2"_s.repeated(9500);
    const QStringList lines = inDisplayLines(text).split(u"\r\n"_s);
    QCOMPARE(lines.first(), u"1"_s.repeated(600));
    QCOMPARE(lines.at(1), u"2"_s.repeated(1000));
    QCOMPARE(lines.last(), u"2"_s.repeated(500));
    QCOMPARE(digitsOf(inDisplayLines(text)), digitsOf(text));
}

void TestCountingCore::countCharacters_data()
{
    QTest::addColumn<QString>("theString");
    QTest::addColumn<QString>("find");
    QTest::addColumn<qint64>("count");

    QTest::newRow("overlapping") << u"aaa"_s << u"aa"_s << qint64(2);
    QTest::newRow("letter case exact") << u"GOD God GODS god"_s << u"GOD"_s << qint64(2);
    QTest::newRow("phrase") << u"the Lord of the worlds, the Lord"_s << u"the Lord"_s << qint64(2);
    QTest::newRow("empty string") << QString() << u"x"_s << qint64(0);
    QTest::newRow("longer than the string") << u"ab"_s << u"abc"_s << qint64(0);
    QTest::newRow("nothing to look for counts nothing") << u"abc"_s << QString() << qint64(0);
    QTest::newRow("whole string") << u"abc"_s << u"abc"_s << qint64(1);
}

void TestCountingCore::countCharacters()
{
    QFETCH(QString, theString);
    QFETCH(QString, find);
    QFETCH(qint64, count);
    QCOMPARE(CountCharacters(theString, find), count);
}

void TestCountingCore::countBeyondSixteenBits()
{
    QCOMPARE(CountCharacters(u"e "_s.repeated(40000), u"e"_s), qint64(40000));
    QCOMPARE(CountCharacters(u"x"_s.repeated(70000), u"xx"_s), qint64(69999));
}

void TestCountingCore::suraConditions_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("condition"); // "-" when refused

    QTest::newRow("range") << u"2"_s << u"5"_s << QString() << u"sura>=2 and sura<=5"_s;
    QTest::newRow("range with blanks")
        << u" 2 "_s << u"114"_s << QString() << u"sura>=2 and sura<=114"_s;
    QTest::newRow("range, not a number") << u"2"_s << u"5 or 1=1"_s << QString() << u"-"_s;
    QTest::newRow("range, beyond the last sura") << u"2"_s << u"115"_s << QString() << u"-"_s;
    QTest::newRow("range, fraction") << u"2.5"_s << u"5"_s << QString() << u"-"_s;
    QTest::newRow("list") << QString() << QString() << u"2,5, 7"_s
                          << u"sura=2 or sura=5 or sura=7"_s;
    QTest::newRow("list of one") << QString() << QString() << u"9"_s << u"sura=9"_s;
    QTest::newRow("list, empty item") << QString() << QString() << u"2,,5"_s << u"-"_s;
    QTest::newRow("list, quote") << QString() << QString() << u"2,5'"_s << u"-"_s;
    QTest::newRow("list, zero") << QString() << QString() << u"0"_s << u"-"_s;
}

void TestCountingCore::suraConditions()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, list);
    QFETCH(QString, condition);

    const std::optional<QString> made =
        list.isEmpty() ? suraRangeCondition(first, last) : suraListCondition(list);
    QCOMPARE(made.has_value(), condition != u"-");
    if (made)
        QCOMPARE(*made, condition);
}

void TestCountingCore::occurrenceQueries_data()
{
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("counted");

    QTest::newRow("plain")
        << u" GOD "_s << false << QString()
        << u"Select * from Q where Words <> '' and instr(1, Words, 'GOD', 1) > 0 order by sura, verse"_s
        << u" GOD "_s;
    QTest::newRow("whole word in a scope")
        << u"GOD"_s << true << u"sura=2 or sura=5"_s
        << u"Select * from Q1 where Words <> '' and (sura=2 or sura=5) and instr(1, Words, ' GOD ', 1) > 0 order by sura, verse"_s
        << u" GOD "_s;
    QTest::newRow("apostrophe doubled")
        << u"GOD's"_s << false << QString()
        << u"Select * from Q where Words <> '' and instr(1, Words, 'GOD''s', 1) > 0 order by sura, verse"_s
        << u"GOD's"_s;
}

void TestCountingCore::occurrenceQueries()
{
    QFETCH(QString, searchText);
    QFETCH(bool, wholeWord);
    QFETCH(QString, scope);
    QFETCH(QString, query);
    QFETCH(QString, counted);
    QCOMPARE(occurrenceQuery(searchText, wholeWord, scope), query);
    QCOMPARE(countedText(searchText, wholeWord), counted);
    QCOMPARE(occurrenceReport(u"GOD"_s, 12), u"Word=GOD\r\nCount= 12"_s);
}

QTEST_GUILESS_MAIN(TestCountingCore)
#include "tst_countingcore.moc"
