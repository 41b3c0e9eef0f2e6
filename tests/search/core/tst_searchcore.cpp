#include "AlternateWords.h"
#include "CategorySql.h"
#include "DataControl.h"
#include "Database.h"
#include "LanguageSchema.h"
#include "PhraseSearch.h"
#include "QueryCleanup.h"
#include "ResultsPaging.h"
#include "SearchForm.h"
#include "SearchRequest.h"
#include "SearchResults.h"
#include "SearchTerms.h"
#include "ShownTerms.h"
#include "SuraScope.h"
#include "Transaction.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace velnora;

Q_DECLARE_METATYPE(velnora::SearchForm)

Q_DECLARE_METATYPE(velnora::SearchWay)
Q_DECLARE_METATYPE(velnora::SearchText)
Q_DECLARE_METATYPE(velnora::ScopeOption)

namespace {

// A term list as "text:code" entries joined by "|".
QString described(const SearchTermList &list)
{
    QStringList out;
    for (const SearchTerm &term : list.entries)
        out << term.text + QLatin1Char(':') + QString::number(term.op);
    return out.join(QLatin1Char('|'));
}

// The obligatory entries with their group ("-" when alone).
QString groupsOf(const SearchTermList &list)
{
    QStringList out;
    for (const SearchTerm &term : list.entries) {
        if (term.op == SearchTerm::Required)
            out << term.text + QLatin1Char(':') +
                       (term.group < 0 ? QStringLiteral("-") : QString::number(term.group));
    }
    return out.join(QLatin1Char('|'));
}

QList<WordGroup> godGroups()
{
    return {
        {QStringLiteral("God"), {QStringLiteral("Allah"), {}, {}, {}, {}, {}, {}, {}, {}}},
        {QStringLiteral("Lord"),
         {QStringLiteral("Lord's"), QStringLiteral("and/or"), {}, {}, {}, {}, {}, {}, {}}},
        {QStringLiteral("mercy"), {{}, QStringLiteral("compassion"), {}, {}, {}, {}, {}, {}, {}}}};
}

SearchRequest phraseRequest(const QString &phrase, const SearchCategories &categories)
{
    SearchOptions options;
    options.categories = categories;
    return planSearch(phrase, options, {});
}

// Texts in which hostile queries are looked for: each is a row of every searched table.
const QStringList hostileTexts{
    QStringLiteral("it's the mercy"),       QStringLiteral("50% of them"),
    QStringLiteral("a_b and ab"),           QStringLiteral("dashes -- here"),
    QStringLiteral("x'; drop table Q; --"), QStringLiteral("plain words only"),
    QStringLiteral("MERCY abounds"),        QStringLiteral("stars * and 50 %")};

} // namespace

class SearchCoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitsQueries_data();
    void splitsQueries();
    void keepsFiftyOneTerms();
    void cleansQueries_data();
    void cleansQueries();
    void termsAsTheTextShowsThem_data();
    void termsAsTheTextShowsThem();
    void addsAlternateWords_data();
    void addsAlternateWords();
    void groupsAlternatesOfObligatoryTerms_data();
    void groupsAlternatesOfObligatoryTerms();
    void choosesWayAndTestedTerms_data();
    void choosesWayAndTestedTerms();
    void buildsScope_data();
    void buildsScope();
    void dialogClauseTexts();
    void phraseSqlFrame_data();
    void phraseSqlFrame();
    void phraseSqlEveryText_data();
    void phraseSqlEveryText();
    void resultsPaging_data();
    void resultsPaging();
    void resultsCaptions();
    void hostileQueriesFindTheirLiteralText_data();
    void hostileQueriesFindTheirLiteralText();
    void scopeAndCategoriesLimitTheHits();
    void settlesTheDialogsForm_data();
    void settlesTheDialogsForm();
    void formCategoriesAndScope();
    void readsWordGroupsOnlyWhenAsked_data();
    void readsWordGroupsOnlyWhenAsked();
    void aFailingTextFailsAlone_data();
    void aFailingTextFailsAlone();
};

void SearchCoreTest::splitsQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("appendBlank");
    QTest::addColumn<QString>("terms");
    QTest::addColumn<QString>("lengthened");
    const QString same;
    QTest::newRow("obligatory and optional") << "+a +b /c" << true << "a:1|b:1|c:3|a:3|b:3"
                                             << "+a +b /c  /a  /b ";
    QTest::newRow("no repetition after a slash term") << "/b +a" << true << "b:3|a:1" << same;
    QTest::newRow("text before the first operator") << "a +b" << true << "a:0|b:1" << same;
    QTest::newRow("absent") << "+a\\b" << true << "a:1|b:2" << same;
    QTest::newRow("doubled operator at the start") << "++a" << true << ":1|a:1" << same;
    QTest::newRow("doubled operator inside") << "+a //b" << true << "a:1|:3|b:3|a:3"
                                             << "+a //b  /a ";
    QTest::newRow("operator at the end") << "a +" << true << "a:0|:1" << same;
    QTest::newRow("operator alone") << "+" << true << ":1" << same;
    QTest::newRow("repeated copies close the last term")
        << "+a +b /c +d" << true << "a:1|b:1|c:3|d:1|a:3|b:3|d:3"
        << "+a +b /c +d  /a  /b  /d  ";
    QTest::newRow("plain phrase") << "mercy of God" << true << "mercy of God:0" << same;
    QTest::newRow("empty") << "" << true << "" << same;
    QTest::newRow("results window: last character is text") << "a+" << false << "a+:0" << same;
    QTest::newRow("results window: one character") << "a" << false << "" << same;
    QTest::newRow("results window keeps @") << "+god@ /x" << false << "god@:1|x:3|god@:3"
                                            << "+god@ /x /god@ ";
}

void SearchCoreTest::splitsQueries()
{
    QFETCH(QString, query);
    QFETCH(bool, appendBlank);
    QFETCH(QString, terms);
    QFETCH(QString, lengthened);
    QString text = appendBlank ? query + QLatin1Char(' ') : query;
    const QString before = text;
    QCOMPARE(described(splitSearchTerms(text, searchTermSlots, false)), terms);
    QCOMPARE(text, lengthened.isNull() ? before : lengthened);
}

