#include "DataFixture.h"
#include "Database.h"
#include "JetSql.h"
#include "Recordset.h"
#include "SqlFunctions.h"
#include "SqlText.h"

#include <QTest>

using namespace velnora;
using velnora::test::DataFixture;

namespace {

// The (sura, verse) pairs of every row, "s:v" joined by blanks.
QString versesOf(Recordset &rs)
{
    QStringList verses;
    for (rs.moveFirst(); rs.hasCurrentRow(); rs.moveNext())
        verses.append(rs.text(QStringLiteral("sura")) + QLatin1Char(':') +
                      rs.text(QStringLiteral("verse")));
    return verses.join(QLatin1Char(' '));
}

} // namespace

class TestSqlDialect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void translation_data();
    void translation();
    void instr_data();
    void instr();
    void instrRefusesStartBelowOne();
    void noCaseCollation();
    void quoting();
    void systemQueries_data();
    void systemQueries();
};

void TestSqlDialect::translation_data()
{
    QTest::addColumn<QString>("jet");
    QTest::addColumn<QString>("sqlite");

    QTest::newRow("not equal Null")
        << "Select * from SuraTable where ChOrder <> Null order by ChOrder"
        << "Select * from SuraTable where ChOrder IS NOT NULL order by ChOrder";
    QTest::newRow("not equal Null, no blanks") << "x<>Null"
                                               << "x IS NOT NULL";
    QTest::newRow("bang equal null") << "x != null and y"
                                     << "x IS NOT NULL and y";
    QTest::newRow("equal Null") << "where a = Null"
                                << "where a IS NULL";
    QTest::newRow("equal NULL, no blanks") << "where a=NULL or b"
                                           << "where a IS NULL or b";
    QTest::newRow("IsNull") << "where IsNull(Ind)=True"
                            << "where (Ind IS NULL)=True";
    QTest::newRow("IsNull qualified") << "and IsNull(Articles.Ind)=True and"
                                      << "and (Articles.Ind IS NULL)=True and";
    QTest::newRow("IsNull letter case, blank before paren") << "ISNULL (Ind) = true"
                                                            << "(Ind IS NULL) = true";
    QTest::newRow("IsNull nested parentheses") << "IsNull(instr(1,(Words),'a'))"
                                               << "(instr(1,(Words),'a') IS NULL)";
    QTest::newRow("IsNull of IsNull") << "IsNull(IsNull(x))"
                                      << "((x IS NULL) IS NULL)";
    QTest::newRow("IsNull holding a parenthesis in a literal") << "IsNull(f(x,')'))=True"
                                                               << "(f(x,')') IS NULL)=True";
    QTest::newRow("literal untouched") << "where Words='IsNull(x) <> Null = Null'"
                                       << "where Words='IsNull(x) <> Null = Null'";
    QTest::newRow("literal with doubled apostrophe")
        << "instr(1,Words,'don''t = Null',1) and x = Null"
        << "instr(1,Words,'don''t = Null',1) and x IS NULL";
    QTest::newRow("quoted name") << "SimWords.\"Word/Phrase\" = Null"
                                 << "SimWords.\"Word/Phrase\" IS NULL";
    QTest::newRow("quoted name holding the words") << "select \"IsNull(x)\" from t"
                                                   << "select \"IsNull(x)\" from t";
    QTest::newRow("names that only begin with Null") << "where a = Nullable and b <> NullCount"
                                                     << "where a = Nullable and b <> NullCount";
    QTest::newRow("is not Null kept") << "where Appendix is not Null"
                                      << "where Appendix is not Null";
    QTest::newRow("less or equal kept") << "where a <= 3 and b >= 2"
                                        << "where a <= 3 and b >= 2";
    QTest::newRow("assignment of Null kept")
        << "update Lumtex1 set YourNotes = Null, words=NULL where x = Null"
        << "update Lumtex1 set YourNotes = Null, words=NULL where x IS NULL";
    QTest::newRow("IsNull without parentheses kept") << "where x IsNull"
                                                     << "where x IsNull";
    QTest::newRow("unclosed IsNull kept") << "IsNull(x"
                                          << "IsNull(x";
    QTest::newRow("concatenation") << "instr(1,' ' & YourNotes & ' ',' a&b ',1)"
                                   << "instr(1,' ' || YourNotes || ' ',' a&b ',1)";
}

void TestSqlDialect::translation()
{
    QFETCH(QString, jet);
    QFETCH(QString, sqlite);
    QCOMPARE(translateJetSql(jet), sqlite);
}

