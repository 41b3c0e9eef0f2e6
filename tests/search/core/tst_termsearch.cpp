#include "AlternateWords.h"
#include "CategorySql.h"
#include "ComprehensiveSearch.h"
#include "DataControl.h"
#include "Database.h"
#include "LanguageSchema.h"
#include "QueryCleanup.h"
#include "Recordset.h"
#include "SearchRequest.h"
#include "SearchResults.h"
#include "SearchText.h"
#include "SuraScope.h"
#include "TermConditions.h"
#include "TermSearch.h"
#include "Transaction.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace velnora;

Q_DECLARE_METATYPE(velnora::SearchWay)
Q_DECLARE_METATYPE(velnora::SearchText)

namespace {

QList<WordGroup> mercyGroups()
{
    return {
        {QStringLiteral("God"), {QStringLiteral("Allah"), {}, {}, {}, {}, {}, {}, {}, {}}},
        {QStringLiteral("mercy"), {{}, QStringLiteral("compassion"), {}, {}, {}, {}, {}, {}, {}}}};
}

// A scope as the dialog's boxes give it: "2-5" a range, "2,7" a list, "" all suras.
SuraScope scopeOf(const QString &text)
{
    if (text.contains(QLatin1Char('-'))) {
        const QStringList ends = text.split(QLatin1Char('-'));
        return *parseSuraScope(ScopeOption::RangeOfSuras, ends.at(0), ends.at(1), {});
    }
    if (!text.isEmpty())
        return *parseSuraScope(ScopeOption::SpecifiedSuras, {}, {}, text);
    return {};
}

// The request the search dialog settles for a typed query: the clean-up it makes, the
// whole-word clean-up in the two variants, and the word groups.
SearchRequest settled(SearchWay way, const QString &typed, bool chronological = false,
                      bool caseExact = false, const QString &scope = QString())
{
    SearchOptions options;
    options.wholeWords = way == SearchWay::WholeWord;
    options.ignoreSpecial = way == SearchWay::IgnoreSpecial;
    options.chronological = chronological;
    options.caseExact = caseExact;
    options.scope = scopeOf(scope);
    options.categories = SearchCategories::all();
    QString query = cleanSearchQuery(typed);
    if (options.wholeWords || options.ignoreSpecial)
        query = wholeWordCleanup(query);
    return planSearch(query, options, mercyGroups());
}

// The samples every searched table holds, sample k as verse k (suras 1 and 2), row ID k,
// glossary and index number k.
const QStringList samples{QStringLiteral("mercy and grace"), QStringLiteral("mercy, wrath."),
                          QStringLiteral("grace alone"),     QStringLiteral("wrath (and) mercy"),
                          QStringLiteral("merciful Lord"),   QStringLiteral("the well-known don't"),
                          QStringLiteral("compassion here"), QStringLiteral("Lord's mercy")};

int suraOf(int sample)
{
    return sample <= 4 ? 1 : 2;
}

// A language database holding the samples in the shipped tables and their normalised
// copies in the derived ones, as the first-use build leaves them. The pages of the odd
// samples are appendices, the others have no appendix number (introduction, front
// matter); every verse also stands in an index collection beside its topic. The sura
// table puts sura 2 before sura 1 in the order of revelation.
class TermFixture
{
public:
    TermFixture()
    {
        QVERIFY(db->create(dir.filePath(QStringLiteral("fixture.ttb")), QString()));
        QVERIFY(createLanguageSchema(*db));
        Transaction rows(*db);
        for (int k = 1; k <= samples.size(); ++k) {
            const QString text = samples.at(k - 1);
            const QString copy = makeSearchText(text);
            const QVariantList shipped{suraOf(k), k, text};
            const QVariantList derived{suraOf(k), k, copy};
            const auto insert = [&](const char *sql, const QVariantList &values) {
                QVERIFY2(db->exec(QLatin1String(sql), values), sql);
            };
            insert("INSERT INTO Q (Sura, Verse, Words) VALUES (?1,?2,?3)", shipped);
            insert("INSERT INTO Q1 (Sura, Verse, Words) VALUES (?1,?2,?3)", derived);
            insert("INSERT INTO LumtexSch (sura, verse, Words) VALUES (?1,?2,?3)", shipped);
            insert("INSERT INTO Lumtex1 (sura, verse, words) VALUES (?1,?2,?3)", derived);
            insert("INSERT INTO Lumtex (sura, verse, Words, YourNotes) VALUES "
                   "(?1,?2,'{\\rtf1 x}',?3)",
                   shipped);
            insert("INSERT INTO Headers (Sura, Verse, header) VALUES (?1,?2,?3)", shipped);
            insert("INSERT INTO Headers1 (Sura, Verse, header) VALUES (?1,?2,?3)", derived);
            insert("INSERT INTO Footers (Sura, Verse, footer) VALUES (?1,?2,?3)", shipped);
            insert("INSERT INTO Footers1 (Sura, Verse, footer) VALUES (?1,?2,?3)", derived);
            const QVariant appendix = k % 2 ? QVariant(k) : QVariant();
            insert("INSERT INTO Appendices (Appendix, Title, ID, Words) VALUES (?1,'Page',?2,?3)",
                   {appendix, k, text});
            insert("INSERT INTO Appendices1 (Appendix, Title, ID, Words) VALUES "
                   "(?1,'Page',?2,?3)",
                   {appendix, k, copy});
            insert("INSERT INTO SuraTable (ID, ChOrder, RvOrder, Title) VALUES (?1,?1,?2,?3)",
                   {k, 9 - k, text});
            insert("INSERT INTO SuraTable1 (ID, ChOrder, RvOrder, Title) VALUES (?1,?1,?2,?3)",
                   {k, 9 - k, copy});
            for (const char *title : {"Glossary", "Index"}) {
                insert("INSERT INTO GlosIndex (Title, Number, Content) VALUES (?1,?2,?3)",
                       {QLatin1String(title), k, text});
                insert("INSERT INTO GlosIndex1 (Title, Number, Content) VALUES (?1,?2,?3)",
                       {QLatin1String(title), k, copy});
            }
            for (const char *table : {"Articles", "Articles1"}) {
                const QVariant words = QLatin1String(table) == QLatin1String("Articles")
                                           ? QVariant(text)
                                           : QVariant(copy);
                QVERIFY(db->exec(QStringLiteral("INSERT INTO %1 (Ind, Articles, Sura, Verse, "
                                                "Words) VALUES (NULL,'Topic',?1,?2,?3), "
                                                "('Y','Collection',?1,?2,?3)")
                                     .arg(QLatin1String(table)),
                                 {suraOf(k), k, words}));
            }
            insert("INSERT INTO Articles1 (Articles, Sura, Verse, Words) VALUES "
                   "('GeneralNotes',0,0,?1)",
                   {copy});
        }
        QVERIFY(rows.commit());
        results.initialize(db);
    }

