#pragma once

#include "AlternateWords.h"
#include "SearchCategory.h"
#include "SearchTerms.h"
#include "SuraScope.h"

#include <QList>
#include <QString>

namespace velnora {

// The four ways a search builds its category texts.
enum class SearchWay
{
    Phrase,        // the whole query as one phrase
    Operator,      // the term list, on the shipped text tables
    WholeWord,     // "Match Whole Words/Phrases": the term list on the normalised tables
    IgnoreSpecial, // "Ignore Special Characters": the same, terms tested bare
};

// Whole words first, then ignore-special, then operators in the query, else the phrase.
SearchWay chooseSearchWay(const QString &query, bool wholeWords, bool ignoreSpecial);

// What the options of the search dialog say of one search.
struct SearchOptions
{
    bool caseExact = false;      // "Letter-case Distinction"
    bool wholeWords = false;     // "Match Whole Words/Phrases"
    bool ignoreSpecial = false;  // "Ignore Special Characters"
    bool alternateWords = false; // "Alternate Words (automatic mode)"
    bool chronological = false;  // "Chronological Sequence of Revelation"
    SuraScope scope;
    SearchCategories categories;
};

// A search settled and ready for its category texts: everything a way of searching reads.
//
// The query and the terms hold the text as the user meant it, apostrophes single: a
// builder puts text into SQL only through sqlQuote inside a literal (see instrTest).
struct SearchRequest
{
    SearchWay way = SearchWay::Phrase;
    // The query as the search holds it: cleaned, lengthened by alternate words and by the
    // repeated terms, with the blank the search appends.
    QString query;
    // The phrase of the phrase way: the query trimmed of blanks.
    QString phrase;
    // The term list of the other ways; empty for the phrase way. The whole-word and
    // ignore-special ways hold each term normalised as their tables are.
    SearchTermList terms;
    // The whole-word and ignore-special ways' terms as typed, before that normalisation:
    // what their emphasis looks for in the stored text the panes show, punctuation and all.
    SearchTermList typedTerms;
    // The compare mode of every test: 0 letter case counts, 1 it is ignored.
    int caseFlag = 1;
    bool chronological = false;
    SuraScope scope;
    SearchCategories categories;

    // Whether the search has anything to test: a phrase with text, or a term that an
    // operator opened and that holds text.
    bool hasTestedTerm() const;
    // The query as it stands once the search is over: without its trailing blanks.
    QString queryAsLeft() const;
};

// Whether the search asks for alternate words: an "@" in the query or the automatic mode.
bool asksForAlternateWords(const QString &query, const SearchOptions &options);

// Plans a search of a query the dialog has cleaned (cleanSearchQuery, and wholeWordCleanup
// in the whole-word and ignore-special variants): the alternate words when asked for,
// then the way, the phrase or the term list, and the case flag.
SearchRequest planSearch(const QString &query, const SearchOptions &options,
                         const QList<WordGroup> &groups);

// Plans a comprehensive search: the term list as typed (no alternate words: an "@" stays
// part of its term), the query without its trailing blanks.
SearchRequest planComprehensiveSearch(const QString &query, const SearchOptions &options);

} // namespace velnora
