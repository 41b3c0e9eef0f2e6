#pragma once

namespace velnora {

// The arithmetic of moving through the book in a main window: the verse scroll bar
// with its end buttons, the page keys of the reading pane, the wrap from the last
// sura to the first and back, and the random verse. Positions are the 1-based record
// positions of the main verse cursor; the scroll bar's minimum is 1 and its maximum
// the cursor's row count.

inline constexpr int firstSura = 1;
inline constexpr int lastSura = 114;

// The sura after s (sura 1 after sura 114) and the one before it (114 before 1).
int nextSura(int sura);
int previousSura(int sura);

// Which end buttons the scroll bar shows at a position: ">" on the last row, else
// "<" on the first row (with a single row ">" wins).
struct EndButtons
{
    bool next = false;
    bool previous = false;
    bool operator==(const EndButtons &) const = default;
};
EndButtons endButtonsAt(int position, int rowCount);

// The position where the last page of a sura of rowCount rows begins.
int lastPageStart(int rowCount, int versesPerPage);

// What a movement key asks for.
enum class PagerStep
{
    Stay,         // nothing happens
    MoveTo,       // the cursor goes to `position` of the same rows
    NextSura,     // the ">" action: the next sura from its first row
    PreviousSura, // the "<" action: the previous sura on its last page
};

struct PagerMove
{
    PagerStep step = PagerStep::Stay;
    int position = 0;
    bool operator==(const PagerMove &) const = default;
};

// What the pager knows when a key arrives. In topic mode the end buttons neither act
// nor follow the scroll bar, so their shown state is not consulted there.
struct PagerState
{
    int position = 1;
    int rowCount = 0;
    int largeChange = 1;
    EndButtons shown;
    bool topicMode = false;
};

PagerMove pageDownMove(const PagerState &state);
PagerMove pageUpMove(const PagerState &state);
PagerMove rightMove(const PagerState &state);
PagerMove leftMove(const PagerState &state);

// Random verse: a sura from r in [0, 1), every sura equally likely, and a position
// among a sura's rows from r' in [0, 1), every row (the opening line too) equally likely.
int randomSura(double r);
int randomPosition(int rowCount, double r);

} // namespace velnora