    // The samples a text found, in the order of its rows.
    QList<int> hits(SearchText text) const
    {
        QList<int> found;
        const Recordset &rows = *results.dataControl(text)->recordset();
        const int key = rows.fieldIndex(keyField(text));
        for (int row = 0; row < rows.recordCount(); ++row)
            found.append(rows.valueAt(row, key).toInt());
        return found;
    }

    QString error(SearchText text) const
    {
        return dataControlName(text) + QStringLiteral(": ") +
               results.dataControl(text)->lastError() + QStringLiteral("\n") +
               results.dataControl(text)->recordSource();
    }

    QTemporaryDir dir;
    std::shared_ptr<Database> db = std::make_shared<Database>();
    SearchResults results;

private:
    static QString keyField(SearchText text)
    {
        switch (text) {
        case SearchText::Pages:
        case SearchText::Titles:
            return QStringLiteral("ID");
        case SearchText::Glossary:
        case SearchText::Index:
            return QStringLiteral("Number");
        case SearchText::GeneralNotes:
            return QStringLiteral("Words");
        default:
            return QStringLiteral("Verse");
        }
    }
};

// The texts whose rows stand for the samples one to one and are tested on the table the
// way names. The notes are tested on other columns (see notesKeepTheirOwnText).
const SearchText commonTexts[] = {SearchText::Verses,    SearchText::Lumtex, SearchText::Subtitles,
                                  SearchText::Footnotes, SearchText::Pages,  SearchText::Titles,
                                  SearchText::Glossary,  SearchText::Index,  SearchText::Topics};

const SearchText suraTexts[] = {SearchText::Verses,     SearchText::Lumtex,
                                SearchText::VerseNotes, SearchText::Subtitles,
                                SearchText::Footnotes,  SearchText::Topics};

QList<int> sorted(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// Rows of the comprehensive search: "sura:text" entries.
QList<ComprehensiveRow> rowsOf(const QStringList &entries)
{
    QList<ComprehensiveRow> rows;
    for (const QString &entry : entries) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        ComprehensiveRow row;
        row.sura = entry.left(colon).toInt();
        row.plainText = entry.mid(colon + 1);
        rows.append(row);
    }
    return rows;
}

// Blocks as "first-last" row ranges (or the single row) joined by "|".
QString described(const QList<VerseBlock> &blocks)
{
    QStringList out;
    for (const VerseBlock &block : blocks) {
        out << (block.rows.size() == 1
                    ? QString::number(block.rows.first())
                    : QStringLiteral("%1-%2").arg(block.rows.first()).arg(block.rows.last()));
    }
    return out.join(QLatin1Char('|'));
}

} // namespace

class TermSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoryTexts_data();
    void categoryTexts();
    void findsWhatTheTermsAskFor_data();
    void findsWhatTheTermsAskFor();
    void ordersAndScopes_data();
    void ordersAndScopes();
    void notesKeepTheirOwnText();
    void sideBySideGivesTheRowsOfEachQueryAlone_data();
    void sideBySideGivesTheRowsOfEachQueryAlone();
    void parsesBlockSizes_data();
    void parsesBlockSizes();
    void findsVerseBlocks_data();
    void findsVerseBlocks();
};

void TermSearchTest::categoryTexts_data()
{
    QTest::addColumn<SearchWay>("way");
    QTest::addColumn<QString>("query");
    QTest::addColumn<SearchText>("text");
    QTest::addColumn<bool>("chronological");
    QTest::addColumn<bool>("caseExact");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QString>("sql");

    QTest::newRow("operator: absent and obligatory")
        << SearchWay::Operator << "+mercy \\wrath" << SearchText::Verses << false << false << ""
        << "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q where Lumtex.sura=Q.sura "
           "and Lumtex.verse=Q.verse and instr(1,Q.Words,'') and ( not "
           "instr(1,Q.Words,'wrath',1) and instr(1,Q.Words,'mercy',1)) order by Lumtex.sura, "
           "Lumtex.verse";
    QTest::newRow("operator: optional terms in parentheses")
        << SearchWay::Operator << "/a /b" << SearchText::Lumtex << true << false << ""
        << "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,LumtexSch,SuraTable where "
           "Lumtex.sura=SuraTable.chOrder and Lumtex.sura=LumtexSch.sura and "
           "Lumtex.verse=LumtexSch.verse and instr(1,LumtexSch.Words,'') and ( "
           "(instr(1,LumtexSch.Words,'b',1) or instr(1,LumtexSch.Words,'a',1))) order by "
           "SuraTable.rvOrder, Lumtex.verse";
    QTest::newRow("operator: optional terms beside obligatory ones decide nothing")
        << SearchWay::Operator << "+a +b /c" << SearchText::Verses << false << false << ""
        << "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q where Lumtex.sura=Q.sura "
           "and Lumtex.verse=Q.verse and instr(1,Q.Words,'') and ( instr(1,Q.Words,'b',1) and "
           "instr(1,Q.Words,'a',1)) order by Lumtex.sura, Lumtex.verse";
    QTest::newRow("operator: a term and its alternate words")
        << SearchWay::Operator << "+god@ \\wrath" << SearchText::Verses << false << false << ""
        << "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q where Lumtex.sura=Q.sura "
           "and Lumtex.verse=Q.verse and instr(1,Q.Words,'') and ( (instr(1,Q.Words,'Allah',1) "
           "or instr(1,Q.Words,'God',1) or instr(1,Q.Words,'god',1)) and not "
           "instr(1,Q.Words,'wrath',1)) order by Lumtex.sura, Lumtex.verse";
    QTest::newRow("operator: topics carry the case flag in their base")
        << SearchWay::Operator << "+a" << SearchText::Topics << false << true << ""
        << "Select * from Articles where IsNull(Ind)=True and instr(1,Words,'',0) and ( "
           "instr(1,Words,'a',0)) order by sura, verse";
    QTest::newRow("operator: subtitles close with a blank, bare scope")
        << SearchWay::Operator << "+a" << SearchText::Subtitles << false << false << "2-5"
        << "Select * from Headers where instr(1,header,'') and ( instr(1,header,'a',1))  and "
           "sura >= 2 and sura <= 5 order by sura, verse";
    QTest::newRow("operator: footnotes, chronological, bare list")
        << SearchWay::Operator << "+a" << SearchText::Footnotes << true << false << "2,7"
        << "Select * from Footers,SuraTable where Footers.sura=SuraTable.chOrder and "
           "instr(1,footer,'') and ( instr(1,footer,'a',1)) and (sura =2 or sura=7) order by "
           "SuraTable.rvOrder, verse";
    QTest::newRow("operator: general notes, bare list")
        << SearchWay::Operator << "+a" << SearchText::GeneralNotes << true << false << "2,7"
        << "Select * from Articles1 where (Sura=0 and Verse=0) and IsNull(Ind)=True and "
           "instr(1,Words,'')  and ( instr(1,Words,'a',1))and (sura =2 or sura=7) order by "
           "sura, verse";
    QTest::newRow("operator: verse notes, qualified list")
        << SearchWay::Operator << "+a" << SearchText::VerseNotes << true << false << "2,7"
        << "Select * from Lumtex,SuraTable where Lumtex.sura=SuraTable.chOrder and "
           "instr(1,YourNotes,'') and ( instr(1,YourNotes,'a',1))and (Lumtex.sura =2 or "
           "Lumtex.sura=7) order by SuraTable.rvOrder, verse";
    QTest::newRow("operator: apostrophes doubled in the literal")
        << SearchWay::Operator << "+don't" << SearchText::Titles << true << false << "2-5"
        << "Select * from SuraTable where instr(1,Title,'') and ( instr(1,Title,'don''t',1)) "
           "order by rvOrder";
    QTest::newRow("whole words: one term between blanks")
        << SearchWay::WholeWord << "god" << SearchText::Verses << false << false << ""
        << "Select Lumtex.Sura,Lumtex.Verse,Lumtex.Words from Lumtex, Q1 where "
           "instr(1,Lumtex.words,'') and Lumtex.sura=Q1.sura and Lumtex.verse=Q1.verse and ( "
           "instr(1,Q1.Words,' god ',1)) order by Lumtex.sura, Lumtex.verse";
    QTest::newRow("whole words: the verse note padded")
        << SearchWay::WholeWord << "mercy" << SearchText::VerseNotes << false << false << ""
        << "Select Lumtex.Sura,Lumtex.Verse,Lumtex.Words,Lumtex.YourNotes from Lumtex, Lumtex1 "
           "where instr(1,Lumtex.Yournotes,'') and Lumtex.sura=Lumtex1.sura and "
           "Lumtex.verse=Lumtex1.verse and ( instr(1,' ' & Lumtex.YourNotes & ' ',' mercy ',1)) "
           "order by Lumtex.sura, Lumtex.verse";
    QTest::newRow("whole words: pages pair on their key")
        << SearchWay::WholeWord << "god" << SearchText::Pages << true << false << "2-5"
        << "Select Appendices.Appendix,Appendices.Title,Appendices.ID,Appendices.Words from "
           "Appendices, Appendices1 where instr(1,Appendices1.Words,'') and "
           "Appendices.ID=Appendices1.ID and (Appendices.Appendix=Appendices1.Appendix or "
           "(IsNull(Appendices.Appendix)=True and IsNull(Appendices1.Appendix)=True)) and ( "
           "instr(1,Appendices1.Words,' god ',1)) order by Appendices.Appendix,Appendices.ID";
    QTest::newRow("whole words: the Lumtex list, chronological, range")
        << SearchWay::WholeWord << "+god" << SearchText::Lumtex << true << true << "2-5"
        << "Select Lumtex.Sura,Lumtex.Verse,Lumtex.Words  from Lumtex, Lumtex1,SuraTable where "
           "Lumtex.sura=SuraTable.chOrder and instr(1,Lumtex.words,'') and "
           "Lumtex.sura=Lumtex1.sura and Lumtex.verse=Lumtex1.verse and ( "
           "instr(1,Lumtex1.Words,' god ',0)) and Lumtex.sura >= 2 and Lumtex.sura <= 5 order "
           "by SuraTable.rvOrder, Lumtex.verse";
    QTest::newRow("whole words: footnotes, chronological")
        << SearchWay::WholeWord << "god" << SearchText::Footnotes << true << false << ""
        << "Select Footers.Sura,Footers.Verse,Footers.footer from Footers, Footers1,SuraTable "
           "where Footers.sura=SuraTable.chOrder and instr(1,Footers.footer,'') and "
           "Footers.sura=Footers1.sura and Footers.verse=Footers1.verse and ( "
           "instr(1,Footers1.footer,' god ',1)) order by SuraTable.rvOrder, Footers.verse";
    QTest::newRow("ignore-special: subtitles on their own table's sura")
        << SearchWay::IgnoreSpecial << "god" << SearchText::Subtitles << false << false << "2-5"
        << "Select Headers.Sura,Headers.Verse,Headers.header from Headers, Headers1 where "
           "instr(1,Headers.header,'') and Headers.sura=Headers1.sura and "
           "Headers.verse=Headers1.verse and ( instr(1,Headers1.header,'god',1))  and "
           "Headers.sura >= 2 and Headers.sura <= 5 order by Headers.sura, Headers.verse";
    QTest::newRow("ignore-special: topics pair with their own copy")
        << SearchWay::IgnoreSpecial << "+god \\wrath" << SearchText::Topics << true << false
        << "2,7"
        << "Select Articles.Ind,Articles.Articles,Articles.Sura,Articles.Verse,Articles.Words "
           "from Articles, Articles1,SuraTable where IsNull(Articles.Ind)=True and "
           "Articles.sura=SuraTable.chOrder and instr(1,Articles1.Words,'') and "
           "Articles.sura=Articles1.sura and Articles.verse=Articles1.verse and "
           "Articles.Articles=Articles1.Articles and IsNull(Articles1.Ind)=True and ( not "
           "instr(1,Articles1.Words,'wrath',1) and instr(1,Articles1.Words,'god',1)) and "
           "(Articles.sura =2 or Articles.sura=7) order by SuraTable.rvOrder, Articles.verse";
    QTest::newRow("ignore-special: titles in the actual order")
        << SearchWay::IgnoreSpecial << "cow" << SearchText::Titles << false << false << ""
        << "Select SuraTable.ID, SuraTable.ChOrder, SuraTable.RvOrder, SuraTable.Title from "
           "SuraTable, SuraTable1 where instr(1,SuraTable1.Title,'') and "
           "SuraTable.ID=SuraTable1.ID and ( instr(1,SuraTable1.Title,'cow',1)) order by "
           "SuraTable.chOrder";
    QTest::newRow("ignore-special: general notes close with a blank")
        << SearchWay::IgnoreSpecial << "god" << SearchText::GeneralNotes << false << false << ""
        << "Select * from Articles1 where (Sura=0 and Verse=0) and IsNull(Ind)=True and "
           "instr(1,Words,'')  and ( instr(1,Words,'god',1))  order by sura, verse";
}

