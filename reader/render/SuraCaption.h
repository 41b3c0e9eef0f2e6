#pragma once

#include <QString>

namespace velnora {

// Texts of the main window's frame that follow the verse cursor: the window caption
// built for a sura, and the two cumulative counters of the word GOD.

// "Sura", a blank, the sura number as a signed number (a positive number carries a
// leading blank, so two blanks follow "Sura"), ": ", the title, three blanks, then
// "   [Revelation Order: " with the trimmed rank and "]".
QString suraCaptionHead(qint64 suraNumber, const QString &title, const QString &revelationRank);

// Appended when the sura is one of the initialed suras.
inline constexpr char16_t initialedCaptionSuffix[] = u"   [Initialed]";

// "   [Verses:" followed by the verse count and "]".
QString verseCountCaptionSuffix(qint64 verseCount);

// The counters under the scroll bar, from a row's `sum` and `count` (a null value is
// empty text, so the text then ends in "= ").
QString godVerseSumText(const QString &sum);
QString godFrequencyText(const QString &count);

} // namespace velnora
