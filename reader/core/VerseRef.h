#pragma once

#include <QString>
#include <QtGlobal>

namespace velnora {

inline constexpr int suraCount = 114;

// A verse reference: sura 1 to 114 and verse. Verse 0 is a sura's opening line, which
// every sura has except suras 1 and 9.
struct VerseRef
{
    int sura = 0;
    int verse = 0;

    friend constexpr bool operator==(const VerseRef &, const VerseRef &) = default;
};

// Whether the sura's rows begin with an opening line (verse 0).
constexpr bool hasOpeningLine(int sura)
{
    return sura != 1 && sura != 9;
}

// The reference as one number, sura * 1000 + verse; verse ranges are selected by it.
constexpr qint64 verseKey(int sura, int verse)
{
    return qint64(sura) * 1000 + verse;
}
constexpr qint64 verseKey(const VerseRef &ref)
{
    return verseKey(ref.sura, ref.verse);
}

// The 1-based record position of a verse among its sura's rows in verse order: the
// opening line stands first, so verse v is row v + 1, and row v in suras 1 and 9.
constexpr qint64 versePosition(int sura, qint64 verse)
{
    return hasOpeningLine(sura) ? verse + 1 : verse;
}
constexpr qint64 versePosition(const VerseRef &ref)
{
    return versePosition(ref.sura, ref.verse);
}

// A sura's verse count from the number of its rows: the opening line is not a verse.
constexpr qint64 countVerses(int sura, qint64 rowCount)
{
    return hasOpeningLine(sura) ? rowCount - 1 : rowCount;
}

// The text form "sura:verse".
QString suraVerseText(const VerseRef &ref);

// Reads a "sura:verse" text: split at the first ":", every character that is not a
// digit becomes a blank, and the digits of each side are read as one number (blanks
// between them do not split it; "2 5" is 25). A side without digits is 0; a text
// without ":" is all sura. Numbers too large for an int read as the largest int.
VerseRef parseSuraVerseText(const QString &text);

// The number the digits of a text make when everything else is taken away, as the
// sides of a "sura:verse" text are read. No digits give 0; too many the largest int.
int digitsValue(QStringView text);

// The tag that begins the verse proper inside a stored verse block: "[2:255] ".
QString verseTag(const VerseRef &ref);

} // namespace velnora