void TermSearchTest::categoryTexts()
{
    QFETCH(SearchWay, way);
    QFETCH(QString, query);
    QFETCH(SearchText, text);
    QFETCH(bool, chronological);
    QFETCH(bool, caseExact);
    QFETCH(QString, scope);
    QFETCH(QString, sql);
    const SearchRequest request = settled(way, query, chronological, caseExact, scope);
    QCOMPARE(request.way, way);
    const CategorySqlBuilder build = categorySqlBuilder(way);
    QVERIFY(build);
    QCOMPARE(build(text, request), sql);
}

void TermSearchTest::findsWhatTheTermsAskFor_data()
{
    QTest::addColumn<SearchWay>("way");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("samples");
    const SearchWay op = SearchWay::Operator;
    const SearchWay whole = SearchWay::WholeWord;
    const SearchWay special = SearchWay::IgnoreSpecial;

    QTest::newRow("+a +b /c: both obligatory terms")
        << op << "+mercy +grace /wrath" << QList<int>{1};
    QTest::newRow("+a \\b /c: the absent term still excludes")
        << op << "+mercy \\wrath /grace" << QList<int>{1, 8};
    QTest::newRow("/a \\b: the optional term and not the absent one")
        << op << "/mercy \\wrath" << QList<int>{1, 8};
    QTest::newRow("/a +b: the obligatory term alone decides")
        << op << "/grace +mercy" << QList<int>{1, 2, 4, 8};
    QTest::newRow("+a") << op << "+mercy" << QList<int>{1, 2, 4, 8};
    QTest::newRow("\\a alone: every row without it")
        << op << "\\wrath" << QList<int>{1, 3, 5, 6, 7, 8};
    QTest::newRow("/a /b: either") << op << "/grace /wrath" << QList<int>{1, 2, 3, 4};
    QTest::newRow("alternate words count as the term")
        << op << "+mercy@ \\wrath" << QList<int>{1, 7, 8};
    QTest::newRow("text before the first operator is not searched")
        << op << "mercy +grace" << QList<int>{1, 3};
    QTest::newRow("parts of words") << op << "+merc \\lord" << QList<int>{1, 2, 4};
    QTest::newRow("apostrophe") << op << "+don't" << QList<int>{6};

    QTest::newRow("whole word anywhere, next to punctuation")
        << whole << "mercy" << QList<int>{1, 2, 4, 8};
    QTest::newRow("whole word at the end of a verse") << whole << "lord" << QList<int>{5};
    QTest::newRow("whole word inside parentheses") << whole << "and" << QList<int>{1, 4};
    QTest::newRow("whole word at the start, before a full stop")
        << whole << "wrath" << QList<int>{2, 4};
    QTest::newRow("no part of a word") << whole << "merc" << QList<int>{};
    QTest::newRow("whole words with operators") << whole << "+mercy \\wrath" << QList<int>{1, 8};
    QTest::newRow("whole phrase") << whole << "mercy and grace" << QList<int>{1};
    QTest::newRow("hyphen") << whole << "well-known" << QList<int>{6};
    QTest::newRow("apostrophe in the phrase") << whole << "Lord's mercy" << QList<int>{8};
    QTest::newRow("punctuation in the term") << whole << "+(and)" << QList<int>{1, 4};
    QTest::newRow("whole words: optional and absent")
        << whole << "/grace /compassion \\alone" << QList<int>{1, 7};

    QTest::newRow("ignore-special: parts of words")
        << special << "merc" << QList<int>{1, 2, 4, 5, 8};
    QTest::newRow("ignore-special: hyphen") << special << "well-known" << QList<int>{6};
    QTest::newRow("ignore-special: apostrophe") << special << "don't" << QList<int>{6};
    QTest::newRow("ignore-special: parentheses") << special << "(and) mercy" << QList<int>{4};
    QTest::newRow("ignore-special: comma") << special << "mercy, wrath" << QList<int>{2};
    QTest::newRow("ignore-special: operators") << special << "+lord \\mercy" << QList<int>{5};
}

