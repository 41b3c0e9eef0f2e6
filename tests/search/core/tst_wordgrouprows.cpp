#include "WordGroupRows.h"

#include <QTest>

using namespace velnora;

namespace {

// Ten stored values from a compact form: "~" is Null, anything else its text.
QVector<QVariant> storedRow(const QStringList &compact)
{
    QVector<QVariant> row;
    for (const QString &value : compact)
        row.append(value == QLatin1String("~") ? QVariant() : QVariant(value));
    return row;
}

// The changes as "column=value" entries, Null as "~".
QStringList described(const QList<WordGroupChange> &changes)
{
    QStringList out;
    for (const WordGroupChange &change : changes)
        out.append(QString::number(change.column) + QLatin1Char('=') +
                   (change.value.isValid() ? change.value.toString() : QStringLiteral("~")));
    return out;
}

QStringList tenOf(std::initializer_list<QString> first)
{
    QStringList values(first);
    while (values.size() < 10)
        values.append(QString());
    return values;
}

} // namespace

class WordGroupRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnsInBoxOrder();
    void storedValue_data();
    void storedValue();
    void changes_data();
    void changes();
};

void WordGroupRowsTest::columnsInBoxOrder()
{
    const QStringList columns = wordGroupColumns();
    QCOMPARE(columns.size(), 10);
    QCOMPARE(columns.first(), QStringLiteral("Word/Phrase"));
    QCOMPARE(columns.at(4), QStringLiteral("Similar4"));
    QCOMPARE(columns.last(), QStringLiteral("Similar9"));
}

void WordGroupRowsTest::storedValue_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("null");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("blanks only") << "   " << true << "";
    QTest::newRow("apostrophe exactly") << "god's word" << false << "god's word";
    QTest::newRow("blanks kept around a word") << " light " << false << " light ";
}

void WordGroupRowsTest::storedValue()
{
    QFETCH(QString, box);
    QFETCH(bool, null);
    QFETCH(QString, stored);
    const QVariant value = wordGroupValue(box);
    QCOMPARE(!value.isValid(), null);
    if (!null)
        QCOMPARE(value.toString(), stored);
    QCOMPARE(isEmptyWordGroup(tenOf({box})), null);
}

void WordGroupRowsTest::changes_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("expected");
    const QStringList row{"light", "sun", "~", "", "lamp", "~", "~", "~", "~", "~"};
    QTest::newRow("untouched: nothing written, shown empty text stays empty text")
        << row << tenOf({"light", "sun", "", "", "lamp"}) << QStringList{};
    QTest::newRow("a box cleared is stored as Null")
        << row << tenOf({"light", "", "", "", "lamp"}) << QStringList{"1=~"};
    QTest::newRow("typed into an empty box")
        << row << tenOf({"light", "sun", "moon", "", "lamp"}) << QStringList{"2=moon"};
    QTest::newRow("letter case is a change")
        << row << tenOf({"Light", "sun", "", "", "lamp"}) << QStringList{"0=Light"};
    QTest::newRow("the hidden Similar4 as loaded is kept")
        << row << tenOf({"light", "star", "", "", "lamp"}) << QStringList{"1=star"};
}

void WordGroupRowsTest::changes()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, expected);
    QCOMPARE(described(wordGroupChanges(storedRow(stored), boxes)), expected);
}

QTEST_GUILESS_MAIN(WordGroupRowsTest)
#include "tst_wordgrouprows.moc"
