#pragma once

#include <QByteArray>
#include <QString>

namespace velnora {

// The text of an HTML page file: decoded by its byte-order mark or its meta charset
// ("<meta charset=...>" or the http-equiv form), code page 1252 when it names none.
QString decodeHtml(const QByteArray &html);

// The visible text of an HTML page, as a reader copies it: blocks (paragraphs, headings,
// list items, table rows, line breaks) joined with CR LF, never a bare line feed; blanks
// collapsed outside <pre>; scripts, styles, the title and comments left out; character
// references decoded. Needs no display and no GUI application.
QString htmlToText(const QByteArray &html);
QString htmlTextToPlainText(const QString &html);

} // namespace velnora
