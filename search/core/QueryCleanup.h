#pragma once

#include <QString>

namespace velnora {

// The clean-up a query gets in the search dialog before any search step sees it.

// The accent folds: "ã", "Ã", "î", "û" become "a", "A", "i", "u" (letter case exact), then
// "ä", "å", "ã" become "a" whatever their letter case ("Ä" and "Å" too).
QString foldSearchAccents(const QString &query);

// Control characters never reach a search: line breaks and tabs become blanks, NUL and
// the other control characters are dropped.
QString stripControlCharacters(const QString &query);

// The whole-word and ignore-special clean-up: every apostrophe removed, each ":", ";", "-",
// "[" and "]" made a blank, then four passes that each make every pair of blanks one.
QString wholeWordCleanup(const QString &query);

// A term of the whole-word and ignore-special searches as the normalised tables would
// hold it (makeSearchText's character rules), without the blanks at its ends: punctuation
// a blank, quotes gone, accents folded, runs of blanks one.
QString normalisedSearchTerm(const QString &term);

// The query the dialog keeps and gives back to its box: control characters stripped and
// accents folded. Apostrophes stay single: they are doubled only where the query stands
// inside an SQL literal.
QString cleanSearchQuery(const QString &query);

// What a word read from a word group becomes before it joins a query: the same clean-up
// as the typed query (with the whole-word clean-up when that variant is on), and operator
// characters and "@" made blanks, so that a group word stays one term.
QString cleanGroupWord(const QString &word, bool wholeWordVariant);

} // namespace velnora
