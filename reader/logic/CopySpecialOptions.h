#pragma once

#include <QString>

#include <optional>

namespace velnora {

// The choices of the custom copy as the reader settings keep them ("opFT", "opUFT",
// "chkBold", "chkItalics", "chkUnderline", "copyFont"). A value that was never stored or
// cannot be read is empty, and its control keeps its design state.
struct CopySpecialOptions
{
    std::optional<bool> formatted;
    std::optional<bool> plain;
    std::optional<bool> bold;
    std::optional<bool> italics;
    std::optional<bool> underline;
    // The font box's text; empty when no font was chosen yet.
    QString font;
};

CopySpecialOptions readCopySpecialOptions();
void saveCopySpecialOptions(const CopySpecialOptions &options);

// The entries of the font box; the first leaves the font as the text has it.
inline constexpr char16_t fontPerSettings[] = u"Font per Settings";
// What the font box shows while no font has been chosen; it changes no font either.
inline constexpr char16_t originalFont[] = u"<Original Font>";

// Whether the text of the font box names a font that a formatted copy gets.
bool namesCopyFont(const QString &fontBoxText);

} // namespace velnora
