#pragma once

#include "ComprehensiveSearch.h"
#include "TermEmphasis.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace velnora {

class RichTextBox;

// Writes the matching blocks of the comprehensive search at the end of its pane, each as
// a line break, then the block (each of its rows' verse block on a line of its own) or,
// with firstVerseOnly, the verse block of its first row alone, then a line break and the
// dash line. The terms stand out in the style given. Each row's verse block is read
// and emphasised once however many blocks hold it.
// After each block but the last, progress hears how many blocks are written of how many;
// when it answers false the writing stops and, unless the pane has gone meanwhile, a line
// break and stoppedFillLine() follow the blocks written. The pane's cursor is left at its
// start. Returns the blocks written.
using PaneProgress = std::function<bool(int written, int total)>;
int writeComprehensivePane(RichTextBox *pane, const QList<ComprehensiveRow> &rows,
                           const QList<VerseBlock> &blocks, bool firstVerseOnly,
                           const QStringList &terms, const EmphasisStyle &style,
                           const PaneProgress &progress = {});

} // namespace velnora
