#include "ArticleFile.h"
#include "FindReplace.h"
#include "RtfReader.h"
#include "VersePaste.h"

#include <QtTest>

using namespace velnora;

namespace {

// A stored verse block as the verse table holds it: a subtitle on two lines and an empty
// line, the verse from its tag, and the footnote from the first \fs20.
const QString kBlock = QStringLiteral(
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}\\pard\\f0\\fs21 "
    "The Heading\\par and more\\par\\par\\fs24 [2:3] Who believe in the unseen.\\par\\fs20 "
    "*2:3 A footnote.\\par}");

QStringList lines(const QString &rtf)
{
    return rtfToPlainText(rtf).split(QStringLiteral("\r\n"));
}

} // namespace

class ArticleCoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void footnoteParagraphs_data();
    void footnoteParagraphs();
    void versePasteLayout_data();
    void versePasteLayout();
    void replaceAllInText_data();
    void replaceAllInText();
    void replaceAllStopsWhenAsked();
    void currentMatchAndCountMessage();
    void protectedDocuments_data();
    void protectedDocuments();
    void plainTextFiles_data();
    void plainTextFiles();
};

void ArticleCoreTest::footnoteParagraphs_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("verse");
    QTest::addColumn<int>("paragraphs");
    QTest::newRow("1 adds none") << "1" << 3 << 0;
    QTest::newRow("2 adds none") << "2" << 3 << 0;
    QTest::newRow("3 adds two") << "3" << 3 << 2;
    QTest::newRow("4 adds three") << "4" << 3 << 3;
    QTest::newRow("2.5 adds one") << "2.5" << 3 << 1;
    QTest::newRow("verse 0 never") << "4" << 0 << 0;
    QTest::newRow("empty") << "" << 3 << 0;
    QTest::newRow("no number") << "many" << 3 << 0;
    QTest::newRow("absurd value is bounded") << "1e12" << 3 << 100;
}

void ArticleCoreTest::footnoteParagraphs()
{
    QFETCH(QString, setting);
    QFETCH(int, verse);
    QFETCH(int, paragraphs);
    QCOMPARE(versePasteFootnoteParagraphs(setting, verse), paragraphs);
}

void ArticleCoreTest::versePasteLayout_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<bool>("oneLine");
    QTest::addColumn<QStringList>("expected");
    const QStringList head = {QStringLiteral("The Heading"), QStringLiteral("and more"), QString(),
                              QStringLiteral("[2:3] Who believe in the unseen.")};
    QTest::newRow("as stored, with a note")
        << "My note" << 0 << false
        << (head +
            QStringList{QStringLiteral("*2:3 A footnote."), QStringLiteral("My note"), QString()});
    QTest::newRow("without a note only the line break")
        << "" << 0 << false
        << (head + QStringList{QStringLiteral("*2:3 A footnote."), QString(), QString()});
    QTest::newRow("a note of two lines")
        << "one\r\ntwo" << 0 << false
        << (head + QStringList{QStringLiteral("*2:3 A footnote."), QStringLiteral("one"),
                               QStringLiteral("two"), QString()});
    QTest::newRow("two paragraphs before the footnote")
        << "n" << 2 << false
        << (head + QStringList{QString(), QString(), QStringLiteral("*2:3 A footnote."),
                               QStringLiteral("n"), QString()});
    QTest::newRow("subtitle on one line")
        << "n" << 0 << true
        << QStringList{QStringLiteral("The Heading and more "),
                       QStringLiteral("[2:3] Who believe in the unseen."),
                       QStringLiteral("*2:3 A footnote."), QStringLiteral("n"), QString()};
}

void ArticleCoreTest::versePasteLayout()
{
    QFETCH(QString, note);
    QFETCH(int, paragraphs);
    QFETCH(bool, oneLine);
    QFETCH(QStringList, expected);
    const QString rtf = layoutVersePaste(kBlock, note, paragraphs, oneLine);
    QVERIFY(isRtfText(rtf));
    QCOMPARE(lines(rtf), expected);
    // The verse keeps its indent code, and nothing of the markup shows as text.
    QVERIFY(rtf.contains(QStringLiteral("\\li1")));
    QVERIFY(!rtfToPlainText(rtf).contains(QLatin1Char('\\')));
}