void TestSqlDialect::instr_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");

    const QVariant null;
    QTest::newRow("found") << "instr(1,'abc','b')" << QVariant(2);
    QTest::newRow("three arguments compare binary") << "instr(1,'abc','B')" << QVariant(0);
    QTest::newRow("compare 1 ignores case") << "instr(1,'abc','B',1)" << QVariant(2);
    QTest::newRow("compare 0 is binary") << "instr(1,'abc','B',0)" << QVariant(0);
    QTest::newRow("start is 1-based") << "instr(2,'abab','a')" << QVariant(3);
    QTest::newRow("start on the match") << "instr(3,'abab','a')" << QVariant(3);
    QTest::newRow("not found") << "instr(1,'abc','d',1)" << QVariant(0);
    QTest::newRow("null text") << "instr(1,NULL,'a',1)" << null;
    QTest::newRow("null search") << "instr(1,'a',NULL)" << null;
    QTest::newRow("null start") << "instr(NULL,'a','a')" << null;
    QTest::newRow("null compare") << "instr(1,'a','a',NULL)" << null;
    QTest::newRow("empty search gives start") << "instr(1,'abc','')" << QVariant(1);
    QTest::newRow("empty search at start 3") << "instr(3,'abc','')" << QVariant(3);
    QTest::newRow("empty text and empty search") << "instr(1,'','')" << QVariant(0);
    QTest::newRow("empty text") << "instr(1,'','a',1)" << QVariant(0);
    QTest::newRow("start beyond the end") << "instr(5,'abc','a')" << QVariant(0);
    QTest::newRow("start beyond the end, empty search") << "instr(4,'abc','')" << QVariant(0);
    QTest::newRow("asterisk is literal") << "instr(1,'a*b','*')" << QVariant(2);
    QTest::newRow("percent is literal") << "instr(1,'abc','%')" << QVariant(0);
    QTest::newRow("non-ASCII ignoring case") << "instr(1,'MÄRCHEN','ä',1)" << QVariant(2);
    QTest::newRow("non-ASCII binary") << "instr(1,'MÄRCHEN','ä',0)" << QVariant(0);
    QTest::newRow("positions in characters") << "instr(1,'ÄÖb','b')" << QVariant(3);
    QTest::newRow("ASCII search after other letters") << "instr(1,'ÄÖ abc','b',0)" << QVariant(5);
    QTest::newRow("start after other letters") << "instr(3,'ÄaÄa','a')" << QVariant(4);
    QTest::newRow("beyond the basic plane counts two")
        << QString::fromUtf8("instr(1,'\U0001F600b','b')") << QVariant(3);
    QTest::newRow("start inside a pair of surrogates")
        << QString::fromUtf8("instr(2,'\U0001F600b','b')") << QVariant(3);
    QTest::newRow("ASCII ignoring case") << "instr(1,'The MERCY','mercy',1)" << QVariant(5);
    QTest::newRow("ASCII ignoring case, not found")
        << "instr(1,'The MERC','mercy',1)" << QVariant(0);
    QTest::newRow("ASCII ignoring case after other letters")
        << "instr(1,'Äbc MERCY','mercy',1)" << QVariant(5);
    QTest::newRow("the long s folds to s")
        << QString::fromUtf8("instr(1,'Mo\u017Fes','moses',1)") << QVariant(1);
    QTest::newRow("a letter that folds to ASCII")
        << QString::fromUtf8("instr(1,'a\u212A','k',1)") << QVariant(2);
    QTest::newRow("ASCII partial match first") << "instr(1,'mermercy','merc',0)" << QVariant(4);
    QTest::newRow("empty search within non-ASCII text") << "instr(2,'ÄÖ','')" << QVariant(2);
    QTest::newRow("empty search beyond non-ASCII text") << "instr(3,'ÄÖ','')" << QVariant(0);
    QTest::newRow("numbers as text") << "instr(1,12345,34)" << QVariant(3);
    QTest::newRow("built-in two arguments kept") << "instr('abc','c')" << QVariant(3);
    QTest::newRow("built-in empty search") << "instr('abc','')" << QVariant(1);
    QTest::newRow("built-in is binary") << "instr('abc','C')" << QVariant(0);
}