void SearchCoreTest::keepsFiftyOneTerms()
{
    QStringList typed;
    for (int n = 1; n <= 60; ++n)
        typed << QStringLiteral("+t%1").arg(n);
    QString text = typed.join(QLatin1Char(' ')) + QLatin1Char(' ');
    SearchTermList list = splitSearchTerms(text, searchTermSlots, false);
    QCOMPARE(list.entries.size(), searchTermSlots);
    QCOMPARE(list.lastIndex, 59);
    QCOMPARE(list.entries.last().text, QStringLiteral("t51"));

    // With a slash, the repeated copies stop at the last slot: the text stays bounded.
    text = QStringLiteral("/x ") + typed.join(QLatin1Char(' ')) + QLatin1Char(' ');
    list = splitSearchTerms(text, searchTermSlots, false);
    QCOMPARE(list.entries.size(), searchTermSlots);
    QVERIFY(text.size() < 1000);
    QCOMPARE(list.entries.at(50).text, QStringLiteral("t50"));
}

void SearchCoreTest::cleansQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("wholeWords");
    QTest::newRow("folds with exact case") << QString::fromUtf8("ãÃîû") << "aAiu"
                                           << "aAiu";
    QTest::newRow("folds ignoring case") << QString::fromUtf8("Ärger Åse ä") << "arger ase a"
                                         << "arger ase a";
    QTest::newRow("apostrophes stay single") << "god's"
                                             << "god's"
                                             << "gods";
    QTest::newRow("punctuation of the variants") << "a:b;c-d[e]f"
                                                 << "a:b;c-d[e]f"
                                                 << "a b c d e f";
    QTest::newRow("other punctuation stays") << "god? (yes), \"no\"!"
                                             << "god? (yes), \"no\"!"
                                             << "god? (yes), \"no\"!";
    QTest::newRow("sixteen blanks become one") << "a" + QString(16, u' ') + "b"
                                               << "a" + QString(16, u' ') + "b"
                                               << "a b";
    QTest::newRow("seventeen blanks become two") << "a" + QString(17, u' ') + "b"
                                                 << "a" + QString(17, u' ') + "b"
                                                 << "a  b";
    QTest::newRow("control characters")
        << QStringLiteral("me") + QChar(0) + QStringLiteral("rcy\tof\r\nGod") + QChar(7)
        << "mercy of  God"
        << "mercy of God";
}

void SearchCoreTest::cleansQueries()
{
    QFETCH(QString, query);
    QFETCH(QString, kept);
    QFETCH(QString, wholeWords);
    QCOMPARE(cleanSearchQuery(query), kept);
    QCOMPARE(wholeWordCleanup(cleanSearchQuery(query)), wholeWords);
}

void SearchCoreTest::addsAlternateWords_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<bool>("groupsReadable");
    QTest::addColumn<bool>("secondGroup");
    QTest::addColumn<QString>("expanded");
    const bool one = false;
    QTest::newRow("marked word") << "god@" << false << false << true << one << "+god +God +Allah ";
    QTest::newRow("automatic mode") << "god" << true << false << true << one << "+god +God +Allah ";
    QTest::newRow("absent term adds the similar words only")
        << "\\god@" << false << false << true << one << "\\god \\Allah ";
    QTest::newRow("optional term")
        << "/mercy@" << false << false << true << one << "/mercy /compassion ";
    QTest::newRow("text before the operators adds nothing")
        << "god@ +mercy" << false << false << true << one << "god +mercy ";
    QTest::newRow("blank after the operator, automatic")
        << "+ god" << true << false << true << one << "+ god +God +Allah ";
    QTest::newRow("marks inside one term")
        << "god@ lord@" << false << false << true << one << "+god lord ";
    QTest::newRow("every matching group adds its words")
        << "god@" << false << false << true << true << "+god +God +Allah +Deity +god ";
    QTest::newRow("group words as one term, apostrophes kept")
        << "lord@" << false << false << true << one << "+lord +Lord +Lord's +and or ";
    QTest::newRow("group words get the whole-word clean-up")
        << "lord@" << false << true << true << one << "+lord +Lord +Lords +and or ";
    QTest::newRow("no group") << "zeal@" << false << false << true << one << "+zeal ";
    QTest::newRow("groups not readable") << "god@" << false << false << false << one << "+god ";
}

void SearchCoreTest::addsAlternateWords()
{
    QFETCH(QString, query);
    QFETCH(bool, automatic);
    QFETCH(bool, wholeWords);
    QFETCH(bool, groupsReadable);
    QFETCH(bool, secondGroup);
    QFETCH(QString, expanded);
    QList<WordGroup> groups = groupsReadable ? godGroups() : QList<WordGroup>{};
    if (secondGroup)
        groups.append({QStringLiteral("Deity"), {QStringLiteral("god")}});
    QCOMPARE(expandAlternateWords(query, groups, automatic, wholeWords).query, expanded);
}

void SearchCoreTest::groupsAlternatesOfObligatoryTerms_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("groups");
    QTest::newRow("term and its alternates") << "+god@ +mercy"
                                             << "god:0|mercy:-|God:0|Allah:0";
    QTest::newRow("two terms with alternates")
        << "+god@ +mercy@"
        << "god:1|mercy:0|mercy:0|compassion:0|God:1|Allah:1";
    QTest::newRow("a typed word of the group stays apart") << "+god@ +allah"
                                                           << "god:0|allah:-|God:0|Allah:0";
    QTest::newRow("with an optional term") << "+god@ /x"
                                           << "god:0|God:0|Allah:0";
}

void SearchCoreTest::groupsAlternatesOfObligatoryTerms()
{
    QFETCH(QString, query);
    QFETCH(QString, groups);
    const SearchRequest request = planSearch(query, SearchOptions{}, godGroups());
    QCOMPARE(request.way, SearchWay::Operator);
    QCOMPARE(groupsOf(request.terms), groups);
}

