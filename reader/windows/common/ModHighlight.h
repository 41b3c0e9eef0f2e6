#pragma once

#include "ColorValue.h"

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace velnora {

class RichTextBox;

// Colour highlighting in a rich-text box, for every window that shows RTF: the reading
// pane, the results panes and the article editor. The highlight is written into the
// box's RTF ("\highlightN " before a run and a code that resumes the earlier highlight
// after it). While a routine rewrites a box, the window `form` does not repaint, unless
// noLock is true (the routines pass true to one another); each reads the box's RTF once
// and writes it once, however many occurrences there are.

// The highlight colour of a list of the palette's entries (`cboWord`) for its selected
// entry, and the list's text colour set to go with it; with no entry selected, black,
// and the text colour stays as it was.
ColorValue GetHLColor(QComboBox *list);

// Highlights every occurrence of the word (letter case ignored) in the colour; the
// first visible line stays where it was and the caret goes to the start. A word that
// does not occur, or an empty one, leaves the box untouched.
void HighlightWord(QWidget *form, RichTextBox *box, const QString &word, ColorValue color,
                   bool noLock = false);
// The same for several words at once, in one rewrite of the box.
void HighlightWords(QWidget *form, RichTextBox *box, const QStringList &words, ColorValue color,
                    bool noLock = false);

// Highlights the selection in the colour; the highlight in effect after the selection
// goes on behind it. The caret goes to the selection's start; nothing stays selected.
void HighlightSelection(QWidget *form, RichTextBox *box, ColorValue color, bool noLock = false);

// Takes every highlight out of the box; the first visible line stays where it was.
void RemoveHighlight(QWidget *form, RichTextBox *box, bool noLock = false);

// The box's colour table: position k the colour of index k, position 0 the automatic
// entry (0).
QList<ColorValue> LoadColorTable(RichTextBox *box);

// Scrolls the box until `line` (0-based, as laid out) is its first visible line.
void RestoreTopLine(QWidget *form, RichTextBox *box, int line, bool noLock = false);

} // namespace velnora
