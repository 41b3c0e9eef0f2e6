#include "CopyRtfAndText.h"
#include "FakeClipboard.h"
#include "LanguageChoice.h"
#include "MainWindowRules.h"
#include "TestClasses.h"

#include <QtTest>

using namespace velnora;

class AppRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void suraEntryKeepsItsColumns_data();
    void suraEntryKeepsItsColumns();
    void appendixEntryHasTwoDigits_data();
    void appendixEntryHasTwoDigits();
    void languagesAreSortedPlainNames();
    void copyPutsBothFlavours_data();
    void copyPutsBothFlavours();
};

void AppRulesTest::suraEntryKeepsItsColumns_data()
{
    QTest::addColumn<QString>("sura");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("verses");
    QTest::addColumn<QString>("entry");
    QTest::newRow("short") << "1"
                           << "The Key"
                           << "7"
                           << "Sura 1  The Key                       [V.7]";
    QTest::newRow("three digits") << "114"
                                  << "People"
                                  << "6"
                                  << "Sura 114People                        [V.6]";
    // A title too long for its column pushes the count right and is never cut.
    QTest::newRow("long title") << "2"
                                << "A Title Much Longer Than Thirty Letters"
                                << "286"
                                << "Sura 2  A Title Much Longer Than Thirty Letters[V.286]";
}

void AppRulesTest::suraEntryKeepsItsColumns()
{
    QFETCH(QString, sura);
    QFETCH(QString, title);
    QFETCH(QString, verses);
    QFETCH(QString, entry);
    QCOMPARE(suraListEntry(sura, title, verses), entry);
    QCOMPARE(suraNumberOfEntry(entry), sura.toInt());
}

void AppRulesTest::appendixEntryHasTwoDigits_data()
{
    QTest::addColumn<qint64>("appendix");
    QTest::addColumn<QString>("entry");
    QTest::newRow("1") << qint64(1) << "01 :Title";
    QTest::newRow("9") << qint64(9) << "09 :Title";
    QTest::newRow("10") << qint64(10) << "10 :Title";
    QTest::newRow("38") << qint64(38) << "38 :Title";
}

void AppRulesTest::appendixEntryHasTwoDigits()
{
    QFETCH(qint64, appendix);
    QFETCH(QString, entry);
    QCOMPARE(appendixListEntry(appendix, QStringLiteral("Title")), entry);
}

void AppRulesTest::languagesAreSortedPlainNames()
{
    QCOMPARE(languagesOfFiles({QStringLiteral("svenska.ttb"), QStringLiteral("English.ttb"),
                               QStringLiteral("Bosanski.ttb")}),
             QStringList({QStringLiteral("Bosanski"), QStringLiteral("English"),
                          QStringLiteral("svenska")}));
    QCOMPARE(languagesOfFiles({QStringLiteral("a\\b.ttb"), QStringLiteral("English.ttb")}),
             QStringList({QStringLiteral("English")}));
}

void AppRulesTest::copyPutsBothFlavours_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("text");
    const QString head =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\fs21 ");
    QTest::newRow("dash") << head + "one \\'af two\\par three}"
                          << "one -- two\r\nthree";
    // An escaped backslash before "'af" is text, not the dash.
    QTest::newRow("escaped backslash") << head + "a \\\\'af b}"
                                       << "a \\'af b";
    QTest::newRow("empty document") << QString() << QString();
}

void AppRulesTest::copyPutsBothFlavours()
{
    QFETCH(QString, rtf);
    QFETCH(QString, text);
    test::FakeClipboard board;
    CopyRtfAndText(rtf);
    QCOMPARE(board.setCount, 1);
    QCOMPARE(board.rtf(), rtf);
    QCOMPARE(board.text(), text);
}

int runAppRulesTests(int argc, char **argv)
{
    AppRulesTest test;
    return velnora::test::runTestClass(test, argc, argv);
}

#include "tst_apprules.moc"
