#pragma once

#include <QList>
#include <QString>

namespace velnora {

// The operator codes of the query language.
enum class TermCode
{
    None = 0,       // text before the first operator: never tested
    Obligatory = 1, // "+": the term must occur
    Absent = 2,     // "\": the term must not occur
    Optional = 3,   // "/"
};

// One entry of a search term list.
struct SearchTerm
{
    QString text; // trimmed of blanks; may be empty (two operators in a row, one at the end)
    TermCode code = TermCode::None;
    // Obligatory entries that share a group number >= 0 count as one obligatory term: any of
    // them suffices. A term asked for with its alternate words ("god@") forms such a group
    // with the words its word groups add. -1: the entry stands alone.
    int group = -1;
    // Where the term begins in the text that was split (0-based), for tying alternate words
    // to their term.
    int start = 0;

    // Whether a search tests this entry: an operator opened it and it holds text.
    bool isTested() const { return code != TermCode::None && !text.isEmpty(); }
};

// A search term list: at most searchTermSlots entries (indexes 0 to 50). Terms beyond the
// last slot are counted in lastIndex but not kept, nor repeated.
struct SearchTermList
{
    static constexpr int searchTermSlots = 51;

    QList<SearchTerm> entries;
    // The index the splitter reached; may exceed the last slot. -1 when nothing was split.
    int lastIndex = -1;

    bool hasTestedTerm() const;
};

// Splits a query into its terms, as the search steps and the results window do. Each "+",
// "\" or "/" is an operator: it closes the term before it and opens the next one with its
// code. The last character of the text is never read as an operator, so callers that
// search append one blank first.
//
// When the text holds a "/", every term opened by "+" and closed by a further operator is
// appended to the text once more, untrimmed, after " /", and so comes back as an optional
// term. The text is lengthened in place.
//
// With markAlternates every stored term without "@" gets one put in front (the
// automatic alternate words), after the repetition test, so a repeated copy is the term
// as typed.
SearchTermList splitSearchTerms(QString &text, bool markAlternates = false);

} // namespace velnora
