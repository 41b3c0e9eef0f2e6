#include "SearchCategory.h"

namespace velnora {

QString dataControlName(SearchText text)
{
    switch (text) {
    case SearchText::Verses:
        return QStringLiteral("QnAdodc");
    case SearchText::Lumtex:
        return QStringLiteral("QAdodc");
    case SearchText::VerseNotes:
        return QStringLiteral("YNAdodc");
    case SearchText::GeneralNotes:
        return QStringLiteral("YNAdodc1");
    case SearchText::Subtitles:
        return QStringLiteral("HAdodc");
    case SearchText::Footnotes:
        return QStringLiteral("FAdodc");
    case SearchText::Pages:
        return QStringLiteral("ApAdodc");
    case SearchText::Titles:
        return QStringLiteral("GIAdodc3");
    case SearchText::Glossary:
        return QStringLiteral("GIAdodc");
    case SearchText::Index:
        return QStringLiteral("GIAdodc2");
    case SearchText::Topics:
        return QStringLiteral("ArAdodc");
    }
    return {};
}

SearchCategories SearchCategories::all()
{
    return {true, true, true, true, true, true, true, true, true, true};
}

bool SearchCategories::any() const
{
    return titles || verses || subtitles || footnotes || pages || glossary || index || notes ||
           topics;
}

bool SearchCategories::covers(SearchText text) const
{
    switch (text) {
    case SearchText::Verses:
        return verses;
    case SearchText::Lumtex:
        return lumtex;
    case SearchText::VerseNotes:
    case SearchText::GeneralNotes:
        return notes;
    case SearchText::Subtitles:
        return subtitles;
    case SearchText::Footnotes:
        return footnotes;
    case SearchText::Pages:
        return pages;
    case SearchText::Titles:
        return titles;
    case SearchText::Glossary:
        return glossary;
    case SearchText::Index:
        return index;
    case SearchText::Topics:
        return topics;
    }
    return false;
}

} // namespace velnora
