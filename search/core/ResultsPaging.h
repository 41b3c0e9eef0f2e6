#pragma once

#include "SearchCategory.h"

#include <QString>

namespace velnora {

// How a results window pages and labels its hits.

// The verse panes show their hits in blocks of 500 records, one page button a block;
// the thirteenth button shows everything from record 6001 on.
inline constexpr int resultsBlockSize = 500;
inline constexpr int resultsPageButtons = 13;

// The records a page button shows, 1-based; `last` 0 for "to the end".
struct ResultsBlock
{
    int first = 1;
    int last = 0;
};
ResultsBlock resultsBlock(int button);
// "1 to 500", "501-1000", ... "6001-End".
QString resultsBlockCaption(int button);

// Whether a pane lists its hits directly, laid out verse by verse (1 to 499 hits),
// rather than a block at a time.
bool listsDirectly(int hits);
// The page buttons a paged pane shows: one per started block of 500 past the first
// block, at most all thirteen; none for 500 hits or fewer.
int visiblePageButtons(int hits);

// The lines at the top of a verse pane: 45 asterisks, "Total No. of Matched Verses: "
// with the count, 45 asterisks, each ended by CR LF.
QString matchedVersesHeader(int hits);

// The caption of the grid that shows a text's hits, "Subtitles: 12 Records" and so on.
QString resultsGridCaption(SearchText text, int hits);
// The caption when the text's query failed: the same beginning, then the failure.
QString resultsFailedCaption(SearchText text);

// What a pane or the driver says of a query the database refused, before its error.
QString searchFailedMessage();

} // namespace velnora
