#pragma once

#include "ColorValue.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velnora {

// The RTF side of colour highlighting, shared by every box that highlights words.

// The colour table of a document: position k holds the colour of index k, position 0
// the automatic entry (0). A document without a table gives {0}.
QList<ColorValue> colorTableOf(const QString &rtf);

// Every occurrence of each word (letter case ignored, in the document text only, never
// in a control word, font name or colour table) between "\highlightN " and a code that
// resumes the highlight in effect before it; N is the colour's index, the colour being
// added to the table when it is missing. Black, the table's automatic entry, and words
// that are empty or blanks only highlight nothing. Where no word occurs the text comes
// back unchanged.
QString highlightWordsInRtf(const QString &rtf, const QStringList &words, ColorValue color);

} // namespace velnora
