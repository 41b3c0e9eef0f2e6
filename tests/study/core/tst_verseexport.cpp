#include "Database.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TestFolders.h"
#include "ToolReading.h"
#include "VerseExport.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace velnora;

namespace {

using Settings = QHash<QString, QString>;

// Settings by their stored names.
std::function<QString(ReaderKey)> settingsOf(const Settings &settings)
{
    return [settings](ReaderKey key) {
        return settings.value(readerKeyName(key));
    };
}

// The whole export as one RTF document.
QString exportRtf(const QList<ExportVerse> &verses, bool includeNotes,
                  const std::function<QString(ReaderKey)> &setting, int *lineBreaks)
{
    QTextDocument document;
    composeVerseExport(&document, verses, includeNotes, setting, lineBreaks);
    return writeRtf(document);
}

QString verseLabel(const QVariant &sura, const QVariant &verse)
{
    return sura.toString() + QLatin1Char(':') + verse.toString();
}

} // namespace

class VerseExportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("English.ttb"));
        QVERIFY(QFile::copy(test::demoInstallationPath() + QStringLiteral("/English.ttb"), path));
        QString error;
        QVERIFY2(m_db.open(path, defaultDatabasePassword(), &error), qPrintable(error));
    }

    void rangeHoldsTheVersesBetweenItsEnds_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("count");
        QTest::newRow("one verse") << QStringList{"2", "255", "2", "255"} << "2:255"
                                   << "2:255" << 1;
        QTest::newRow("from a sura's opening line") << QStringList{"2", "0", "2", "5"} << "2:0"
                                                    << "2:5" << 6;
        QTest::newRow("a sura without opening line") << QStringList{"1", "1", "1", "7"} << "1:1"
                                                     << "1:7" << 7;
        QTest::newRow("across suras") << QStringList{"1", "7", "2", "1"} << "1:7"
                                      << "2:1" << 3;
        QTest::newRow("into sura 9") << QStringList{"8", "75", "9", "2"} << "8:75"
                                     << "9:2" << 3;
        QTest::newRow("beyond the last verse of its sura")
            << QStringList{"2", "999", "3", "1"} << "3:0"
            << "3:1" << 2;
        QTest::newRow("the whole book") << QStringList{"1", "1", "114", "6"} << "1:1"
                                        << "114:6" << 6236 + 112;
        QTest::newRow("beginning after the end") << QStringList{"3", "1", "2", "5"} << ""
                                                 << "" << 0;
        QTest::newRow("text that is no number reads as 0")
            << QStringList{"x", "x", "1", " 3"} << "1:1"
            << "1:3" << 3;
    }

    void rangeHoldsTheVersesBetweenItsEnds()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, count);
        const QString sql = exportRangeQuery(exportRangeKey(boxes[0], boxes[1]),
                                             exportRangeKey(boxes[2], boxes[3]));
        QString error;
        Statement rows = m_db.prepare(sql, &error);
        QVERIFY2(rows.isValid(), qPrintable(error + QStringLiteral(": ") + sql));
        QStringList found;
        while (rows.next())
            found << verseLabel(rows.value(1), rows.value(2));
        QVERIFY2(!rows.hasError(), qPrintable(rows.error()));
        QCOMPARE(found.size(), count);
        QCOMPARE(found.value(0), first);
        QCOMPARE(found.isEmpty() ? QString() : found.last(), last);
    }

    void countLabelShowsTheVerseCount_data()
    {
        QTest::addColumn<QString>("suraBox");
        QTest::addColumn<QString>("label");
        QTest::newRow("sura 1, every row a verse") << "1"
                                                   << "verses 7";
        QTest::newRow("sura 2, opening line not counted") << "2"
                                                          << "verses 286";
        QTest::newRow("sura 9, every row a verse") << "9"
                                                   << "verses 129";
        QTest::newRow("the last sura") << " 114"
                                       << "verses 6";
        QTest::newRow("a sura that does not exist") << "115"
                                                    << "verses 0";
        QTest::newRow("text that is no number") << "x"
                                                << "verses 0";
    }

    void countLabelShowsTheVerseCount()
    {
        QFETCH(QString, suraBox);
        QFETCH(QString, label);
        QString error;
        const QVariant rows = m_db.scalar(exportVerseCountQuery(suraBox), {}, &error);
        QVERIFY2(rows.isValid(), qPrintable(error));
        QCOMPARE(exportVerseCountLabel(suraBox, rows.toLongLong()), label);
    }

    void lineBreaksFromTheSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("breaks");
        QTest::newRow("a number") << "2" << 0 << 2;
        QTest::newRow("a half goes to the even number") << "2.5" << 0 << 2;
        QTest::newRow("and up to it") << "3.5" << 0 << 4;
        QTest::newRow("no number keeps the previous verse's") << "abc" << 3 << 3;
        QTest::newRow("empty keeps the previous verse's") << "" << 1 << 1;
        QTest::newRow("a negative number gives none") << "-2" << 1 << 0;
        QTest::newRow("a broken huge number is bounded") << "1e9" << 1 << 100;
    }

    void lineBreaksFromTheSetting()
    {
        QFETCH(QString, setting);
        QFETCH(int, previous);
        QFETCH(int, breaks);
        QCOMPARE(exportLineBreaks(setting, previous), breaks);
    }

    // Each block stands on lines of its own, followed by as many empty lines as the
    // display settings' "Insert N blank lines when displaying multiple verses" asks (as in
    // the results of a search); a setting that is no number keeps the count of the verse
    // before.
    void blocksAreFollowedByTheirEmptyLines_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("empty");
        QTest::newRow("none: the next verse on the next line") << "0" << 0 << 0;
        QTest::newRow("one") << "1" << 0 << 1;
        QTest::newRow("two") << "2" << 0 << 2;
        QTest::newRow("no number keeps the verse before's") << "x" << 2 << 2;
        QTest::newRow("no number at first gives none") << "x" << 0 << 0;
    }

    void blocksAreFollowedByTheirEmptyLines()
    {
        QFETCH(QString, setting);
        QFETCH(int, previous);
        QFETCH(int, empty);
        int breaks = previous;
        const QString text = rtfToPlainText(
            exportRtf(verses(1, 1, 1, 2), false, settingsOf({{"numspaces", setting}}), &breaks));
        QCOMPARE(breaks, empty);
        const QString lines = QStringLiteral("\r\n").repeated(empty + 1);
        QVERIFY2(text.startsWith(QStringLiteral("[1:1] In the name of GOD, Most Gracious, Most "
                                                "Merciful") +
                                 lines + QStringLiteral("[1:2] ")),
                 qPrintable(text.left(120)));
        QVERIFY2(
            text.endsWith(QStringLiteral("righteous!") + QStringLiteral("\r\n").repeated(empty)),
            qPrintable(text.right(40)));
    }

    void footnotesFollowTheirEmptyParagraphs()
    {
        int breaks = 0;
        const Settings settings{{"numspaces", "1"}, {"txtFSpaces", "2.9"}};
        const QString text =
            rtfToPlainText(exportRtf(verses(2, 3, 2, 3), false, settingsOf(settings), &breaks));
        QVERIFY2(
            text.contains(QStringLiteral("painful retribution.*\r\n\r\n\r\n*2:3 You honoured")),
            qPrintable(text.left(300)));

        // A sura's opening line keeps its footnotes where they stand.
        const QString opening =
            QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\pard\\f0\\fs24 [3:0] "
                           "In the name of GOD*\\par\\fs20 *3:0 A note on the opening.\\par}");
        const QString text0 =
            rtfToPlainText(exportRtf({{0, opening, {}}}, false, settingsOf(settings), &breaks));
        QCOMPARE(text0, QStringLiteral("[3:0] In the name of GOD*\r\n*3:0 A note on the "
                                       "opening.\r\n"));
    }

    void notesFollowTheirOwnVerse_data()
    {
        QTest::addColumn<bool>("included");
        QTest::newRow("included") << true;
        QTest::newRow("left out") << false;
    }

    void notesFollowTheirOwnVerse()
    {
        QFETCH(bool, included);
        QList<ExportVerse> range = verses(2, 1, 2, 3);
        range[1].note = QStringLiteral("Read with 3:7,\r\nand with \\{braces}.");
        int breaks = 0;
        // No empty line after the verses: the note still starts a line of its own.
        const QString text =
            rtfToPlainText(exportRtf(range, included, settingsOf({{"numspaces", "0"}}), &breaks));
        const QString note =
            QStringLiteral("Your PersonalNotes: Read with 3:7,\r\nand with \\{braces}.\r\n\r\n");
        QCOMPARE(text.count(QStringLiteral("Your PersonalNotes: ")), included ? 1 : 0);
        if (included) {
            const qsizetype at = text.indexOf(note);
            QVERIFY(at > text.indexOf(QStringLiteral("[2:2]")));
            QCOMPARE(text.mid(at - 2, 2), QStringLiteral("\r\n"));
            QCOMPARE(text.indexOf(QStringLiteral("[2:3]")), at + note.size());
        }
    }

    void subtitleStandsOnOneLineWhenAsked_data()
    {
        QTest::addColumn<QString>("oneLine");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one line")
            << "1"
            << "Pilgrimage Before Wrath Signs and Covenant\r\n[2:22] The patient ones";
        QTest::newRow("as stored")
            << "0"
            << "Pilgrimage Before Wrath\r\nSigns and Covenant\r\n[2:22] The patient ones";
    }

    void subtitleStandsOnOneLineWhenAsked()
    {
        QFETCH(QString, oneLine);
        QFETCH(QString, expected);
        int breaks = 0;
        const Settings settings{{"numspaces", "1"}, {"checkSb1Line", oneLine}};
        const QString text =
            rtfToPlainText(exportRtf(verses(2, 21, 2, 22), false, settingsOf(settings), &breaks));
        // A verse without subtitle gets no line of its own above it.
        QVERIFY2(text.startsWith(QStringLiteral("[2:21] ")), qPrintable(text.left(40)));
        QVERIFY2(text.contains(expected), qPrintable(text));
    }

    // A long range tells how far it is after each verse, and stops when told to: the
    // verses laid out so far stay, the rest is left out.
    void layingOutStopsWhenAsked()
    {
        int breaks = 0;
        QList<int> heard;
        QTextDocument document;
        const bool complete =
            composeVerseExport(&document, verses(2, 20, 2, 25), false,
                               settingsOf({{"numspaces", "0"}}), &breaks, [&](int done, int total) {
                                   heard.append(done);
                                   return total == 6 && done < 2;
                               });
        QVERIFY(!complete);
        QCOMPARE(heard, (QList<int>{1, 2}));
        const QString text = document.toPlainText();
        QVERIFY2(text.contains(QStringLiteral("[2:20] ")) &&
                     text.contains(QStringLiteral("[2:21] ")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("[2:22] ")));

        QTextDocument whole;
        QVERIFY(composeVerseExport(&whole, verses(2, 20, 2, 25), false,
                                   settingsOf({{"numspaces", "0"}}), &breaks,
                                   [](int, int) { return true; }));
        QVERIFY(whole.toPlainText().contains(QStringLiteral("[2:25] ")));
    }

    // What the export writes reads back the same in our reader and in another one.
    void exportReadsBackElsewhere()
    {
        QList<ExportVerse> range = verses(2, 20, 2, 23);
        range[0].note = QStringLiteral("A note – with a dash and “quotes”.");
        int breaks = 0;
        const QString rtf =
            exportRtf(range, true, settingsOf({{"numspaces", "1"}, {"txtFSpaces", "1"}}), &breaks);
        QTextDocument document;
        const RtfReadResult read = readRtf(rtf, &document);
        QVERIFY(read.isRtf && !read.damaged);
        const QString text = document.toPlainText();
        for (const char *part : {"[2:20] ", "[2:21] ", "Pilgrimage Before Wrath", "[2:22] ",
                                 "[2:23] ", "Your PersonalNotes: A note – with a dash"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);

        const QString file = m_dir.filePath(QStringLiteral("range.rtf"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(rtf.toLatin1());
        out.close();
        const test::ToolReading unrtf = test::readWithTool(
            QStringLiteral("unrtf"), QStringLiteral("unrtf"), {QStringLiteral("--text"), file});
        if (!unrtf.missing.isEmpty())
            QSKIP(qPrintable(unrtf.missing));
        QVERIFY2(unrtf.failure.isEmpty(), qPrintable(unrtf.failure));
        const QString other = unrtf.text.simplified();
        for (const QString &line : document.toPlainText().split(QLatin1Char('\n'))) {
            // unrtf writes the typographic characters its own way; the words must be there.
            const QString words = line.left(30).simplified();
            if (!words.isEmpty() && !words.contains(QChar(0x2013)))
                QVERIFY2(other.contains(words), qPrintable(words));
        }
    }

private:
    QList<ExportVerse> verses(int sura, int verse, int lastSura, int lastVerse)
    {
        QList<ExportVerse> rows;
        Statement s =
            m_db.prepare(exportRangeQuery(sura * 1000 + verse, lastSura * 1000 + lastVerse));
        while (s.next())
            rows.append({s.value(2).toInt(), s.value(3).toString(), s.value(4).toString()});
        return rows;
    }

    QTemporaryDir m_dir;
    Database m_db;
};

QTEST_MAIN(VerseExportTest)
#include "tst_verseexport.moc"
