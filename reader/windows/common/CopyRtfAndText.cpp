#include "CopyRtfAndText.h"

#include "Clipboard.h"
#include "RtfReader.h"

namespace velnora {

QString copyPlainText(const QString &rtf)
{
    // The character behind "\'af" in code page 1252, replaced in the text only, so that an
    // escaped backslash followed by "'af" stays as it is.
    QString text = rtfToPlainText(rtf);
    text.replace(QChar(0x00AF), QStringLiteral("--"));
    return text;
}

void CopyRtfAndText(const QString &rtf)
{
    clipboard().setRtfAndText(rtf, copyPlainText(rtf));
}

} // namespace velnora
