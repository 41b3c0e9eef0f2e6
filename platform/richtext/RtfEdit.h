#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QRgb>
#include <QString>

namespace velnora {

// Edits of RTF source text that act on tokens, never on letters that merely look like a
// control word: "\par" is not the text "par", and a verse that says "fs21" is text. Each
// is a pure function; the result is RTF text again. Control words keep their delimiting
// blank where they had one.

// Gives every control word `word` the parameter the map names for its old one, all in
// one pass, so that one mapping never re-maps another's result:
// rtfMapWordParameter(rtf, u"fs", {{21, 28}, {24, 21}, {20, 24}}).
QString rtfMapWordParameter(const QString &rtf, QStringView word, const QHash<int, int> &map);

// The text before the first control word `word` with the parameter (the footnotes of a
// verse block start at the first \fs20), with the groups it leaves open closed again.
// Text without that word comes back unchanged.
QString rtfCutFromWord(const QString &rtf, QStringView word, int param);

// Inserts `insertion` (RTF code) right after the first control word `word` with the
// parameter, such as "\par " after the first \fs20. Unchanged when there is none.
QString rtfInsertAfterWord(const QString &rtf, QStringView word, int param,
                           const QString &insertion);

// Inserts `insertion` (RTF code, such as "\li1 ") just before the first `target`
// character of the document text (not of a font name or other destination).
QString rtfInsertBeforeText(const QString &rtf, QChar target, const QString &insertion);
// The same before every `target` character of the document text.
QString rtfInsertBeforeEveryText(const QString &rtf, QChar target, const QString &insertion);

// Replaces the font name `from` (letter case ignored) by `to` in the font table only.
QString rtfReplaceFontName(const QString &rtf, const QString &from, const QString &to);

// Every occurrence of `term` in the document text (letter case ignored, within one run
// of text) written in capitals between "\b " and "\b0 "; where the text is already
// bold it stays bold after the term. A term with complex-script letters in a run whose
// \ab is off gets "\ab" and "\ab0" beside them, as those letters take their bold from it.
QString rtfEmphasizeTerm(const QString &rtf, const QString &term);

// Every occurrence of `term` in the document text, in exactly its letter case, written
// in capitals; nothing else of its format changes.
QString rtfCapitalizeTerm(const QString &rtf, const QString &term);

// Every occurrence of `term` in the document text (letter case ignored) between
// "\highlightN " and "\highlight0 ", N being a colour-table index; where another
// highlight was in effect it resumes after the term.
QString rtfHighlightTerm(const QString &rtf, const QString &term, int colorIndex);

// Removes every highlight code, "\highlight" with its whole number and its blank.
QString rtfRemoveHighlights(const QString &rtf);

// Removes the character-spacing codes \expndtwN with N from `min` to `max`.
QString rtfRemoveCharacterSpacing(const QString &rtf, int min = -25, int max = 25);

// The colour table: position k holds the colour of index k, position 0 the automatic
// entry (0). Colours as QRgb without alpha. A text without a table gives {0}.
QList<QRgb> rtfColorTable(const QString &rtf);

// The colour's index in the colour table (0 when it is not there).
int rtfColorIndex(const QString &rtf, const QColor &color);

// The text with the colour in its colour table, added at the end (or in a new table
// after the font table) when missing; *index receives its index.
QString rtfWithColor(const QString &rtf, const QColor &color, int *index);

} // namespace velnora