void TermSearchTest::findsWhatTheTermsAskFor()
{
    QFETCH(SearchWay, way);
    QFETCH(QString, query);
    QFETCH(QList<int>, samples);
    TermFixture fixture;
    const SearchRequest request = settled(way, query);
    QVERIFY(request.hasTestedTerm());
    fixture.results.run(request);
    for (SearchText text : commonTexts) {
        QVERIFY2(!fixture.results.failed(text), qPrintable(fixture.error(text)));
        // Sorted but with repeats kept: a row found twice is a fault.
        QCOMPARE(sorted(fixture.hits(text)), samples);
    }
}

void TermSearchTest::ordersAndScopes_data()
{
    QTest::addColumn<SearchWay>("way");
    QTest::newRow("operator") << SearchWay::Operator;
    QTest::newRow("whole words") << SearchWay::WholeWord;
    QTest::newRow("ignore-special") << SearchWay::IgnoreSpecial;
}

void TermSearchTest::ordersAndScopes()
{
    QFETCH(SearchWay, way);
    TermFixture fixture;
    const QList<int> all{1, 2, 4, 8};

    fixture.results.run(settled(way, QStringLiteral("+mercy"), true));
    for (SearchText text : suraTexts) {
        QVERIFY2(!fixture.results.failed(text), qPrintable(fixture.error(text)));
        // Sura 2 was revealed first; the verses keep their order within a sura. (The
        // verse note "mercy, wrath." holds no whole word "mercy".)
        const bool typedNote = text == SearchText::VerseNotes && way == SearchWay::WholeWord;
        const QList<int> expected = typedNote ? QList<int>{8, 1, 4} : QList<int>{8, 1, 2, 4};
        QCOMPARE(fixture.hits(text), expected);
    }
    QCOMPARE(fixture.hits(SearchText::Titles), (QList<int>{8, 4, 2, 1}));

    fixture.results.run(settled(way, QStringLiteral("+mercy"), false));
    QCOMPARE(fixture.hits(SearchText::Titles), all);
    QCOMPARE(fixture.hits(SearchText::Topics), all);

    for (const QString &scope : {QStringLiteral("2-2"), QStringLiteral("2,114")}) {
        fixture.results.run(settled(way, QStringLiteral("+mercy"), false, false, scope));
        for (SearchText text : suraTexts) {
            QVERIFY2(!fixture.results.failed(text), qPrintable(fixture.error(text)));
            QCOMPARE(fixture.hits(text), QList<int>{8});
        }
        for (SearchText text :
             {SearchText::Pages, SearchText::Titles, SearchText::Glossary, SearchText::Index})
            QCOMPARE(sorted(fixture.hits(text)), all);
        // The general notes stand at sura 0.
        QVERIFY(!fixture.results.failed(SearchText::GeneralNotes));
        QCOMPARE(fixture.results.hitCount(SearchText::GeneralNotes), 0);
    }
}

