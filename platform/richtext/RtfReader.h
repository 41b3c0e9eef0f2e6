#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace velnora {

// What reading RTF text found. The document always holds what could be read.
struct RtfReadResult
{
    bool isRtf = false;   // the text began with "{\rtf"; otherwise it was taken as plain text
    bool damaged = false; // broken input (unbalanced braces, bad hex, too deep, too long)
    QString message;      // a sentence for the user when the text was not RTF or damaged
    // What the document cannot hold, so that RTF written from it lacks what the text had:
    bool flattenedTables = false; // table cells, read as text separated by tabs
    bool droppedPictures = false; // pictures, drawn shapes and embedded objects, left out
    bool droppedNotes = false;    // footnotes, headers and footers, left out
};

// The largest font size read, in half-points (200 points): far above any page or verse, and
// below the sizes at which Qt's layout of a long text stalls for minutes.
inline constexpr int largestRtfFontSize = 400;
// The largest space before or after a paragraph, in twips (1584 points); a few paragraphs
// with millions of twips kept the layout busy for minutes.
inline constexpr int largestRtfSpacing = 31680;

// Whether the text is an RTF document (begins with "{\rtf", blanks allowed before it).
bool isRtfText(QStringView text);

// Replaces the document's content by the RTF text. Text that is not RTF goes in as plain
// text (CR LF, LF or CR a paragraph break, every paragraph left to right). The byte variant reads
// the bytes as code page 1252 outside the escapes, as RTF files are written.
RtfReadResult readRtf(const QString &rtf, QTextDocument *document);
RtfReadResult readRtf(const QByteArray &rtf, QTextDocument *document);

// The visible text of an RTF document without building a document (no GUI needed):
// paragraphs and line breaks as CR LF. Text that is not RTF is returned unchanged.
QString rtfToPlainText(const QString &rtf);

} // namespace velnora
