#pragma once

class QTextCursor;
class QTextDocument;

namespace velnora {

// Layout steps of the reading pane that act on a verse block's document.

// Empty lines out: no two line breaks follow each other any more (an empty first
// line before text stays) and the text does not end with a line break.
void removeEmptyLines(QTextDocument *document);

// The subtitle, everything before the verse tag's "[", on one line: its line breaks
// become single blanks and the verse starts a line of its own. A block without "["
// or without subtitle text stays as it is.
void joinSubtitleLine(QTextDocument *document);

// Inserts the whole of `source` at the cursor, its paragraphs keeping their own
// paragraph and character formats; the first paragraph continues the cursor's one and
// takes the source's paragraph format. The cursor ends after the insertion.
void insertDocument(QTextCursor &cursor, const QTextDocument &source);

} // namespace velnora
