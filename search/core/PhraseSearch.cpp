#include "PhraseSearch.h"

#include "CategorySql.h"

namespace velnora {

namespace {

enum class Scope
{
    None,
    Qualified,
    Bare
};

// A category's text around its test: the head up to the test, the column tested, the
// scope form and the order clause, for the chronological and the actual order.
struct PhraseFrame
{
    const char *chronologicalHead;
    const char *actualHead;
    const char *column;
    Scope scope;
    const char *chronologicalOrder;
    const char *actualOrder;
};

PhraseFrame frameOf(SearchText text)
{
    switch (text) {
    case SearchText::Verses:
        return {"Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q,SuraTable where "
                "Lumtex.sura=Q.sura and Lumtex.verse=Q.verse and Lumtex.sura=SuraTable.ChOrder "
                "and ",
                "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,Q where "
                "Lumtex.sura=Q.sura and Lumtex.verse=Q.verse and ",
                "Q.Words",
                Scope::Qualified,
                " order by SuraTable.rvorder,Lumtex.verse",
                " order by Lumtex.sura,Lumtex.verse"};
    case SearchText::Lumtex:
        return {"Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,LumtexSch,SuraTable "
                "where Lumtex.sura=SuraTable.chOrder and Lumtex.sura=LumtexSch.sura and "
                "Lumtex.verse=LumtexSch.verse and ",
                "Select Lumtex.sura,Lumtex.verse,Lumtex.Words from Lumtex,LumtexSch where "
                "Lumtex.sura=LumtexSch.sura and Lumtex.verse=LumtexSch.verse and ",
                "LumtexSch.Words",
                Scope::Qualified,
                " order by SuraTable.rvOrder,Lumtex.verse",
                " order by Lumtex.sura,Lumtex.verse"};
    case SearchText::VerseNotes:
        return {"Select * from Lumtex,SuraTable where Lumtex.sura=SuraTable.chOrder and ",
                "Select * from Lumtex where ",
                "YourNotes",
                Scope::Qualified,
                " order by SuraTable.rvOrder,verse",
                " order by sura,verse"};
    case SearchText::GeneralNotes:
        return {"Select * from Articles1 where (Sura=0 and Verse=0) and IsNull(Ind)=True and ",
                "Select * from Articles1 where (Sura=0 and Verse=0) and IsNull(Ind)=True and ",
                "Words",
                Scope::Bare,
                "",
                ""};
    case SearchText::Subtitles:
        return {"Select * from Headers,SuraTable where Headers.sura=SuraTable.chOrder and ",
                "Select * from Headers where ",
                "header",
                Scope::Bare,
                " order by SuraTable.rvOrder,verse",
                " order by sura,verse"};
    case SearchText::Footnotes:
        return {"Select * from Footers,SuraTable where Footers.sura=SuraTable.chOrder and ",
                "Select * from Footers where ",
                "footer",
                Scope::Bare,
                " order by SuraTable.rvOrder,verse",
                " order by sura,verse"};
    case SearchText::Pages:
        return {"Select * from Appendices where ",
                "Select * from Appendices where ",
                "Words",
                Scope::None,
                " order by Appendix,ID",
                " order by Appendix,ID"};
    case SearchText::Titles:
        return {"Select * from SuraTable where ",
                "Select * from SuraTable where ",
                "Title",
                Scope::None,
                " order by rvOrder",
                " order by ChOrder"};
    case SearchText::Glossary:
        return {"Select * from GlosIndex where Title='Glossary' and ",
                "Select * from GlosIndex where Title='Glossary' and ",
                "Content",
                Scope::None,
                " order by Title,Number",
                " order by Title,Number"};
    case SearchText::Index:
        return {"Select * from GlosIndex where Title='Index' and ",
                "Select * from GlosIndex where Title='Index' and ",
                "Content",
                Scope::None,
                " order by Title,Number",
                " order by Title,Number"};
    case SearchText::Topics:
        return {"Select * from Articles,SuraTable where Articles.sura=SuraTable.chOrder and "
                "IsNull(Articles.Ind)=True and ",
                "Select * from Articles where IsNull(Ind)=True and ",
                "Words",
                Scope::Bare,
                " order by SuraTable.rvOrder,verse",
                " order by sura,verse"};
    }
    return {};
}

} // namespace

QString phraseSearchSql(SearchText text, const SearchRequest &request)
{
    const PhraseFrame frame = frameOf(text);
    const bool chronological = request.chronological;
    QString sql = QLatin1String(chronological ? frame.chronologicalHead : frame.actualHead) +
                  instrTest(QLatin1String(frame.column), request.phrase, request.caseFlag);
    if (frame.scope == Scope::Qualified)
        sql += qualifiedScope(request.scope);
    else if (frame.scope == Scope::Bare)
        sql += bareScope(request.scope);
    return sql + QLatin1String(chronological ? frame.chronologicalOrder : frame.actualOrder);
}

} // namespace velnora
