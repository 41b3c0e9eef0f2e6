#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>

namespace velnora {

// Single-byte Windows code pages, as RTF text names them through \ansicpgN and a font's
// \fcharsetN. Qt has no codec for them (code page 1252 differs from Latin-1 in 0x80 to
// 0x9F), so the tables are our own.

// Whether the code page has its own table; others are read as code page 1252.
bool isSupportedCodePage(int codePage);

// The character of one byte in the code page.
QChar codePageChar(int codePage, uchar byte);

// Bytes in the code page as text, one character a byte.
QString decodeCodePage(int codePage, QByteArrayView bytes);

// The code page 1252 byte of a character, or -1 when the code page has none.
int cp1252Byte(QChar c);

// The code page of a font's \fcharsetN; charsets 0 and 1 use the document's code page.
int codePageForCharset(int charset, int ansiCodePage);

} // namespace velnora
