#pragma once

#include <QList>
#include <QString>

namespace velnora {

// A term of a query in the search language: its text and the operator that opened it.
struct SearchTerm
{
    enum Op
    {
        None = 0,     // text before the first operator: never tested
        Required = 1, // "+"
        Absent = 2,   // "\"
        Optional = 3, // "/"
    };
    QString text;
    int op = None;
    // Required terms that share a group number >= 0 count as one required term: any of
    // them suffices. A term asked for with its alternate words ("god@") forms such a group
    // with the words its word groups add. -1: the term stands alone.
    int group = -1;
    // Where the term begins in the text that was split (0-based).
    int start = 0;

    // Whether a search tests the term: an operator opened it and it holds text.
    bool isTested() const { return op != None && !text.isEmpty(); }
    bool operator==(const SearchTerm &) const = default;
};

// The size of the term lists of the search dialog and of the results window.
inline constexpr int searchTermSlots = 51;

// A term list as a split leaves it.
struct SearchTermList
{
    // One entry per index reached, at most the capacity.
    QList<SearchTerm> entries;
    // The index the split reached; beyond the capacity when terms were dropped, -1 when
    // nothing was split.
    int lastIndex = -1;

    bool hasTestedTerm() const;
};

// Whether the query holds one of the operator characters "+", "/" and "\".
bool hasSearchOperator(const QString &query);

// Splits a query into its terms: a term is the text between two operator characters,
// trimmed of blanks; the last character of the text always joins the last term (it is
// not read as an operator), so the search appends a blank first, and a text of one
// character gives no term. When the text holds a "/", every term opened by "+" and
// closed by a further operator is appended to the text once more, untrimmed, after
// " /", and so comes back as an optional term after the typed ones: the text is
// lengthened in place. Terms whose index reaches the capacity are neither kept nor
// repeated. With markAlternates every term without "@" gets one put in front (the
// automatic alternate words), after the repetition, so a repeated copy is the term as
// typed.
SearchTermList splitSearchTerms(QString &text, int capacity, bool markAlternates);

// The same on a copy of the query, as the emphasis lists use it; the list has at least
// one entry.
QList<SearchTerm> splitSearchTerms(const QString &query, int capacity);

} // namespace velnora
