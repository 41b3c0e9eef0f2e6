#pragma once

#include "ComprehensiveSearch.h"
#include "TermEmphasis.h"

#include <QList>
#include <QStringList>

namespace velnora {

class RichTextBox;

// Writes the matching blocks of the comprehensive search at the end of its pane, each as
// a line break, then the block (each of its rows' verse block on a line of its own) or,
// with firstVerseOnly, the verse block of its first row alone, then a line break and the
// dash line. The terms stand out in the style given. Each row's verse block is read
// and emphasised once however many blocks hold it.
void writeComprehensivePane(RichTextBox *pane, const QList<ComprehensiveRow> &rows,
                            const QList<VerseBlock> &blocks, bool firstVerseOnly,
                            const QStringList &terms, const EmphasisStyle &style);

} // namespace velnora