void TestSqlDialect::instr()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);
    DataFixture fixture;
    QString error;
    const QVariant value = fixture.db()->scalar(QStringLiteral("SELECT ") + expression, {}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(value.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(value.toLongLong(), expected.toLongLong());
}

void TestSqlDialect::instrRefusesStartBelowOne()
{
    DataFixture fixture;
    QString error;
    QVERIFY(
        !fixture.db()->scalar(QStringLiteral("SELECT instr(0,'abc','a')"), {}, &error).isValid());
    QVERIFY(error.contains(QLatin1String("start")));
}

void TestSqlDialect::noCaseCollation()
{
    DataFixture fixture;
    auto db = fixture.db();
    QVERIFY(db->exec(QStringLiteral("INSERT INTO GlosIndex (Title, Number, Content) VALUES "
                                    "('Index', 9, 'Ärger'), ('Index', 8, 'äpfel'), "
                                    "('Index', 7, 'Zebra'), ('Index', 6, 'apple')")));
    // Equality ignores letter case beyond ASCII.
    QCOMPARE(
        db->scalar(QStringLiteral("SELECT count(*) FROM GlosIndex WHERE Content='ärger'")).toInt(),
        1);
    QCOMPARE(
        db->scalar(QStringLiteral("SELECT count(*) FROM GlosIndex WHERE Title='GLOSSARY'")).toInt(),
        2);
    // Sorting ignores letter case: "apple" before "Zebra", "äpfel" with "Ärger".
    Recordset rs;
    QVERIFY(rs.open(db, QStringLiteral("Select Content from GlosIndex where Number >= 6 "
                                       "order by Content")));
    QStringList sorted;
    for (; !rs.isEof(); rs.moveNext())
        sorted.append(rs.text(QStringLiteral("content")));
    QCOMPARE(sorted.indexOf(QStringLiteral("apple")) < sorted.indexOf(QStringLiteral("Zebra")),
             true);
    QCOMPARE(compareNoCase(QStringLiteral("ÄRGER"), QStringLiteral("ärger")), 0);
    QVERIFY(compareNoCase(QStringLiteral("abc"), QStringLiteral("ABD")) < 0);
    // distinct folds letter case as the original engine did.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(DISTINCT Title) FROM GlosIndex")).toInt(), 2);
}

void TestSqlDialect::quoting()
{
    QCOMPARE(sqlQuote(QStringLiteral("don't 'x'")), QStringLiteral("don''t ''x''"));
    QCOMPARE(sqlLiteral(QStringLiteral("it's")), QStringLiteral("'it''s'"));
    QCOMPARE(sqlNumber(qint64(-42)), QStringLiteral("-42"));
    QCOMPARE(sqlNumber(114), QStringLiteral("114"));
    QCOMPARE(sqlDecimal(10.5), QStringLiteral("10.5"));
    QCOMPARE(sqlIdentifier(QStringLiteral("Word/Phrase")), QStringLiteral("\"Word/Phrase\""));

    // A quoted term stays inside its literal: the query finds the text, and nothing else runs.
    DataFixture fixture;
    auto db = fixture.db();
    QVERIFY(db->exec(QStringLiteral("INSERT INTO Headers (ID, Sura, Verse, header) VALUES "
                                    "(50, 9, 9, 'don''t; DROP TABLE Q')")));
    const QString term = QStringLiteral("don't; DROP TABLE Q");
    Recordset rs;
    QVERIFY(rs.open(db, QStringLiteral("Select * from Headers where instr(1,header,'") +
                            sqlQuote(term) + QStringLiteral("',1)")));
    QCOMPARE(rs.recordCount(), 1);
    QVERIFY(db->hasTable(QStringLiteral("Q")));
}

void TestSqlDialect::systemQueries_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected"); // "field=value;..." of the first row, or verses

    // The main window's lists.
    QTest::newRow("appendix list")
        << "Select distinct Appendix, Title from Appendices where Appendix is not Null order by "
           "Appendix"
        << "count=2 first=1:One";
    QTest::newRow("sura rows by <> Null")
        << "Select * from SuraTable where ChOrder <> Null order by ChOrder"
        << "count=3 first=1:The Key";
    QTest::newRow("appendix rows of SuraTable")
        << "Select * from SuraTable where Appendix is not Null order by Appendix"
        << "count=2 first=501:One";
    QTest::newRow("document row") << "Select * from SuraTable where Title='introduction'"
                                  << "count=1 first=640:Introduction";
    QTest::newRow("sura verses") << "Select * from Lumtex where Sura=2 order by Verse"
                                 << "verses=2:0 2:1 2:2";
    QTest::newRow("all verses") << "Select * from Lumtex order by Sura, Verse"
                                << "verses=1:1 1:2 2:0 2:1 2:2 3:0 3:1";
    // The jump dialog's verse count.
    QTest::newRow("count of a sura") << "Select count(*) from Lumtex where sura=2"
                                     << "value=3";
    // Phrase search, actual order, letter case ignored.
    QTest::newRow("phrase search verses")
        << "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q where "
           "Lumtex.sura=Q.sura and Lumtex.verse=Q.verse and instr(1,Q.Words,'Moses',1) order by "
           "Lumtex.sura,Lumtex.verse"
        << "verses=2:1 3:1";
    QTest::newRow("phrase search verses, letter case counts")
        << "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q where "
           "Lumtex.sura=Q.sura and Lumtex.verse=Q.verse and instr(1,Q.Words,'Moses',0) order by "
           "Lumtex.sura,Lumtex.verse"
        << "verses=2:1";
    QTest::newRow("phrase search subtitles with a range")
        << "Select * from Headers where instr(1,header,'Moses',1) and sura >= 2 and sura <= 5 "
           "order by sura,verse"
        << "verses=2:1 3:1";
    QTest::newRow("phrase search chronological")
        << "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q,SuraTable where "
           "Lumtex.sura=Q.sura and Lumtex.verse=Q.verse and Lumtex.sura=SuraTable.ChOrder and "
           "instr(1,Q.Words,'GOD',1) order by SuraTable.rvorder,Lumtex.verse"
        << "verses=1:1 1:2 2:0";
    QTest::newRow("phrase search verse notes, empty notes left out")
        << "Select * from Lumtex where instr(1,YourNotes,'',1) order by sura,verse"
        << "verses=1:2";
    QTest::newRow("phrase search general and appendix notes")
        << "Select * from Articles1 where (Sura=0 and Verse=0) and IsNull(Ind)=True and "
           "instr(1,Words,'mercy',1)"
        << "count=2";
    QTest::newRow("phrase search glossary")
        << "Select * from GlosIndex where Title='Glossary' and instr(1,Content,':',1) order by "
           "Title,Number"
        << "count=2";
    QTest::newRow("phrase search topics")
        << "Select * from Articles where IsNull(Ind)=True and instr(1,Words,'mercy',1) order by "
           "sura,verse"
        << "verses=0:0 2:2";
    QTest::newRow("phrase search topics chronological, Select * join")
        << "Select * from Articles,SuraTable where Articles.sura=SuraTable.chOrder and "
           "IsNull(Articles.Ind)=True and instr(1,Words,'mercy',1) order by SuraTable.rvOrder,verse"
        << "verses=2:2";
    // Operator search: +mercy \wrath, letter case ignored, all suras, actual order.
    QTest::newRow("operator search +mercy \\wrath")
        << "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q where "
           "Lumtex.sura=Q.sura and Lumtex.verse=Q.verse and instr(1,Q.Words,'') and ( not "
           "instr(1,Q.Words,'wrath',1) and instr(1,Q.Words,'mercy',1)) order by Lumtex.sura, "
           "Lumtex.verse"
        << "verses=2:1";
    QTest::newRow("operator search /mercy /Merciful")
        << "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,LumtexSch,SuraTable where "
           "Lumtex.sura=SuraTable.chOrder and Lumtex.sura=LumtexSch.sura and "
           "Lumtex.verse=LumtexSch.verse and instr(1,LumtexSch.Words,'') and (instr(1,"
           "LumtexSch.Words,'Merciful',1) or instr(1,LumtexSch.Words,'mercy',1)) order by "
           "SuraTable.rvOrder, Lumtex.verse"
        << "verses=2:0 2:1 2:2";
}

void TestSqlDialect::systemQueries()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    DataFixture fixture;
    Recordset rs;
    QString error;
    QVERIFY2(rs.open(fixture.db(), sql, &error), qPrintable(error));
    if (expected.startsWith(QLatin1String("verses="))) {
        QCOMPARE(versesOf(rs), expected.mid(7));
    } else if (expected.startsWith(QLatin1String("value="))) {
        QCOMPARE(rs.value(0).toString(), expected.mid(6));
    } else {
        const QStringList parts = expected.split(QLatin1Char(' '));
        QCOMPARE(QString::number(rs.recordCount()), parts.at(0).mid(6));
        if (parts.size() > 1) {
            const QString first = parts.mid(1).join(QLatin1Char(' ')).mid(6);
            QCOMPARE(rs.value(0).toString() + QLatin1Char(':') + rs.text(QStringLiteral("Title")),
                     first);
        }
    }
}

QTEST_GUILESS_MAIN(TestSqlDialect)
#include "tst_sqldialect.moc"