void SearchCoreTest::choosesWayAndTestedTerms_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<bool>("ignoreSpecial");
    QTest::addColumn<SearchWay>("way");
    QTest::addColumn<bool>("tested");
    QTest::addColumn<QString>("terms");
    QTest::newRow("phrase") << "mercy of God" << false << false << SearchWay::Phrase << true << "";
    QTest::newRow("blanks only") << "   " << false << false << SearchWay::Phrase << false << "";
    QTest::newRow("empty") << "" << false << false << SearchWay::Phrase << false << "";
    QTest::newRow("operator") << "+mercy \\wrath" << false << false << SearchWay::Operator << true
                              << "mercy:1|wrath:2";
    QTest::newRow("absent alone") << "\\wrath" << false << false << SearchWay::Operator << true
                                  << "wrath:2";
    QTest::newRow("operator button after the word")
        << "mercy+" << false << false << SearchWay::Operator << false << "mercy:0|:1";
    QTest::newRow("only operators")
        << "+ \\" << false << false << SearchWay::Operator << false << ":1|:2";
    QTest::newRow("whole words: the query is one term")
        << "mercy of God" << true << false << SearchWay::WholeWord << true << "mercy of God:1|:0";
    QTest::newRow("whole words before ignore-special")
        << "+a" << true << true << SearchWay::WholeWord << true << "a:1";
    QTest::newRow("ignore-special: the terms take the tables' character rules")
        << "+god? +(mercy),  grace \\don't" << false << true << SearchWay::IgnoreSpecial << true
        << "god:1|mercy grace:1|dont:2";
    QTest::newRow("ignore-special: punctuation alone tests nothing")
        << "+?! +\"\"" << false << true << SearchWay::IgnoreSpecial << false << ":1|:1";
    QTest::newRow("whole words, nothing typed")
        << "" << true << false << SearchWay::WholeWord << false << "";
}

void SearchCoreTest::choosesWayAndTestedTerms()
{
    QFETCH(QString, query);
    QFETCH(bool, wholeWords);
    QFETCH(bool, ignoreSpecial);
    QFETCH(SearchWay, way);
    QFETCH(bool, tested);
    QFETCH(QString, terms);
    SearchOptions options;
    options.wholeWords = wholeWords;
    options.ignoreSpecial = ignoreSpecial;
    const SearchRequest request = planSearch(query, options, {});
    QCOMPARE(request.way, way);
    QCOMPARE(request.hasTestedTerm(), tested);
    QCOMPARE(described(request.terms), terms);
    QCOMPARE(request.query, query + QLatin1Char(' '));
}

void SearchCoreTest::buildsScope_data()
{
    QTest::addColumn<ScopeOption>("option");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("text3");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("qualified");
    QTest::addColumn<QString>("bare");
    const auto all = ScopeOption::AllSuras;
    const auto range = ScopeOption::RangeOfSuras;
    const auto list = ScopeOption::SpecifiedSuras;
    QTest::newRow("all suras ignore the boxes") << all << "5"
                                                << "x"
                                                << "abc" << true << ""
                                                << "";
    QTest::newRow("range") << range << "5"
                           << "9"
                           << "" << true << " and Lumtex.sura >= 5 and Lumtex.sura <= 9"
                           << " and sura >= 5 and sura <= 9";
    QTest::newRow("range with blanks") << range << " 5 "
                                       << "9 "
                                       << "" << true << " and Lumtex.sura >= 5 and Lumtex.sura <= 9"
                                       << " and sura >= 5 and sura <= 9";
    QTest::newRow("range open at the end")
        << range << "110"
        << ""
        << "" << true << " and Lumtex.sura >= 110 and Lumtex.sura <= 114"
        << " and sura >= 110 and sura <= 114";
    QTest::newRow("range open at the start")
        << range << ""
        << "3"
        << "" << true << " and Lumtex.sura >= 1 and Lumtex.sura <= 3"
        << " and sura >= 1 and sura <= 3";
    QTest::newRow("range without numbers") << range << ""
                                           << ""
                                           << "" << true << ""
                                           << "";
    QTest::newRow("range below 1") << range << "0"
                                   << "9"
                                   << "" << false << ""
                                   << "";
    QTest::newRow("range above 114") << range << "5"
                                     << "115"
                                     << "" << false << ""
                                     << "";
    QTest::newRow("range with letters") << range << "5a"
                                        << "9"
                                        << "" << false << ""
                                        << "";
    QTest::newRow("range reversed") << range << "9"
                                    << "5"
                                    << "" << false << ""
                                    << "";
    QTest::newRow("range overflowing") << range << "99999999999"
                                       << "9"
                                       << "" << false << ""
                                       << "";
    QTest::newRow("list") << list << ""
                          << ""
                          << "2,7" << true << "and (Lumtex.sura =2 or Lumtex.sura=7)"
                          << "and (sura =2 or sura=7)";
    QTest::newRow("list of one") << list << ""
                                 << ""
                                 << "114" << true << "and (Lumtex.sura =114)"
                                 << "and (sura =114)";
    QTest::newRow("list with blanks and empty items")
        << list << ""
        << ""
        << " 2 , ,7," << true << "and (Lumtex.sura =2 or Lumtex.sura=7)"
        << "and (sura =2 or sura=7)";
    QTest::newRow("empty list") << list << ""
                                << ""
                                << " , " << true << ""
                                << "";
    QTest::newRow("list with letters") << list << ""
                                       << ""
                                       << "abc" << false << ""
                                       << "";
    QTest::newRow("list with SQL") << list << ""
                                   << ""
                                   << "2) or (1=1" << false << ""
                                   << "";
    QTest::newRow("list with a negative number") << list << ""
                                                 << ""
                                                 << "2,-7" << false << ""
                                                 << "";
}

void SearchCoreTest::buildsScope()
{
    QFETCH(ScopeOption, option);
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(QString, text3);
    QFETCH(bool, accepted);
    QFETCH(QString, qualified);
    QFETCH(QString, bare);
    QString message;
    const std::optional<SuraScope> scope = parseSuraScope(option, text1, text2, text3, &message);
    QCOMPARE(scope.has_value(), accepted);
    if (!accepted) {
        QVERIFY(message.contains(QLatin1String("1 to 114")));
        return;
    }
    QCOMPARE(qualifiedScope(*scope), qualified);
    QCOMPARE(bareScope(*scope), bare);
}

