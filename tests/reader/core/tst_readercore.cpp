#include "ColorValue.h"
#include "ColorValueGui.h"
#include "HighlightPalette.h"
#include "InstallationFolder.h"
#include "ReaderSettings.h"
#include "SettingsStore.h"
#include "TestFolders.h"
#include "VerseRef.h"

#include <QTest>

#include <limits>

using namespace velnora;

Q_DECLARE_METATYPE(velnora::ColorText::State)

class ReaderCoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesSuraVerseText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sura");
        QTest::addColumn<int>("verse");
        const int max = std::numeric_limits<int>::max();
        QTest::newRow("plain") << "2:255" << 2 << 255;
        QTest::newRow("blanks between digits") << " 2 : 25 5" << 2 << 255;
        QTest::newRow("verse tag") << "[12:5]" << 12 << 5;
        QTest::newRow("split at the first colon") << "3:4:5" << 3 << 45;
        QTest::newRow("signs are not digits") << "-2:+7" << 2 << 7;
        QTest::newRow("letters only") << "abc" << 0 << 0;
        QTest::newRow("empty sides") << ":" << 0 << 0;
        QTest::newRow("no colon") << "17" << 17 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("words around") << "see 9 :12 and" << 9 << 12;
        QTest::newRow("leading zeros") << "002:007" << 2 << 7;
        QTest::newRow("saturates") << "99999999999999999999:1" << max << 1;
        QTest::newRow("saturates verse") << "1:" + QString(5000, u'9') << 1 << max;
        QTest::newRow("largest int exactly") << "2147483647:2147483648" << max << max;
        QTest::newRow("Arabic-Indic digits are not digits") << QString::fromUtf8("٢:٣") << 0 << 0;
    }
    void parsesSuraVerseText()
    {
        QFETCH(QString, text);
        QFETCH(int, sura);
        QFETCH(int, verse);
        QCOMPARE(parseSuraVerseText(text), (VerseRef{sura, verse}));
    }

    void writesReferences()
    {
        QCOMPARE(suraVerseText({2, 255}), QStringLiteral("2:255"));
        QCOMPARE(verseTag({16, 98}), QStringLiteral("[16:98] "));
        QCOMPARE(parseSuraVerseText(suraVerseText({114, 6})), (VerseRef{114, 6}));
        QCOMPARE(verseKey({2, 255}), qint64(2255));
        QCOMPARE(verseKey({114, 0}), qint64(114000));
        QVERIFY(verseKey({1, 7}) < verseKey({2, 0}));
        QCOMPARE(verseKey(std::numeric_limits<int>::max(), 1), qint64(2147483647001));
    }

    // Verse 0, the opening line, is the first row of every sura but 1 and 9.
    void positionsAndCounts_data()
    {
        QTest::addColumn<int>("sura");
        QTest::addColumn<int>("verse");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<qint64>("verses");
        QTest::newRow("sura 1") << 1 << 7 << qint64(7) << qint64(7) << qint64(7);
        QTest::newRow("sura 9") << 9 << 1 << qint64(1) << qint64(129) << qint64(129);
        QTest::newRow("sura 2 opening line") << 2 << 0 << qint64(1) << qint64(287) << qint64(286);
        QTest::newRow("sura 2 last verse") << 2 << 286 << qint64(287) << qint64(287) << qint64(286);
        QTest::newRow("sura 8") << 8 << 75 << qint64(76) << qint64(76) << qint64(75);
        QTest::newRow("sura 10") << 10 << 1 << qint64(2) << qint64(110) << qint64(109);
        QTest::newRow("sura 114") << 114 << 6 << qint64(7) << qint64(7) << qint64(6);
    }
    void positionsAndCounts()
    {
        QFETCH(int, sura);
        QFETCH(int, verse);
        QFETCH(qint64, position);
        QFETCH(qint64, rows);
        QFETCH(qint64, verses);
        QCOMPARE(versePosition(sura, verse), position);
        QCOMPARE(versePosition(VerseRef{sura, verse}), position);
        QCOMPARE(countVerses(sura, rows), verses);
    }

    void readsColorText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ColorText::State>("state");
        QTest::addColumn<int>("value");
        QTest::newRow("background default") << "16777215" << ColorText::State::Set << 16777215;
        QTest::newRow("buttons default") << "14737632" << ColorText::State::Set << 14737632;
        QTest::newRow("black") << "0" << ColorText::State::Set << 0;
        QTest::newRow("blanks around") << " 255 " << ColorText::State::Set << 255;
        QTest::newRow("fraction rounds") << "254.5" << ColorText::State::Set << 254;
        QTest::newRow("empty") << "" << ColorText::State::NotSet << 0;
        QTest::newRow("-1") << "-1" << ColorText::State::NotSet << 0;
        QTest::newRow("junk") << "abc" << ColorText::State::Invalid << 0;
        QTest::newRow("digits and junk") << "255x" << ColorText::State::Invalid << 0;
        QTest::newRow("other negative") << "-2" << ColorText::State::Invalid << 0;
        QTest::newRow("beyond 24 bits") << "16777216" << ColorText::State::Invalid << 0;
        QTest::newRow("huge") << QString(40, u'9') << ColorText::State::Invalid << 0;
    }
    void readsColorText()
    {
        QFETCH(QString, text);
        QFETCH(ColorText::State, state);
        QFETCH(int, value);
        const ColorText read = readColorText(text);
        QCOMPARE(read.state, state);
        QCOMPARE(read.value, value);
    }

    void colorValueHasRedInTheLowByte()
    {
        QCOMPARE(colorFromRgb(255, 0, 0), 255);
        QCOMPARE(colorFromRgb(0, 0, 128), 8388608);
        QCOMPARE(toQColor(65535), QColor(255, 255, 0));
        QCOMPARE(toQColor(defaultButtons), QColor(224, 224, 224));
        QCOMPARE(fromQColor(QColor(0, 255, 255)), 16776960);
        QCOMPARE(fromQColor(toQColor(0x123456)), 0x123456);
        QCOMPARE(colorText(16777215), QStringLiteral("16777215"));
    }

    void highlightPaletteInListOrder_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<bool>("whiteText");
        QTest::newRow("Yellow") << 0 << "Yellow" << 255 << 255 << 0 << false;
        QTest::newRow("Red") << 1 << "Red" << 255 << 0 << 0 << true;
        QTest::newRow("Green") << 2 << "Green" << 0 << 255 << 0 << false;
        QTest::newRow("Blue") << 3 << "Blue" << 0 << 0 << 255 << true;
        QTest::newRow("Cyan") << 4 << "Cyan" << 0 << 255 << 255 << false;
        QTest::newRow("Navy") << 5 << "Navy" << 0 << 0 << 128 << true;
    }
    void highlightPaletteInListOrder()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(bool, whiteText);
        QCOMPARE(highlightNames().at(position), name);
        QCOMPARE(highlightPosition(name.toUpper()), position);
        QCOMPARE(highlightColorAt(position), colorFromRgb(red, green, blue));
        QCOMPARE(highlightTextColorAt(position), whiteText ? colorWhite : colorBlack);
    }

    void highlightOutsideThePalette()
    {
        QCOMPARE(highlightNames().size(), 6);
        for (const int position : {-1, 6, 100}) {
            QCOMPARE(highlightColorAt(position), colorBlack);
            QVERIFY(!highlightTextColorAt(position));
        }
        QCOMPARE(highlightPosition(QStringLiteral("Purple")), -1);
        QCOMPARE(highlightPosition(QString()), -1);
    }

    // The reader's keys live under the installation folder's path and the program name,
    // letter case of the keys ignored; pStatus under its own name three times.
    void readerSettingsRoots()
    {
        test::TempSettingsRoot root;
        test::TempInstallation install;
        QVERIFY(saveReaderSettingNamed(QStringLiteral("subsize"), QStringLiteral("14")));
        QCOMPARE(readerSettingNamed(QStringLiteral("subSize")), QStringLiteral("14"));
        QCOMPARE(
            getSetting(installationFolder(), QStringLiteral("Velnora"), QStringLiteral("SUBSIZE")),
            QStringLiteral("14"));
        QCOMPARE(readerSettingNamed(QStringLiteral("seekrefuge")), QString());

        QVERIFY(saveProgramSetting(QStringLiteral("about us"), QStringLiteral("startup"),
                                   QStringLiteral("yes")));
        QCOMPARE(getSetting(QStringLiteral("Velnora"), QStringLiteral("About Us"),
                            QStringLiteral("Startup")),
                 QStringLiteral("yes"));

        QVERIFY(saveBuildProgress(buildFinished));
        QCOMPARE(getSetting(QStringLiteral("pStatus"), QStringLiteral("pStatus"),
                            QStringLiteral("pStatus")),
                 QStringLiteral("18360"));
        QCOMPARE(buildProgressText(), QStringLiteral("18360"));

        // Another installation folder has settings of its own.
        test::TempInstallation other;
        QCOMPARE(readerSettingNamed(QStringLiteral("subSize")), QString());
    }
};

QTEST_GUILESS_MAIN(ReaderCoreTest)
#include "tst_readercore.moc"
