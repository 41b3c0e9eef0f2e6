#pragma once

#include <QList>
#include <QString>

namespace velnora {

// A term of a query in the search language: its text and the operator that opened it.
struct SearchTerm
{
    enum Op
    {
        None = 0,     // text before the first operator
        Required = 1, // "+"
        Absent = 2,   // "\"
        Optional = 3, // "/"
    };
    QString text;
    int op = None;

    bool operator==(const SearchTerm &) const = default;
};

// Whether the query holds one of the operator characters "+", "/" and "\".
bool hasSearchOperator(const QString &query);

// Splits a query into its terms, as the emphasis lists use it: a term is the text
// between two operator characters, trimmed of blanks; the last character of the query
// always joins the last term (it is not read as an operator), so a query of one
// character gives no term. When the query holds a "/", every term opened by "+" and
// closed by a further operator comes back once more as an optional term after the
// typed ones. At most `capacity` terms are kept; the list has one entry per index
// reached, an entry never filled being empty.
QList<SearchTerm> splitSearchTerms(const QString &query, int capacity);

} // namespace velnora