void SearchCoreTest::dialogClauseTexts()
{
    QCOMPARE(rangeClauseText(QStringLiteral("5"), QStringLiteral("9")),
             QStringLiteral(" and Lumtex.sura >= 5 and Lumtex.sura <= 9"));
    QCOMPARE(listClauseText(QStringLiteral("2,7")),
             QStringLiteral("and (Lumtex.sura =2 or Lumtex.sura=7)"));
    // Only digits and commas reach the clause the dialog shows.
    QCOMPARE(listClauseText(QStringLiteral("2) or (1=1")),
             QStringLiteral("and (Lumtex.sura =211)"));
}

void SearchCoreTest::phraseSqlFrame_data()
{
    QTest::addColumn<SearchText>("text");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<bool>("chronological");
    QTest::addColumn<bool>("caseExact");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("sql");
    QTest::newRow("verses, actual order")
        << SearchText::Verses << "Moses" << false << false << ""
        << "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q where Lumtex.sura=Q.sura "
           "and Lumtex.verse=Q.verse and instr(1,Q.Words,'Moses',1) order by "
           "Lumtex.sura,Lumtex.verse";
    QTest::newRow("subtitles with a range")
        << SearchText::Subtitles << "Moses" << false << false << "2-5"
        << "Select * from Headers where instr(1,header,'Moses',1) and sura >= 2 and sura <= 5 "
           "order by sura,verse";
    QTest::newRow("apostrophe doubled, letter case exact, chronological")
        << SearchText::Lumtex << "don't" << true << true << "2-5"
        << "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,LumtexSch,SuraTable where "
           "Lumtex.sura=SuraTable.chOrder and Lumtex.sura=LumtexSch.sura and "
           "Lumtex.verse=LumtexSch.verse and instr(1,LumtexSch.Words,'don''t',0) and "
           "Lumtex.sura >= 2 and Lumtex.sura <= 5 order by SuraTable.rvOrder,Lumtex.verse";
    QTest::newRow("titles ignore the scope")
        << SearchText::Titles << "Cow" << true << false << "2-5"
        << "Select * from SuraTable where instr(1,Title,'Cow',1) order by rvOrder";
}

void SearchCoreTest::phraseSqlFrame()
{
    QFETCH(SearchText, text);
    QFETCH(QString, phrase);
    QFETCH(bool, chronological);
    QFETCH(bool, caseExact);
    QFETCH(QString, range);
    QFETCH(QString, sql);
    SearchOptions options;
    options.chronological = chronological;
    options.caseExact = caseExact;
    if (!range.isEmpty()) {
        const QStringList ends = range.split(QLatin1Char('-'));
        options.scope = *parseSuraScope(ScopeOption::RangeOfSuras, ends.at(0), ends.at(1), {});
    }
    const SearchRequest request = planSearch(phrase, options, {});
    QCOMPARE(phraseSearchSql(text, request), sql);
    QVERIFY(categorySqlBuilder(request.way) == &phraseSearchSql);
}

// Every text in both orders, with a list of suras: the texts as they stand, the verse
// texts with the qualified scope, the others with the bare scope or none.
void SearchCoreTest::phraseSqlEveryText_data()
{
    QTest::addColumn<SearchText>("text");
    QTest::addColumn<bool>("chronological");
    QTest::addColumn<QString>("sql");
    const QString test = QStringLiteral("'Moses',1)");
    const QString qualified = QStringLiteral("and (Lumtex.sura =2 or Lumtex.sura=7)");
    const QString bare = QStringLiteral("and (sura =2 or sura=7)");
    const struct
    {
        const char *name;
        SearchText text;
        const char *chronological;
        const char *actual;
    } rows[] = {
        {"verses", SearchText::Verses,
         "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q,SuraTable where "
         "Lumtex.sura=Q.sura and Lumtex.verse=Q.verse and Lumtex.sura=SuraTable.ChOrder and "
         "instr(1,Q.Words,%T%Q order by SuraTable.rvorder,Lumtex.verse",
         "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q where Lumtex.sura=Q.sura "
         "and Lumtex.verse=Q.verse and instr(1,Q.Words,%T%Q order by Lumtex.sura,Lumtex.verse"},
        {"verses with subtitles and footnotes", SearchText::Lumtex,
         "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,LumtexSch,SuraTable where "
         "Lumtex.sura=SuraTable.chOrder and Lumtex.sura=LumtexSch.sura and "
         "Lumtex.verse=LumtexSch.verse and instr(1,LumtexSch.Words,%T%Q order by "
         "SuraTable.rvOrder,Lumtex.verse",
         "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,LumtexSch where "
         "Lumtex.sura=LumtexSch.sura and Lumtex.verse=LumtexSch.verse and "
         "instr(1,LumtexSch.Words,%T%Q order by Lumtex.sura,Lumtex.verse"},
        {"verse notes", SearchText::VerseNotes,
         "Select * from Lumtex,SuraTable where Lumtex.sura=SuraTable.chOrder and "
         "instr(1,YourNotes,%T%Q order by SuraTable.rvOrder,verse",
         "Select * from Lumtex where instr(1,YourNotes,%T%Q order by sura,verse"},
        {"general notes", SearchText::GeneralNotes,
         "Select * from Articles1 where (Sura=0 and Verse=0) and IsNull(Ind)=True and "
         "instr(1,Words,%T%B",
         "Select * from Articles1 where (Sura=0 and Verse=0) and IsNull(Ind)=True and "
         "instr(1,Words,%T%B"},
        {"subtitles", SearchText::Subtitles,
         "Select * from Headers,SuraTable where Headers.sura=SuraTable.chOrder and "
         "instr(1,header,%T%B order by SuraTable.rvOrder,verse",
         "Select * from Headers where instr(1,header,%T%B order by sura,verse"},
        {"footnotes", SearchText::Footnotes,
         "Select * from Footers,SuraTable where Footers.sura=SuraTable.chOrder and "
         "instr(1,footer,%T%B order by SuraTable.rvOrder,verse",
         "Select * from Footers where instr(1,footer,%T%B order by sura,verse"},
        {"pages", SearchText::Pages,
         "Select * from Appendices where instr(1,Words,%T order by Appendix,ID",
         "Select * from Appendices where instr(1,Words,%T order by Appendix,ID"},
        {"titles", SearchText::Titles,
         "Select * from SuraTable where instr(1,Title,%T order by rvOrder",
         "Select * from SuraTable where instr(1,Title,%T order by ChOrder"},
        {"glossary", SearchText::Glossary,
         "Select * from GlosIndex where Title='Glossary' and instr(1,Content,%T order by "
         "Title,Number",
         "Select * from GlosIndex where Title='Glossary' and instr(1,Content,%T order by "
         "Title,Number"},
        {"index", SearchText::Index,
         "Select * from GlosIndex where Title='Index' and instr(1,Content,%T order by "
         "Title,Number",
         "Select * from GlosIndex where Title='Index' and instr(1,Content,%T order by "
         "Title,Number"},
        {"topics", SearchText::Topics,
         "Select * from Articles,SuraTable where Articles.sura=SuraTable.chOrder and "
         "IsNull(Articles.Ind)=True and instr(1,Words,%T%B order by SuraTable.rvOrder,verse",
         "Select * from Articles where IsNull(Ind)=True and instr(1,Words,%T%B order by "
         "sura,verse"},
    };
    const auto expand = [&](const char *pattern) {
        return QString::fromLatin1(pattern)
            .replace(QStringLiteral("%T"), test)
            .replace(QStringLiteral("%Q"), qualified)
            .replace(QStringLiteral("%B"), bare);
    };
    for (const auto &row : rows) {
        QTest::addRow("%s, chronological", row.name)
            << row.text << true << expand(row.chronological);
        QTest::addRow("%s, actual order", row.name) << row.text << false << expand(row.actual);
    }
}

