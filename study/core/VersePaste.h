#pragma once

#include <QString>

namespace velnora {

// "Paste Verse" of the article editor: a verse from the verse table with the reader's
// note on it, laid out as the editor pastes it.

// The empty paragraphs put before a verse's footnotes for the setting txtFSpaces: the
// whole part of one less than its value when that is more than 1, so 2 or less gives
// none, 3 gives two and k gives k - 1; verse 0 (a sura's opening line) never gets any.
int versePasteFootnoteParagraphs(const QString &txtFSpaces, int verse);

// The RTF document Paste Verse inserts for the stored block `words`: the block as stored (its empty
// lines stay), `footnoteParagraphs` empty paragraphs after the first \fs20, the subtitle on one
// line when `subtitleOneLine`, the indent code before the verse tag, and then the note as plain
// text, ending in a line break (only the line break when there is no note).
QString layoutVersePaste(const QString &words, const QString &note, int footnoteParagraphs,
                         bool subtitleOneLine);

// The same for verse `verse` with the layout settings the reader has stored (txtFSpaces,
// checksb1line).
QString composeVersePaste(const QString &words, int verse, const QString &note);

} // namespace velnora
