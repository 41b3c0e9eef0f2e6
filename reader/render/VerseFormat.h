#pragma once

#include "ReaderSettings.h"

#include <QString>

#include <functional>
#include <optional>

namespace velnora {

// How the reading pane lays out a stored verse block: the display settings as the
// renderer uses them, and the steps from the stored RTF to the RTF the pane shows.
//
// A stored block is an RTF document: the subtitle (what stands before the first "["),
// the verse from its "[sura:verse]" tag, and the footnotes from the first \fs20. The
// verses and subtitles are marked \fs21, some runs \fs24, the footnotes \fs20; the
// font table names "Times New Roman".

struct VerseFormatOptions
{
    std::optional<int> verseSizeCode;    // replaces \fs21 (verses and subtitles)
    std::optional<int> wordSizeCode;     // replaces \fs24
    std::optional<int> footnoteSizeCode; // replaces \fs20; unset: no footnote layout
    bool hideFootnotes = false;          // cut the footnotes (never those of verse 0)
    int footnoteSpaces = 0;              // empty paragraphs before the footnotes
    QString font;                        // replaces "Times New Roman" when not empty
    bool subtitleOneLine = false;        // the subtitle on one line
    int verseSpaces = 0;                 // empty lines after each verse of a page
    // The layout of a pane that lists stored blocks (the results of a search): every "["
    // indented, and the footnotes spaced whether or not a footnote size is set. The
    // reading pane indents the verse's tag only and spaces the footnotes it sizes.
    bool listLayout = false;
};

// The options from the reader's settings, each key read through `setting`:
// `subSize`, `VWSize`, `FNSize`, `dispFN`, `txtFSpaces`, `VWFont`, `checksb1line`,
// `numspaces`.
VerseFormatOptions verseFormatOptions(const std::function<QString(ReaderKey)> &setting);

// The same from the reader's settings store; an empty `VWSize` is first stored as
// "10.5".
VerseFormatOptions readVerseFormatOptions();

// The options of a pane that lists the hits of a search, each key read through
// `setting`: `txtFSpaces` empty paragraphs before the footnotes (the number the text
// begins with) and `numspaces` lines after each block (the text as a whole number; 0
// when it is none), each to the nearest whole number; the subtitle on one line when
// `oneLineSubtitle` and `checksb1line` is "1". No display sizes, font or footnote hiding.
VerseFormatOptions listPaneOptions(const std::function<QString(ReaderKey)> &setting,
                                   bool oneLineSubtitle);
// The same from the reader's settings store.
VerseFormatOptions readListPaneOptions(bool oneLineSubtitle);

// The RTF size code of a point size: twice its value, a half rounded to the even
// whole number. Nothing for empty text or a size that is no positive number.
std::optional<int> sizeCodeOf(const QString &pointSize);

// A count of empty lines from a setting: the whole part of its numeric value, 0 below 1,
// at most 100.
int spacesSetting(const QString &text);

// A block whose text is itself RTF code (it was stored as the text of another
// document) gives that code; other blocks come back as they are.
QString unwrapRtfCode(const QString &rtf);

// The block with its empty lines and its trailing line break taken out.
QString cleanVerseBlock(const QString &rtf);

// The size codes, footnotes, indent of the verse at its "[", and font of a block, as
// the options say; `verse` is the block's verse number (verse 0 keeps its footnotes
// and gets no empty paragraphs before them).
QString formatVerseBlock(const QString &rtf, int verse, const VerseFormatOptions &options);

} // namespace velnora