void SearchCoreTest::phraseSqlEveryText()
{
    QFETCH(SearchText, text);
    QFETCH(bool, chronological);
    QFETCH(QString, sql);
    SearchOptions options;
    options.chronological = chronological;
    options.scope = *parseSuraScope(ScopeOption::SpecifiedSuras, {}, {}, QStringLiteral("2, 7"));
    options.categories = SearchCategories::all();
    QCOMPARE(phraseSearchSql(text, planSearch(QStringLiteral("Moses"), options, {})), sql);
}

void SearchCoreTest::resultsPaging_data()
{
    QTest::addColumn<int>("hits");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<int>("buttons");
    QTest::newRow("none") << 0 << false << 0;
    QTest::newRow("one") << 1 << true << 0;
    QTest::newRow("499") << 499 << true << 0;
    QTest::newRow("500: one block, no button") << 500 << false << 0;
    QTest::newRow("501") << 501 << false << 2;
    QTest::newRow("1000") << 1000 << false << 2;
    QTest::newRow("1001") << 1001 << false << 3;
    QTest::newRow("6000") << 6000 << false << 12;
    QTest::newRow("6001") << 6001 << false << 13;
    QTest::newRow("9000") << 9000 << false << 13;
}

void SearchCoreTest::resultsPaging()
{
    QFETCH(int, hits);
    QFETCH(bool, direct);
    QFETCH(int, buttons);
    QCOMPARE(listsDirectly(hits), direct);
    QCOMPARE(visiblePageButtons(hits), buttons);
}

void SearchCoreTest::resultsCaptions()
{
    // The blocks of the page buttons and their captions.
    QCOMPARE(resultsBlockCaption(0), QStringLiteral("1 to 500"));
    QCOMPARE(resultsBlockCaption(1), QStringLiteral("501-1000"));
    QCOMPARE(resultsBlockCaption(11), QStringLiteral("5501-6000"));
    QCOMPARE(resultsBlockCaption(12), QStringLiteral("6001-End"));
    QCOMPARE(resultsBlock(2).first, 1001);
    QCOMPARE(resultsBlock(2).last, 1500);
    QCOMPARE(resultsBlock(12).last, 0);

    QCOMPARE(matchedVersesHeader(730),
             QString(45, QLatin1Char('*')) +
                 QStringLiteral("\r\nTotal No. of Matched Verses: 730\r\n") +
                 QString(45, QLatin1Char('*')) + QStringLiteral("\r\n"));
    QCOMPARE(resultsGridCaption(SearchText::Pages, 3),
             QStringLiteral("Proclamation, Introduction, Appendices etc.:: 3 Records"));
    QCOMPARE(resultsGridCaption(SearchText::VerseNotes, 0),
             QStringLiteral("My Notes (basic search): 0 (Verses)"));
    QCOMPARE(resultsGridCaption(SearchText::GeneralNotes, 12),
             QStringLiteral("My Notes: 12 (Other)"));
    QCOMPARE(resultsGridCaption(SearchText::Verses, 1), QStringLiteral("Quran: 1 Records"));
    QCOMPARE(resultsFailedCaption(SearchText::Topics),
             QStringLiteral("Created Topics: the search failed"));
}