void TermSearchTest::notesKeepTheirOwnText()
{
    TermFixture fixture;
    const auto notes = [&](SearchWay way, const QString &query) {
        fixture.results.run(settled(way, query));
        if (fixture.results.failed(SearchText::VerseNotes))
            qWarning() << fixture.error(SearchText::VerseNotes);
        return sorted(fixture.hits(SearchText::VerseNotes));
    };
    // A verse note is kept as typed. With a blank put at each end, a word at its start or
    // end is a whole word; a comma beside it is not a blank.
    QCOMPARE(notes(SearchWay::WholeWord, QStringLiteral("mercy")), (QList<int>{1, 4, 8}));
    QCOMPARE(notes(SearchWay::WholeWord, QStringLiteral("the")), (QList<int>{6}));
    QCOMPARE(notes(SearchWay::IgnoreSpecial, QStringLiteral("merc")), (QList<int>{1, 2, 4, 5, 8}));
    QCOMPARE(notes(SearchWay::Operator, QStringLiteral("+grace \\alone")), QList<int>{1});

    // The general notes are tested with the bare term in the whole-word search too.
    fixture.results.run(settled(SearchWay::WholeWord, QStringLiteral("merc")));
    QVERIFY(!fixture.results.failed(SearchText::GeneralNotes));
    QCOMPARE(fixture.results.hitCount(SearchText::GeneralNotes), 5);
}

