#include "VerseDocument.h"

#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace velnora;

namespace {

// The document's text with its paragraphs joined by "|".
QString lines(const QTextDocument &document)
{
    QStringList out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out.join(QLatin1Char('|'));
}

void fill(QTextDocument &document, const QString &linesText)
{
    document.setPlainText(QString(linesText).replace(QLatin1Char('|'), QLatin1Char('\n')));
}

} // namespace

class TestVerseDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyLines_data();
    void emptyLines();
    void subtitleLine_data();
    void subtitleLine();
    void insertedParagraphsKeepTheirFormats();
};

void TestVerseDocument::emptyLines_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("runs of empty lines") << "Sub||[1:1] Verse|||*Note"
                                         << "Sub|[1:1] Verse|*Note";
    QTest::newRow("trailing empty lines") << "[1:1] Verse||"
                                          << "[1:1] Verse";
    QTest::newRow("one empty line at the start stays") << "||[1:1] Verse"
                                                       << "|[1:1] Verse";
    QTest::newRow("nothing to do") << "Sub|[1:1] Verse"
                                   << "Sub|[1:1] Verse";
    QTest::newRow("only breaks") << "||"
                                 << "";
}

void TestVerseDocument::emptyLines()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QTextDocument d;
    fill(d, before);
    removeEmptyLines(&d);
    QCOMPARE(lines(d), after);
}

void TestVerseDocument::subtitleLine_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("two-line subtitle") << "Line one|line two|[2:1] Verse|*Note"
                                       << "Line one line two|[2:1] Verse|*Note";
    QTest::newRow("one-line subtitle stays") << "Sub|[2:1] Verse"
                                             << "Sub|[2:1] Verse";
    QTest::newRow("text before the tag on its line") << "Line one|Sub [2:1] Verse"
                                                     << "Line one Sub |[2:1] Verse";
    QTest::newRow("no subtitle: no empty line on top") << "[2:1] Verse|*Note"
                                                       << "[2:1] Verse|*Note";
    QTest::newRow("no tag") << "Line one|line two"
                            << "Line one|line two";
}

void TestVerseDocument::subtitleLine()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QTextDocument d;
    fill(d, before);
    joinSubtitleLine(&d);
    QCOMPARE(lines(d), after);
}

void TestVerseDocument::insertedParagraphsKeepTheirFormats()
{
    QTextDocument source;
    source.setHtml(QStringLiteral("<p style='margin-left:20px'><span style='font-size:12pt'>"
                                  "Sub</span></p><p style='margin-left:40px'>"
                                  "<span style='font-size:10pt'>Verse</span></p>"));
    QTextDocument page;
    QTextCursor cursor(&page);
    insertDocument(cursor, source);
    cursor.insertBlock();
    insertDocument(cursor, source);
    QCOMPARE(lines(page), QStringLiteral("Sub|Verse|Sub|Verse"));
    for (QTextBlock b = page.begin(); b.isValid(); b = b.next()) {
        const bool sub = b.text() == QLatin1String("Sub");
        QCOMPARE(b.blockFormat().leftMargin(), sub ? 20.0 : 40.0);
        QCOMPARE(b.begin().fragment().charFormat().fontPointSize(), sub ? 12.0 : 10.0);
    }
}

QTEST_MAIN(TestVerseDocument)
#include "tst_versedocument.moc"
