#pragma once

#include <QString>

namespace velnora {

// Puts RTF text on the clipboard in both flavours: the RTF unchanged, and its plain text,
// where the dash the verse blocks write as "\'af" reads "--", as a plain-text editor
// cannot show it. Every copy command of the program but the custom copy goes through here.
void CopyRtfAndText(const QString &rtf);

// The plain-text flavour of CopyRtfAndText.
QString copyPlainText(const QString &rtf);

} // namespace velnora