// Every searched table holds the same sample texts, verses in suras 1 and 2; a hostile
// query finds exactly the rows that hold it as text.
class HostileFixture
{
public:
    HostileFixture()
    {
        QVERIFY2(db->create(dir.filePath(QStringLiteral("fixture.ttb")), QString()),
                 "fixture database");
        QVERIFY(createLanguageSchema(*db));
        Transaction rows(*db);
        for (int n = 0; n < hostileTexts.size(); ++n) {
            const int sura = n < 4 ? 1 : 2;
            const int verse = n + 1;
            const QString text = hostileTexts.at(n);
            const QVariantList row{sura, verse, text};
            QVERIFY(db->exec(QStringLiteral("INSERT INTO Q (Sura, Verse, Words) VALUES (?1,?2,?3)"),
                             row));
            QVERIFY(db->exec(
                QStringLiteral("INSERT INTO LumtexSch (sura, verse, Words) VALUES (?1,?2,?3)"),
                row));
            QVERIFY(db->exec(QStringLiteral("INSERT INTO Lumtex (sura, verse, Words, YourNotes) "
                                            "VALUES (?1,?2,'{\\rtf1 x}',?3)"),
                             row));
            QVERIFY(db->exec(
                QStringLiteral("INSERT INTO Headers (Sura, Verse, header) VALUES (?1,?2,?3)"),
                row));
            QVERIFY(db->exec(
                QStringLiteral("INSERT INTO Footers (Sura, Verse, footer) VALUES (?1,?2,?3)"),
                row));
            QVERIFY(db->exec(QStringLiteral("INSERT INTO SuraTable (ID, ChOrder, RvOrder, Title) "
                                            "VALUES (?2,?2,?2,?3)"),
                             row));
            QVERIFY(db->exec(
                QStringLiteral("INSERT INTO GlosIndex (Title, Number, Content) "
                               "VALUES (?1,?2,?3)"),
                {n % 2 ? QStringLiteral("Index") : QStringLiteral("Glossary"), verse, text}));
            QVERIFY(db->exec(QStringLiteral("INSERT INTO Appendices (Appendix, Title, ID, Words) "
                                            "VALUES (?2,'Page',?2,?3)"),
                             row));
            QVERIFY(db->exec(QStringLiteral("INSERT INTO Articles (Articles, Sura, Verse, Words) "
                                            "VALUES ('Topic',?1,?2,?3)"),
                             row));
            QVERIFY(db->exec(QStringLiteral("INSERT INTO Articles1 (Articles, Sura, Verse, "
                                            "Words) VALUES ('GeneralNotes',0,0,?3)"),
                             row));
        }
        QVERIFY(rows.commit());
    }

    // The rows of a table whose column holds the text, letter case ignored: the engine's
    // own test with the text bound, not written into the SQL.
    int literalHits(const QString &table, const QString &column, const QString &text,
                    const QString &filter = QString())
    {
        return db
            ->scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE instr(1,%2,?1,1) > 0%3")
                         .arg(table, column, filter),
                     {text})
            .toInt();
    }

    QTemporaryDir dir;
    std::shared_ptr<Database> db = std::make_shared<Database>();
};

void SearchCoreTest::hostileQueriesFindTheirLiteralText_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("apostrophe") << "it's";
    QTest::newRow("lone apostrophe") << "'";
    QTest::newRow("percent") << "50%";
    QTest::newRow("lone percent") << "%";
    QTest::newRow("underscore") << "a_b";
    QTest::newRow("lone underscore") << "_";
    QTest::newRow("comment") << "--";
    QTest::newRow("statement") << "x'; drop table Q; --";
    QTest::newRow("star") << "*";
    QTest::newRow("letter case ignored") << "mercy";
}

void SearchCoreTest::hostileQueriesFindTheirLiteralText()
{
    QFETCH(QString, query);
    HostileFixture fixture;
    SearchResults results;
    results.initialize(fixture.db);
    SearchCategories all = SearchCategories::all();
    results.run(phraseRequest(cleanSearchQuery(query), all));

    struct Expected
    {
        SearchText text;
        int hits;
    };
    const Expected expected[] = {
        {SearchText::Verses,
         fixture.literalHits(QStringLiteral("Q"), QStringLiteral("Words"), query)},
        {SearchText::Lumtex,
         fixture.literalHits(QStringLiteral("LumtexSch"), QStringLiteral("Words"), query)},
        {SearchText::VerseNotes,
         fixture.literalHits(QStringLiteral("Lumtex"), QStringLiteral("YourNotes"), query)},
        {SearchText::GeneralNotes,
         fixture.literalHits(QStringLiteral("Articles1"), QStringLiteral("Words"), query)},
        {SearchText::Subtitles,
         fixture.literalHits(QStringLiteral("Headers"), QStringLiteral("header"), query)},
        {SearchText::Footnotes,
         fixture.literalHits(QStringLiteral("Footers"), QStringLiteral("footer"), query)},
        {SearchText::Pages,
         fixture.literalHits(QStringLiteral("Appendices"), QStringLiteral("Words"), query)},
        {SearchText::Titles,
         fixture.literalHits(QStringLiteral("SuraTable"), QStringLiteral("Title"), query)},
        {SearchText::Glossary,
         fixture.literalHits(QStringLiteral("GlosIndex"), QStringLiteral("Content"), query,
                             QStringLiteral(" AND Title='Glossary'"))},
        {SearchText::Index,
         fixture.literalHits(QStringLiteral("GlosIndex"), QStringLiteral("Content"), query,
                             QStringLiteral(" AND Title='Index'"))},
        {SearchText::Topics,
         fixture.literalHits(QStringLiteral("Articles"), QStringLiteral("Words"), query)},
    };
    int total = 0;
    for (const Expected &e : expected) {
        QVERIFY2(results.queried(e.text), qPrintable(dataControlName(e.text)));
        QVERIFY2(!results.failed(e.text), qPrintable(results.dataControl(e.text)->lastError()));
        QCOMPARE(results.hitCount(e.text), e.hits);
        total += e.hits;
    }
    QVERIFY(total > 0);
    QVERIFY(fixture.db->hasTable(QStringLiteral("Q")));
}

void SearchCoreTest::scopeAndCategoriesLimitTheHits()
{
    HostileFixture fixture;
    SearchResults results;
    results.initialize(fixture.db);

    SearchCategories some;
    some.verses = some.notes = true;
    SearchRequest request = phraseRequest(QStringLiteral("o"), some);
    request.scope = *parseSuraScope(ScopeOption::SpecifiedSuras, {}, {}, QStringLiteral("2"));
    results.run(request);
    QVERIFY(!results.queried(SearchText::Lumtex));
    QVERIFY(!results.queried(SearchText::Titles));
    QVERIFY(results.queried(SearchText::GeneralNotes));
    // Sura 2 holds the last four samples, three of them with an "o".
    QCOMPARE(results.hitCount(SearchText::Verses), 3);
    QCOMPARE(results.hitCount(SearchText::VerseNotes), 3);
    // The general notes stand at sura 0: a scope leaves none.
    QCOMPARE(results.hitCount(SearchText::GeneralNotes), 0);

    // A text the database refuses fails alone.
    QVERIFY(fixture.db->exec(QStringLiteral("DROP TABLE Headers")));
    some.subtitles = true;
    request.categories = some;
    results.run(request);
    QVERIFY(results.failed(SearchText::Subtitles));
    QVERIFY(!results.failed(SearchText::Verses));
    QCOMPARE(results.hitCount(SearchText::Verses), 3);
}

