#pragma once

#include <QString>

#include <optional>

namespace velnora {

// The rules of going to a verse: the checks of the jump dialog, the record position
// of the verse, the dialog's verse-count label, and the verse reference read near the
// caret of a text.

inline constexpr char16_t noSuchVerseMessage[] = u"Sura and/or Verse does not exist.";
inline constexpr char16_t wrongVerseNumberMessage[] = u"Wrong Verse Number";
inline constexpr char16_t locationInvalidMessage[] = u"Location invalid";
inline constexpr char16_t endOfSearchMessage[] = u"End of Search reached";

enum class JumpCheck
{
    Accepted,
    NoSuchVerse,      // "Sura and/or Verse does not exist."
    WrongVerseNumber, // "Wrong Verse Number": the opening line of a sura that has none
};

// Checks a jump to verse v of sura s, where rowCount is the number of rows sura s has
// in the verse table (0 when it has none). A sura number with a fraction names no sura.
JumpCheck checkJump(double sura, double verse, qint64 rowCount);

// The message a refusal shows; empty for an accepted jump.
QString jumpCheckMessage(JumpCheck check);

// The record position of verse v among the rows of sura s ordered by verse; a verse
// with a fraction goes to the nearest whole position, halves to the even one.
int jumpPosition(int sura, double verse);

// The jump dialog's label for a sura: "(verses " followed by its verse count and ")".
QString verseCountLabel(int sura, qint64 rowCount);

// A run of digits and ":" found around a caret.
struct CaretVerseRun
{
    int start = 0;  // position of the run's first character in the text
    int length = 0; // its length
    QString text;   // the run itself
    bool hasColon = false;
    qint64 sura = 0;  // the number before the first ":" (with a colon)
    qint64 verse = 0; // the number after it, or the run's number without a colon
};

// The verse reference named at a caret of `text` (positions as in the text, a line
// break counting as its two characters): nothing when the caret stands at the start,
// when none of the two characters before the caret and the one after it is a digit,
// or when the run around the caret holds no digit.
std::optional<CaretVerseRun> caretVerseRun(const QString &text, int caret);

} // namespace velnora