void TermSearchTest::sideBySideGivesTheRowsOfEachQueryAlone_data()
{
    QTest::addColumn<SearchWay>("way");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("chronological");
    QTest::newRow("phrase") << SearchWay::Phrase << "mercy" << false;
    QTest::newRow("phrase, order of revelation") << SearchWay::Phrase << "mercy" << true;
    QTest::newRow("operator") << SearchWay::Operator << "+mercy /grace \\wrath" << false;
    QTest::newRow("operator, order of revelation")
        << SearchWay::Operator << "+mercy /grace \\wrath" << true;
    QTest::newRow("whole words") << SearchWay::WholeWord << "+mercy" << true;
    QTest::newRow("ignore-special") << SearchWay::IgnoreSpecial << "merc" << false;
}

void TermSearchTest::sideBySideGivesTheRowsOfEachQueryAlone()
{
    QFETCH(SearchWay, way);
    QFETCH(QString, query);
    QFETCH(bool, chronological);
    TermFixture fixture;
    const SearchRequest request = settled(way, query, chronological);
    QCOMPARE(request.way, way);
    fixture.results.run(request);
    int found = 0;
    for (SearchText text : searchTextOrder) {
        QVERIFY(fixture.results.queried(text));
        const DataControl *control = fixture.results.dataControl(text);
        QVERIFY2(!fixture.results.failed(text), qPrintable(fixture.error(text)));
        // The same record source refreshed on its own, on the search's connection.
        DataControl alone;
        alone.setDatabase(fixture.db);
        alone.setRecordSource(control->recordSource());
        QVERIFY(alone.refresh());
        const Recordset &rows = *control->recordset();
        const Recordset &expected = *alone.recordset();
        QCOMPARE(rows.fieldNames(), expected.fieldNames());
        QCOMPARE(rows.recordCount(), expected.recordCount());
        for (int row = 0; row < rows.recordCount(); ++row) {
            for (int field = 0; field < rows.fieldCount(); ++field)
                QCOMPARE(rows.valueAt(row, field), expected.valueAt(row, field));
        }
        // Rows over one table stay editable, and the hits stand on their first row.
        QCOMPARE(rows.isUpdatable(), expected.isUpdatable());
        QCOMPARE(rows.tableName(), expected.tableName());
        QCOMPARE(rows.absolutePosition(), expected.absolutePosition());
        found += rows.recordCount();
    }
    QVERIFY(found > 0);
}

