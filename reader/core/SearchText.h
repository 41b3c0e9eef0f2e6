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

// What the character rules of makeSearchText make of one character: a blank, a
// character, or searchCharRemoved (quotes and apostrophes are dropped).
constexpr int searchCharRemoved = -1;
int searchChar(char16_t c);

// Steps shared with the builder's cleaning of page texts.
// The letter "ã", "Ã", "î", "û", "ä" or "å" folded to "a", "A", "i", "u", "a", "a" (exact
// case); any other character unchanged.
inline char16_t foldSearchLetter(char16_t c)
{
    switch (c) {
    case 0x00E3: // ã
    case 0x00E4: // ä
    case 0x00E5: // å
        return u'a';
    case 0x00C3: // Ã
        return u'A';
    case 0x00EE: // î
        return u'i';
    case 0x00FB: // û
        return u'u';
    default:
        return c;
    }
}
// Each CR LF pair a blank, then every pair of blanks made one, eleven passes in a row.
void joinLinesAndBlanks(QString &text);

// The normalised copy of a verse note or of the general notes that is kept beside it: a
// single blank for an empty note.
QString noteSearchCopy(const QString &note);

} // namespace velnora