void SearchCoreTest::settlesTheDialogsForm_data()
{
    QTest::addColumn<SearchForm>("form");
    QTest::addColumn<bool>("building");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("boxGetsBack");
    QTest::addColumn<QString>("searched");

    SearchForm plain;
    plain.query = QStringLiteral("god's mercy");
    QTest::newRow("runs") << plain << false << QString() << QStringLiteral("god's mercy")
                          << QStringLiteral("god's mercy");
    QTest::newRow("first-use build")
        << plain << true
        << QStringLiteral(
               "Please wait for some time while Database initializes for First Time use.")
        << QString() << QString();
    SearchForm range = plain;
    range.scopeOption = ScopeOption::RangeOfSuras;
    range.text1 = QStringLiteral("9");
    range.text2 = QStringLiteral("5");
    QTest::newRow("range backwards")
        << range << false
        << QStringLiteral("Please enter the first and the last sura of the range as numbers "
                          "from 1 to 114.")
        << QString() << QString();
    SearchForm comprehensiveRange = range;
    comprehensiveRange.query = QStringLiteral("god +mercy");
    comprehensiveRange.comprehensive = true;
    QTest::newRow("comprehensive reads every sura")
        << comprehensiveRange << false << QString() << QStringLiteral("god +mercy")
        << QStringLiteral("god +mercy");
    SearchForm special;
    special.query = QStringLiteral("?!");
    special.ignoreSpecial = true;
    QTest::newRow("special characters only")
        << special << false
        << QStringLiteral("If Ignore Special Character is selected, the character(s) will get "
                          "ignored")
        << QStringLiteral("?!") << QString();
    SearchForm whole = plain;
    whole.query = QStringLiteral("Ärger: god's");
    whole.wholeWords = true;
    QTest::newRow("whole words cleaned")
        << whole << false << QString() << QStringLiteral("arger: god's")
        << QStringLiteral("arger gods");
    SearchForm comprehensiveWhole = whole;
    comprehensiveWhole.query = QStringLiteral("god's +mercy");
    comprehensiveWhole.comprehensive = true;
    QTest::newRow("comprehensive keeps the text as typed")
        << comprehensiveWhole << false << QString() << QStringLiteral("god's +mercy")
        << QStringLiteral("god's +mercy");
    SearchForm empty;
    empty.query = QStringLiteral("  ");
    QTest::newRow("nothing to search")
        << empty << false << QStringLiteral("Please enter the search word(s)/phrase(s) first")
        << QStringLiteral("  ") << QStringLiteral("  ");
    SearchForm oneWord;
    oneWord.query = QStringLiteral("+mercy");
    oneWord.comprehensive = true;
    QTest::newRow("comprehensive, one word")
        << oneWord << false
        << QStringLiteral("The search text should contain more than one word for Comprehensive "
                          "Search of Multiple Words within a block of verses.")
        << QStringLiteral("+mercy") << QStringLiteral("+mercy");
    SearchForm noBlock = comprehensiveRange;
    noBlock.blockSize = QStringLiteral("0");
    QTest::newRow("comprehensive, no verses")
        << noBlock << false << QStringLiteral("Please enter a whole number of verses (1 or more).")
        << QStringLiteral("god +mercy") << QStringLiteral("god +mercy");
    SearchForm absent = comprehensiveRange;
    absent.query = QStringLiteral("god \\wrath");
    QTest::newRow("comprehensive, absent words only")
        << absent << false
        << QStringLiteral("Please mark at least one word or phrase with \"+\" (must occur) or "
                          "\"/\" (may occur) for the Comprehensive Search within a block of "
                          "verses.")
        << QStringLiteral("god \\wrath") << QStringLiteral("god \\wrath");
}

void SearchCoreTest::settlesTheDialogsForm()
{
    QFETCH(SearchForm, form);
    QFETCH(bool, building);
    QFETCH(QString, message);
    QFETCH(QString, boxGetsBack);
    QFETCH(QString, searched);

    const SettledForm settled = settleSearchForm(form, building);
    const SearchPlan planned = settled.refused() ? SearchPlan{} : planFormSearch(settled, {});
    QCOMPARE(settled.refused() ? settled.message : planned.message, message);
    // Refused before the clean-up, the box gets the query as typed.
    QCOMPARE(settled.cleaned ? settled.keptQuery : form.query,
             boxGetsBack.isEmpty() ? form.query : boxGetsBack);
    if (!settled.refused()) {
        QCOMPARE(settled.query, searched);
        QCOMPARE(settled.options.scope,
                 form.comprehensive
                     ? SuraScope{}
                     : *parseSuraScope(form.scopeOption, form.text1, form.text2, form.text3));
    }
}

