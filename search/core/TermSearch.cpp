#include "TermSearch.h"

#include "CategorySql.h"
#include "SqlText.h"
#include "SuraScope.h"
#include "TermConditions.h"

namespace velnora {

namespace {

// What a term's test puts around it.
enum class TermForm
{
    Bare,
    BetweenBlanks,
};

// A category's text around its condition group.
struct TermFrame
{
    QString head;   // up to and including the opening of the group
    QString column; // the column each term is tested in
    TermForm form = TermForm::Bare;
    QString closing;     // the group's closing
    QString scopeColumn; // the sura column the scope is written on; empty: no scope
    QString order;
};

const QString qualified = QStringLiteral("Lumtex.sura");
const QString bare = QStringLiteral("sura");

QString sql(const char *text)
{
    return QLatin1String(text);
}

QString termSql(const TermFrame &frame, const SearchRequest &request)
{
    const QString group = conditionGroup(termConditions(request.terms), [&](const QString &term) {
        return instrTest(frame.column,
                         frame.form == TermForm::BetweenBlanks
                             ? QLatin1Char(' ') + term + QLatin1Char(' ')
                             : term,
                         request.caseFlag);
    });
    if (group.isEmpty())
        return {};
    return frame.head + group + frame.closing +
           (frame.scopeColumn.isEmpty() ? QString() : scopeOn(request.scope, frame.scopeColumn)) +
           frame.order;
}

// The general and appendix notes are tested in Articles1 with the bare term in every
// search; the searches differ in the closing only.
TermFrame generalNotesFrame(const QString &closing)
{
    return {sql("Select * from Articles1 where (Sura=0 and Verse=0) and IsNull(Ind)=True and "
                "instr(1,Words,'')  and ("),
            sql("Words"),
            TermForm::Bare,
            closing,
            bare,
            sql(" order by sura, verse")};
}

TermFrame operatorFrame(SearchText text, bool chronological, int caseFlag)
{
    const QString open = QStringLiteral(" and (");
    switch (text) {
    case SearchText::Verses:
        return {chronological
                    ? sql("Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q,SuraTable "
                          "where Lumtex.sura=SuraTable.chOrder and Lumtex.sura=Q.sura and "
                          "Lumtex.verse=Q.verse and instr(1,Q.Words,'')") +
                          open
                    : sql("Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q where "
                          "Lumtex.sura=Q.sura and Lumtex.verse=Q.verse and instr(1,Q.Words,'')") +
                          open,
                sql("Q.Words"),
                TermForm::Bare,
                sql(")"),
                qualified,
                chronological ? sql(" order by SuraTable.rvOrder, Lumtex.verse")
                              : sql(" order by Lumtex.sura, Lumtex.verse")};
    case SearchText::Lumtex:
        return {chronological
                    ? sql("Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,LumtexSch,"
                          "SuraTable where Lumtex.sura=SuraTable.chOrder and "
                          "Lumtex.sura=LumtexSch.sura and Lumtex.verse=LumtexSch.verse and "
                          "instr(1,LumtexSch.Words,'')") +
                          open
                    : sql("Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,LumtexSch "
                          "where Lumtex.sura=LumtexSch.sura and Lumtex.verse=LumtexSch.verse "
                          "and instr(1,LumtexSch.Words,'')") +
                          open,
                sql("LumtexSch.Words"),
                TermForm::Bare,
                sql(")"),
                qualified,
                chronological ? sql(" order by SuraTable.rvOrder, Lumtex.verse")
                              : sql(" order by Lumtex.sura, Lumtex.verse")};
    case SearchText::VerseNotes:
        return {chronological ? sql("Select * from Lumtex,SuraTable where "
                                    "Lumtex.sura=SuraTable.chOrder and instr(1,YourNotes,'')") +
                                    open
                              : sql("Select * from Lumtex where instr(1,YourNotes,'')") + open,
                sql("YourNotes"),
                TermForm::Bare,
                sql(")"),
                qualified,
                chronological ? sql(" order by SuraTable.rvOrder, verse")
                              : sql(" order by sura, verse")};
    case SearchText::GeneralNotes:
        return generalNotesFrame(sql(")"));
    case SearchText::Subtitles:
    case SearchText::Footnotes: {
        const bool headers = text == SearchText::Subtitles;
        const QString table = headers ? sql("Headers") : sql("Footers");
        const QString column = headers ? sql("header") : sql("footer");
        const QString test = sql("instr(1,") + column + sql(",'')");
        return {chronological ? sql("Select * from ") + table + sql(",SuraTable where ") + table +
                                    sql(".sura=SuraTable.chOrder and ") + test + open
                              : sql("Select * from ") + table + sql(" where ") + test + open,
                column,
                TermForm::Bare,
                sql(") "),
                bare,
                chronological ? sql(" order by SuraTable.rvOrder, verse")
                              : sql(" order by sura, verse")};
    }
    case SearchText::Pages:
        return {sql("Select * from Appendices where instr(1,Words,'')") + open,
                sql("Words"),
                TermForm::Bare,
                sql(")"),
                {},
                sql(" order by Appendix, ID")};
    case SearchText::Titles:
        return {sql("Select * from SuraTable where instr(1,Title,'')") + open,
                sql("Title"),
                TermForm::Bare,
                sql(")"),
                {},
                chronological ? sql(" order by rvOrder") : sql(" order by ChOrder")};
    case SearchText::Glossary:
        return {sql("Select * from GlosIndex where Title='Glossary' and instr(1,Content,'')") +
                    open,
                sql("Content"),
                TermForm::Bare,
                sql(")"),
                {},
                sql(" order by Title,Number")};
    case SearchText::Index:
        return {sql("Select * from GlosIndex where Title='Index' and instr(1,Content,'')") + open,
                sql("Content"),
                TermForm::Bare,
                sql(")"),
                {},
                sql(" order by Title,Number")};
    case SearchText::Topics: {
        // The base's own test carries the case flag.
        const QString base = chronological
                                 ? sql("Select * from Articles,SuraTable where "
                                       "Articles.sura=SuraTable.chOrder and "
                                       "IsNull(Articles.Ind)=True and instr(1,Words,'',")
                                 : sql("Select * from Articles where IsNull(Ind)=True and "
                                       "instr(1,Words,'',");
        return {base + sqlNumber(caseFlag) + QLatin1Char(')') + open,
                sql("Words"),
                TermForm::Bare,
                sql(")"),
                bare,
                chronological ? sql(" order by SuraTable.rvOrder, verse")
                              : sql(" order by sura, verse")};
    }
    }
    return {};
}

// The whole-word and ignore-special texts: the shipped rows joined to their normalised
// copies. The two searches differ in a few blanks of the heads, the verse lists, the
// closings and the term form.
TermFrame wordFrame(SearchText text, bool chronological, bool wholeWords)
{
    const TermForm form = wholeWords ? TermForm::BetweenBlanks : TermForm::Bare;
    // Subtitles, footnotes and topics put a blank before the scope in the ignore-special
    // search.
    const QString spacedClosing = wholeWords ? sql(")") : sql(") ");
    const QString verseOrder = chronological ? sql(" order by SuraTable.rvOrder, Lumtex.verse")
                                             : sql(" order by Lumtex.sura, Lumtex.verse");
    const QString chronologicalJoin =
        chronological ? sql(",SuraTable where Lumtex.sura=SuraTable.chOrder and") : sql(" where");
    switch (text) {
    case SearchText::Verses:
        return {(wholeWords ? sql("Select Lumtex.Sura,Lumtex.Verse,Lumtex.Words from Lumtex, Q1")
                            : sql("Select Lumtex.Sura,Lumtex.Verse,Lumtex.Words,Lumtex.YourNotes "
                                  "from Lumtex, Q1")) +
                    chronologicalJoin +
                    sql(" instr(1,Lumtex.words,'') and Lumtex.sura=Q1.sura and "
                        "Lumtex.verse=Q1.verse and ("),
                sql("Q1.Words"),
                form,
                sql(")"),
                qualified,
                verseOrder};
    case SearchText::Lumtex:
        return {(wholeWords
                     ? sql("Select Lumtex.Sura,Lumtex.Verse,Lumtex.Words  from Lumtex, Lumtex1")
                     : sql("Select Lumtex.Sura,Lumtex.Verse,Lumtex.Words,Lumtex.YourNotes from "
                           "Lumtex, Lumtex1")) +
                    chronologicalJoin +
                    sql(" instr(1,Lumtex.words,'') and Lumtex.sura=Lumtex1.sura and "
                        "Lumtex.verse=Lumtex1.verse and ("),
                sql("Lumtex1.Words"),
                form,
                sql(")"),
                qualified,
                verseOrder};
    case SearchText::VerseNotes:
        // The note is kept as typed: with a blank at each end a word at its start or end
        // stands between blanks too.
        return {sql("Select Lumtex.Sura,Lumtex.Verse,Lumtex.Words,Lumtex.YourNotes from Lumtex, "
                    "Lumtex1") +
                    chronologicalJoin +
                    sql(" instr(1,Lumtex.Yournotes,'') and Lumtex.sura=Lumtex1.sura and "
                        "Lumtex.verse=Lumtex1.verse and ("),
                wholeWords ? sql("' ' & Lumtex.YourNotes & ' '") : sql("Lumtex.YourNotes"),
                form,
                sql(")"),
                qualified,
                verseOrder};
    case SearchText::GeneralNotes:
        return generalNotesFrame(spacedClosing);
    case SearchText::Subtitles:
    case SearchText::Footnotes: {
        // "Select Headers.Sura,Headers.Verse,Headers.header from Headers, Headers1 where
        // instr(1,Headers.header,'') and Headers.sura=Headers1.sura and ..."
        const bool headers = text == SearchText::Subtitles;
        const QString t = headers ? sql("Headers") : sql("Footers");
        const QString copy = t + QLatin1Char('1');
        const QString column = headers ? sql("header") : sql("footer");
        return {sql("Select ") + t + sql(".Sura,") + t + sql(".Verse,") + t + QLatin1Char('.') +
                    column + sql(" from ") + t + sql(", ") + copy +
                    (chronological
                         ? sql(",SuraTable where ") + t + sql(".sura=SuraTable.chOrder and")
                         : sql(" where")) +
                    sql(" instr(1,") + t + QLatin1Char('.') + column + sql(",'') and ") + t +
                    sql(".sura=") + copy + sql(".sura and ") + t + sql(".verse=") + copy +
                    sql(".verse and ("),
                copy + QLatin1Char('.') + column,
                form,
                spacedClosing,
                t + sql(".sura"),
                chronological ? sql(" order by SuraTable.rvOrder, ") + t + sql(".verse")
                              : sql(" order by ") + t + sql(".sura, ") + t + sql(".verse")};
    }
    case SearchText::Pages: {
        // The introduction and the front matter have no appendix number: the rows pair
        // on their key, and a missing number matches a missing number.
        const QString appendix = sql("(Appendices.Appendix=Appendices1.Appendix or "
                                     "(IsNull(Appendices.Appendix)=True and "
                                     "IsNull(Appendices1.Appendix)=True))");
        const QString id = sql("Appendices.ID=Appendices1.ID");
        return {sql("Select Appendices.Appendix,Appendices.Title,Appendices.ID,Appendices.Words "
                    "from Appendices, Appendices1 where instr(1,Appendices1.Words,'') and ") +
                    (wholeWords ? id + sql(" and ") + appendix : appendix + sql(" and ") + id) +
                    sql(" and ("),
                sql("Appendices1.Words"),
                form,
                sql(")"),
                {},
                sql(" order by Appendices.Appendix,Appendices.ID")};
    }
    case SearchText::Titles:
        return {wholeWords ? sql("Select SuraTable.ID, SuraTable.ChOrder,SuraTable.RvOrder,"
                                 "SuraTable.Title from SuraTable, SuraTable1 where "
                                 "instr(1,SuraTable1.Title,'') and SuraTable.ID=SuraTable1.ID "
                                 "and (")
                           : sql("Select SuraTable.ID, SuraTable.ChOrder, SuraTable.RvOrder, "
                                 "SuraTable.Title from SuraTable, SuraTable1 where "
                                 "instr(1,SuraTable1.Title,'') and SuraTable.ID=SuraTable1.ID "
                                 "and ("),
                sql("SuraTable1.Title"),
                form,
                sql(")"),
                {},
                chronological ? sql(" order by SuraTable.rvOrder")
                : wholeWords  ? sql(" order by SuraTable.ChOrder")
                              : sql(" order by SuraTable.chOrder")};
    case SearchText::Glossary:
    case SearchText::Index: {
        const QString title =
            text == SearchText::Glossary ? sql("Title='Glossary'") : sql("Title='Index'");
        return {wholeWords ? sql("Select GlosIndex.Title,GlosIndex.Number,GlosIndex.Content from "
                                 "GlosIndex, GlosIndex1 where GlosIndex.") +
                                 title +
                                 sql(" and instr(1,GlosIndex1.Content,'') and "
                                     "GlosIndex.Number=GlosIndex1.Number and "
                                     "GlosIndex.Title=GlosIndex1.Title and (")
                           : sql("Select GlosIndex.Title,GlosIndex.Number, GlosIndex.Content from "
                                 "GlosIndex, GlosIndex1 where GlosIndex.") +
                                 title +
                                 sql(" and instr(1,GlosIndex1.Content,'') and "
                                     "GlosIndex.Title=GlosIndex1.Title and "
                                     "GlosIndex.Number=GlosIndex1.Number and ("),
                sql("GlosIndex1.Content"),
                form,
                sql(")"),
                {},
                sql(" order by GlosIndex.Title,GlosIndex.Number")};
    }
    case SearchText::Topics:
        // A verse may stand in several topics and in index collections: each topic row
        // pairs with its own copy only.
        return {sql("Select Articles.Ind,Articles.Articles,Articles.Sura,Articles.Verse,"
                    "Articles.Words from Articles, Articles1") +
                    (chronological ? sql(",SuraTable where IsNull(Articles.Ind)=True and "
                                         "Articles.sura=SuraTable.chOrder and")
                                   : sql(" where IsNull(Articles.Ind)=True and")) +
                    sql(" instr(1,Articles1.Words,'') and Articles.sura=Articles1.sura and "
                        "Articles.verse=Articles1.verse and Articles.Articles=Articles1.Articles "
                        "and IsNull(Articles1.Ind)=True and ("),
                sql("Articles1.Words"),
                form,
                spacedClosing,
                sql("Articles.sura"),
                chronological ? sql(" order by SuraTable.rvOrder, Articles.verse")
                              : sql(" order by Articles.sura, Articles.verse")};
    }
    return {};
}

} // namespace

QString operatorSearchSql(SearchText text, const SearchRequest &request)
{
    return termSql(operatorFrame(text, request.chronological, request.caseFlag), request);
}

QString wholeWordSearchSql(SearchText text, const SearchRequest &request)
{
    return termSql(wordFrame(text, request.chronological, true), request);
}

QString ignoreSpecialSearchSql(SearchText text, const SearchRequest &request)
{
    return termSql(wordFrame(text, request.chronological, false), request);
}

} // namespace velnora
