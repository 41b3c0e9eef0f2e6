#pragma once

#include "ComprehensiveSearch.h"

#include <QList>

namespace velnora {

class RichTextBox;

// Writes the matching blocks of the comprehensive search at the end of its pane, each as
// a line break, then the block (each of its rows' verse block followed by a line break)
// or, with firstVerseOnly, the verse block of its first row alone, then a line break and
// the dash line. Each row's verse block is read once however many blocks hold it.
void writeComprehensivePane(RichTextBox *pane, const QList<ComprehensiveRow> &rows,
                            const QList<VerseBlock> &blocks, bool firstVerseOnly);

} // namespace velnora