void TermSearchTest::parsesBlockSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size"); // 0: refused
    QTest::newRow("empty counts as two") << "" << 2;
    QTest::newRow("blanks count as empty") << "  " << 2;
    QTest::newRow("one") << "1" << 1;
    QTest::newRow("blanks around") << " 3 " << 3;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-1" << 0;
    QTest::newRow("fraction") << "2.5" << 0;
    QTest::newRow("words") << "two" << 0;
    QTest::newRow("too big for a number") << "99999999999" << 0;
}

void TermSearchTest::parsesBlockSizes()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    const std::optional<int> parsed = parseBlockSize(text);
    QCOMPARE(parsed.value_or(0), size);
}

void TermSearchTest::findsVerseBlocks_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("caseExact");
    QTest::addColumn<QString>("blocks");
    QTest::newRow("words in neighbouring verses, or in one")
        << "+mercy +forgive" << 2 << false << "0-1|1-2|2-3|4-5";
    QTest::newRow("an absent word anywhere in the block")
        << "+mercy \\wrath" << 2 << false << "0-1|1-2|4-5|5-6";
    QTest::newRow("blocks are cut at the end of a sura")
        << "+wrath +forgive" << 3 << false << "1-3|2-3";
    QTest::newRow("the text before the first operator is not tested")
        << "god +mercy" << 1 << false << "0|2|5|6";
    QTest::newRow("optional words beside an obligatory one decide nothing")
        << "+mercy /forgive" << 1 << false << "0|2|5|6";
    QTest::newRow("optional words alone: one of them") << "/wrath /god's" << 1 << false << "3|6";
    QTest::newRow("letter case") << "+Mercy /x" << 1 << true << "";
    QTest::newRow("letter case ignored") << "+Mercy /x" << 1 << false << "0|2|5|6";
    QTest::newRow("more verses than rows") << "+mercy" << 8 << false << "";
    QTest::newRow("every verse a whole sura") << "+mercy" << 7 << false << "0-3";
}

void TermSearchTest::findsVerseBlocks()
{
    QFETCH(QString, query);
    QFETCH(int, size);
    QFETCH(bool, caseExact);
    QFETCH(QString, blocks);
    const QList<ComprehensiveRow> rows = rowsOf(
        {QStringLiteral("1:mercy is near"), QStringLiteral("1:forgive them"),
         QStringLiteral("1:mercy and forgive"), QStringLiteral("1:wrath comes"),
         QStringLiteral("2:forgive"), QStringLiteral("2:mercy"), QStringLiteral("2:god's mercy")});
    SearchOptions options;
    options.caseExact = caseExact;
    const SearchRequest request = planComprehensiveSearch(query, options);
    QCOMPARE(described(matchingVerseBlocks(rows, size, termConditions(request.terms),
                                           caseExact ? Qt::CaseSensitive : Qt::CaseInsensitive)),
             blocks);
}

QTEST_GUILESS_MAIN(TermSearchTest)
#include "tst_termsearch.moc"
