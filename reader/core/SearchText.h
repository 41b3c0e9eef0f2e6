#pragma once

#include <QString>

namespace velnora {

// What an empty or null source text becomes in a search copy.
enum class EmptySource
{
    OneBlank,  // most copies: the copy is " "
    EmptyText, // the glossary-and-index, sura-table and articles copies: the copy is ""
};

// The normalised search copy of a text, as the derived tables and the stored note
// copies hold it: every word stands between single blanks, the copy begins and ends
// with one blank, punctuation and symbols are blanks, apostrophes and single quotes
// are gone, double quotes are blanks, a few accented letters are folded and each
// CR LF is a blank. A null text counts as empty and gives " ".
QString makeSearchText(const QString &text);

// The same, with the given rule for an empty or null source.
QString makeSearchText(const QString &text, EmptySource emptySource);

// Steps shared with the builder's cleaning of page texts.
// Folds "ã", "Ã", "î", "û", "ä", "å" to "a", "A", "i", "u", "a", "a" (exact case).
void foldSearchLetters(QString &text);
// Turns each CR LF into a blank, then makes every pair of blanks one, eleven times.
void joinLinesAndBlanks(QString &text);

} // namespace velnora
