#pragma once

#include "SearchTerms.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velnora {

class DataControl;
class Recordset;

// One word group: the word or phrase and its similar words, as the table SimWords holds
// them (a null column is an empty text).
struct WordGroup
{
    QString word;         // column "Word/Phrase"
    QStringList similars; // Similar1 to Similar9, in order
};

// The text of the alternate-word table ("Select * from SimWords").
QString wordGroupsSql();

// The groups of a recordset on that table, in its row order.
QList<WordGroup> wordGroupsFrom(const Recordset &rows);

// The groups of the language database through a data control, in table order; none when
// they cannot be read.
QList<WordGroup> readWordGroups(DataControl &control);

// A query with its alternate words added, ready for the search proper.
struct AlternateWordsQuery
{
    // The lengthened query: the typed terms, then for each term marked "@" the words of its
    // groups with the term's operator, every "@" removed.
    QString query;
    // The stretches of `query` that belong together: an obligatory term and the words its
    // groups added. The search's own split gives the terms in them one group number.
    struct Span
    {
        int termStart = 0; // where the typed term begins
        int wordsFrom = 0; // the added words: [wordsFrom, wordsTo)
        int wordsTo = 0;
    };
    QList<Span> obligatoryGroups;
};

// The alternate-word step. A query without an operator becomes one obligatory term. Each
// term marked "@" (every term when automatic is set) adds, for every group it belongs to
// (equal to one of its words, letter case ignored), the group's words: an obligatory term
// all ten as "+" words, an absent term the similar words as "\" words, an optional one the
// similar words as "/" words. Group words get the clean-up of the typed query.
AlternateWordsQuery expandAlternateWords(const QString &cleanQuery, const QList<WordGroup> &groups,
                                         bool automatic, bool wholeWordVariant);

// Gives the obligatory entries of a list split from expanded.query (with a blank
// appended) the group numbers of the spans they lie in.
void assignAlternateGroups(SearchTermList &terms, const AlternateWordsQuery &expanded);

} // namespace velnora