void SearchCoreTest::formCategoriesAndScope()
{
    SearchForm form;
    form.query = QStringLiteral("mercy");
    form.categories = {};
    form.scopeOption = ScopeOption::SpecifiedSuras;
    form.text3 = QStringLiteral("2, 7");
    // No box ticked: the verses with their subtitles and footnotes.
    SettledForm settled = settleSearchForm(form, false);
    SearchCategories verses;
    verses.verses = verses.subtitles = verses.footnotes = verses.lumtex = true;
    QCOMPARE(settled.options.categories, verses);
    QCOMPARE(settled.options.scope.suras, (QList<int>{2, 7}));
    QCOMPARE(settled.route, SearchRoute::Apart);

    // Verses without footnotes are not the combined verse category.
    form.categories.verses = form.categories.subtitles = form.categories.notes = true;
    settled = settleSearchForm(form, false);
    QVERIFY(!settled.options.categories.lumtex);
    QVERIFY(settled.options.categories.notes);
    QCOMPARE(planFormSearch(settled, {}).request.categories, settled.options.categories);

    // Into the main window go the verses with their subtitles and footnotes only.
    form.apart = false;
    settled = settleSearchForm(form, false);
    QCOMPARE(settled.route, SearchRoute::MainWindow);
    QCOMPARE(planFormSearch(settled, {}).request.categories, verses);

    const SearchSnapshot snapshot = searchSnapshot(settled, true);
    QCOMPARE(snapshot.query, QStringLiteral("mercy"));
    QVERIFY(snapshot.highlightMatches);
    QCOMPARE(snapshot.categories, settled.options.categories);
}

void SearchCoreTest::readsWordGroupsOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("comprehensive");
    QTest::addColumn<int>("reads");
    QTest::addColumn<QString>("searched");

    QTest::newRow("plain") << QStringLiteral("god") << false << false << 0
                           << QStringLiteral("god");
    QTest::newRow("marked") << QStringLiteral("god@") << false << false << 1
                            << QStringLiteral("+god +God +Allah");
    QTest::newRow("automatic") << QStringLiteral("god") << true << false << 1
                               << QStringLiteral("+god +God +Allah");
    QTest::newRow("comprehensive keeps the @")
        << QStringLiteral("god@ +mercy") << false << true << 0 << QStringLiteral("god@ +mercy");
}

void SearchCoreTest::readsWordGroupsOnlyWhenAsked()
{
    QFETCH(QString, query);
    QFETCH(bool, automatic);
    QFETCH(bool, comprehensive);
    QFETCH(int, reads);
    QFETCH(QString, searched);

    SearchForm form;
    form.query = query;
    form.alternateWords = automatic;
    form.comprehensive = comprehensive;
    int read = 0;
    const SearchPlan planned = planFormSearch(settleSearchForm(form, false), [&] {
        ++read;
        return QList<WordGroup>{{QStringLiteral("God"), {QStringLiteral("Allah")}}};
    });
    QVERIFY2(!planned.refused(), qPrintable(planned.message));
    QCOMPARE(read, reads);
    QCOMPARE(planned.request.queryAsLeft(), searched);
}

void SearchCoreTest::aFailingTextFailsAlone_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<SearchText>("failing");
    QTest::newRow("the first text") << "Q" << SearchText::Verses;
    QTest::newRow("one in the middle") << "Footers" << SearchText::Footnotes;
    QTest::newRow("the last text") << "Articles" << SearchText::Topics;
}

void SearchCoreTest::aFailingTextFailsAlone()
{
    QFETCH(QString, table);
    QFETCH(SearchText, failing);
    HostileFixture fixture;
    SearchResults results;
    results.initialize(fixture.db);
    const SearchRequest request = phraseRequest(QStringLiteral("mercy"), SearchCategories::all());
    results.run(request);
    int hitsBefore[searchTextOrder.size()];
    for (SearchText text : searchTextOrder)
        hitsBefore[int(text)] = results.hitCount(text);
    QVERIFY(hitsBefore[int(failing)] > 0);

    QVERIFY(fixture.db->exec(QStringLiteral("DROP TABLE ") + table));
    results.run(request);
    for (SearchText text : searchTextOrder) {
        QVERIFY(results.queried(text));
        const DataControl *control = results.dataControl(text);
        if (text == failing) {
            QVERIFY(results.failed(text));
            QCOMPARE(results.hitCount(text), 0);
            QVERIFY2(control->lastError().contains(QLatin1String("no such table")),
                     qPrintable(control->lastError()));
        } else {
            QVERIFY2(!results.failed(text), qPrintable(control->lastError()));
            QCOMPARE(results.hitCount(text), hitsBefore[int(text)]);
        }
    }
}

void SearchCoreTest::termsAsTheTextShowsThem_data()
{
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<QStringList>("shown");
    const QString verse = QStringLiteral(
        "[11:40] When Our judgment came, the wrath, and Noah stayed; Noah's \"ark\" too.");
    QTest::newRow("punctuation as the text has it")
        << QStringList{"wrath and noah"} << verse << true
        << QStringList{"wrath and noah", "wrath, and Noah"};
    QTest::newRow("typed as shown stays once")
        << QStringList{"wrath, and Noah"} << verse << true << QStringList{"wrath, and Noah"};
    QTest::newRow("apostrophes and quotes are not in the copy")
        << QStringList{"noahs ark"} << verse << true << QStringList{"noahs ark", "Noah's \"ark"};
    QTest::newRow("whole words only")
        << QStringList{"ath and"} << verse << true << QStringList{"ath and"};
    QTest::newRow("bare terms inside words")
        << QStringList{"ath and"} << verse << false << QStringList{"ath and", "ath, and"};
    QTest::newRow("across a line break")
        << QStringList{"came the"} << QStringLiteral("judgment came\r\nthe wrath") << true
        << QStringList{"came the", "came\r\nthe"};
    QTest::newRow("every spelling once")
        << QStringList{"a b"} << QStringLiteral("A, b; a - B. A, B") << true
        << QStringList{"a b", "A, b", "a - B"};
    QTest::newRow("accents folded")
        << QStringList{"zebrafinch"} << QString::fromUtf8("the zebr\u00e3finch sang") << true
        << QStringList{"zebrafinch", QString::fromUtf8("zebr\u00e3finch")};
    QTest::newRow("nothing to find")
        << QStringList{"mercy"} << verse << true << QStringList{"mercy"};
}

void SearchCoreTest::termsAsTheTextShowsThem()
{
    QFETCH(QStringList, terms);
    QFETCH(QString, text);
    QFETCH(bool, wholeWords);
    QFETCH(QStringList, shown);
    QCOMPARE(termsAsShown(terms, text, wholeWords), shown);
}

QTEST_GUILESS_MAIN(SearchCoreTest)
#include "tst_searchcore.moc"
