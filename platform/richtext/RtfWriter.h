#pragma once

#include <QString>
#include <QStringView>

class QTextCursor;
class QTextDocument;

namespace velnora {

// Writes a document in the one canonical form that the text rules on RTF rely on:
//   {\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fnil\fcharset0 NAME;}...}
//   {\colortbl ;\redR\greenG\blueB;...}\viewkind4\uc1\pard...}
// on one line. Each run names both sets of properties: "\rtlch\afN\afsN" (with \ab, \ai)
// for complex-script text, "\dbch\afN" where it holds East Asian text, "\ltrch\fN\fsN"
// (with \b, \i) for all other text; the first run all of them, later runs what changed,
// always between \rtlch and \ltrch. No "fs" before the first run's "\afsN", which with
// its \fsN stands before the first text; each paragraph end "\par "; a right-to-left
// paragraph "\rtlpar" with \ql, \qr, \qc or \qj for the side it stands on; every colour
// in use (text and background) in the colour table; a highlighted run "\highlightN " ...
// "\highlight0 "; code page 1252 characters 0x80 to 0xFF as lower-case \'hh, other
// characters as \uN?.
QString writeRtf(const QTextDocument &document);

// The same for the document positions from..to; a paragraph end inside the range is
// written as "\par ".
QString writeRtf(const QTextDocument &document, int from, int to);
QString writeRtfSelection(const QTextCursor &cursor);

// Text escaped as the writer writes it: "\", "{", "}" escaped, tabs and line separators
// as control words, code page 1252 and Unicode characters as described above. The
// result may begin with a control word, so a caller that follows a control word puts
// its delimiting blank first.
QString rtfEscapeText(QStringView text);

// A font name escaped as the writer writes it into the font table: also ";" and every
// "s" that would follow an "f" as codes, so the name never reads "fs".
QString rtfEscapeFontName(QStringView name);

} // namespace velnora
