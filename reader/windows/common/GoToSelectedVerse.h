#pragma once

class QWidget;

namespace velnora {

class RichTextBox;
class Velnora2;

inline constexpr char16_t selectLocationMessage[] =
    u"Please select a valid location first in 'sura:verse' format.";

// Records the main window's position (setSuraVerse): the sura and verse of its verse
// cursor as they stand. A window without a current verse records nothing.
void recordMainWindowPosition(Velnora2 *window);

// "&Go to Verse selected by the Cursor" of the windows that show text with verse
// references: the selection of the box, read as "sura:verse", is shown in the current
// main window through the jump dialog, which refuses references that name no verse.
void GoToSelectedVerse(RichTextBox *box);

// "&Footnotes for Verse selected by the Cursor": the footnotes of the verse that the
// box's selection names ("sura:verse"), in the notes dialog owned by `owner`; a verse
// without footnotes is told so.
void FootnotesForSelectedVerse(RichTextBox *box, QWidget *owner);

} // namespace velnora
