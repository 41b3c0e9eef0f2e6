#pragma once

namespace velnora {

class RichTextBox;

inline constexpr char16_t selectLocationMessage[] =
    u"Please select a valid location first in 'sura:verse' format.";

// "&Go to Verse selected by the Cursor" of the windows that show text with verse
// references: the selection of the box, read as "sura:verse", is shown in the current
// main window through the jump dialog, which refuses references that name no verse.
void GoToSelectedVerse(RichTextBox *box);

} // namespace velnora