void ArticleCoreTest::replaceAllInText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("count");
    QTest::newRow("longer replacement holding the term")
        << "a b a"
        << "a"
        << "aa" << false << false << "aa b aa" << 2;
    QTest::newRow("every letter doubled, no loop") << "aaaa"
                                                   << "a"
                                                   << "aa" << false << false << "aaaaaaaa" << 4;
    QTest::newRow("shorter replacement misses nothing") << "aaa"
                                                        << "aa"
                                                        << "x" << false << false << "xa" << 1;
    QTest::newRow("letter case ignored") << "God god GOD"
                                         << "god"
                                         << "Lord" << false << false << "Lord Lord Lord" << 3;
    QTest::newRow("match case") << "God god GOD"
                                << "god"
                                << "Lord" << true << false << "God Lord GOD" << 1;
    QTest::newRow("whole word") << "cat concat cat."
                                << "cat"
                                << "dog" << false << true << "dog concat dog." << 2;
    QTest::newRow("replaced by nothing") << "a-a-a"
                                         << "a"
                                         << "" << false << false << "--" << 3;
    QTest::newRow("not there") << "abc"
                               << "x"
                               << "y" << false << false << "abc" << 0;
    QTest::newRow("empty text") << ""
                                << "a"
                                << "b" << false << false << "" << 0;
    QTest::newRow("empty find text") << "abc"
                                     << ""
                                     << "y" << false << false << "abc" << 0;
}

void ArticleCoreTest::replaceAllInText()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(QString, result);
    QFETCH(int, count);
    int replaced = -1;
    QCOMPARE(velnora::replaceAllInText(text, find, replacement, {wholeWord, matchCase}, &replaced),
             result);
    QCOMPARE(replaced, count);
}

void ArticleCoreTest::replaceAllStopsWhenAsked()
{
    class Target : public ReplaceTarget
    {
    public:
        qsizetype find(const QString &what, qsizetype from, TextFindOptions options) override
        {
            return findInText(text, what, from, -1, options);
        }
        void replace(qsizetype position, qsizetype length, const QString &with) override
        {
            text.replace(position, length, with);
        }
        QString text = QStringLiteral("x x x x");
    } target;
    int asked = 0;
    const ReplaceAllResult result = replaceAll(target, QStringLiteral("x"), QStringLiteral("y"), {},
                                               0, [&] { return ++asked > 2; });
    QVERIFY(result.stopped);
    QCOMPARE(result.count, 2);
    QCOMPARE(target.text, QStringLiteral("y y x x"));
}

void ArticleCoreTest::currentMatchAndCountMessage()
{
    QVERIFY(isCurrentMatch(QStringLiteral("God"), QStringLiteral("god"), false));
    QVERIFY(!isCurrentMatch(QStringLiteral("God"), QStringLiteral("god"), true));
    QVERIFY(!isCurrentMatch(QStringLiteral("Go"), QStringLiteral("god"), false));
    QVERIFY(!isCurrentMatch(QString(), QString(), false));
    QCOMPARE(replacedCountMessage(0), QStringLiteral("0 items replaced"));
    QCOMPARE(replacedCountMessage(1), QStringLiteral("1 item replaced"));
    QCOMPARE(replacedCountMessage(12), QStringLiteral("12 items replaced"));
}

void ArticleCoreTest::protectedDocuments_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("isProtected");
    QTest::newRow("front-matter page") << "/opt/velnora/Files/English/File3" << true;
    QTest::newRow("not cleaned") << "/opt/velnora/./Files/../Files/English/File3" << true;
    QTest::newRow("the reader's article") << "/home/r/article.rtf" << false;
    QTest::newRow("beside the page folder") << "/opt/velnora/FilesOld/a.rtf" << false;
    QTest::newRow("other letter case") << "/opt/velnora/files/a.rtf" << false;
    QTest::newRow("nothing loaded") << "" << false;
}

void ArticleCoreTest::protectedDocuments()
{
    QFETCH(QString, path);
    QFETCH(bool, isProtected);
    QCOMPARE(isProtectedDocument(path, QStringLiteral("/opt/velnora")), isProtected);
}

void ArticleCoreTest::plainTextFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isText");
    QTest::addColumn<QString>("text");
    QTest::newRow("utf-8") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                         "e\r\nline")
                           << true << QStringLiteral("Grüße\r\nline");
    QTest::newRow("utf-8 with its mark") << QByteArray("\xef\xbb\xbfpeace") << true << "peace";
    QTest::newRow("code page 1252")
        << QByteArray("caf\xe9 \x93quoted\x94") << true << QStringLiteral("café “quoted”");
    QTest::newRow("empty") << QByteArray() << true << QString();
    QTest::newRow("binary") << QByteArray("PK\x03\x04\0\0data", 10) << false << QString();
    QTest::newRow("escape code") << QByteArray("text\x1b[0m") << false << QString();
}

void ArticleCoreTest::plainTextFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isText);
    QFETCH(QString, text);
    const std::optional<QString> read = plainTextOfFile(bytes);
    QCOMPARE(read.has_value(), isText);
    if (isText)
        QCOMPARE(*read, text);
}

QTEST_MAIN(ArticleCoreTest)
#include "tst_articlecore.moc"
