#pragma once

#include <QString>

#include <array>

namespace velnora {

// The texts a search queries, one SQL text each, in the order they are queried. My Notes
// gives two: the verse notes and the general and appendix notes.
enum class SearchText
{
    Verses,       // Q.Words, rows of Lumtex               (QnAdodc)
    Lumtex,       // LumtexSch.Words: verses with subtitles and footnotes (QAdodc)
    VerseNotes,   // Lumtex.YourNotes                      (YNAdodc)
    GeneralNotes, // Articles1 rows of sura 0, verse 0     (YNAdodc1)
    Subtitles,    // Headers.header                        (HAdodc)
    Footnotes,    // Footers.footer                        (FAdodc)
    Pages,        // Appendices.Words: front matter, introduction, appendices (ApAdodc)
    Titles,       // SuraTable.Title                       (GIAdodc3)
    Glossary,     // GlosIndex rows titled 'Glossary'      (GIAdodc)
    Index,        // GlosIndex rows titled 'Index'         (GIAdodc2)
    Topics,       // Articles rows of topics               (ArAdodc)
};

inline constexpr std::array<SearchText, 11> searchTextOrder{
    SearchText::Verses,    SearchText::Lumtex,    SearchText::VerseNotes, SearchText::GeneralNotes,
    SearchText::Subtitles, SearchText::Footnotes, SearchText::Pages,      SearchText::Titles,
    SearchText::Glossary,  SearchText::Index,     SearchText::Topics};

// The name of the results window's data control that holds a text's hits.
QString dataControlName(SearchText text);

// The categories a search covers: the nine boxes of the dialog and the combined verse
// category, which is on exactly when verses, subtitles and footnotes all are.
struct SearchCategories
{
    bool titles = false;    // checkTitle
    bool verses = false;    // checkQn
    bool subtitles = false; // checkSb
    bool footnotes = false; // checkFn
    bool pages = false;     // checkApp
    bool glossary = false;  // checkGI
    bool index = false;     // checkGI2
    bool notes = false;     // checkYN
    bool topics = false;    // checkTopics
    bool lumtex = false;    // checkLumtex

    static SearchCategories all();

    bool any() const;
    // Whether the text is queried under these categories.
    bool covers(SearchText text) const;
    bool operator==(const SearchCategories &) const = default;
};

} // namespace velnora
