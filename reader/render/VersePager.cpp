#include "VersePager.h"

#include <algorithm>
#include <cmath>

namespace velnora {

int nextSura(int sura)
{
    return sura < lastSura ? sura + 1 : firstSura;
}

int previousSura(int sura)
{
    return sura > firstSura ? sura - 1 : lastSura;
}

EndButtons endButtonsAt(int position, int rowCount)
{
    EndButtons buttons;
    if (position == rowCount)
        buttons.next = true;
    else if (position == 1)
        buttons.previous = true;
    return buttons;
}

int lastPageStart(int rowCount, int versesPerPage)
{
    return rowCount > versesPerPage ? rowCount - versesPerPage + 1 : 1;
}

namespace {

EndButtons consultedButtons(const PagerState &state)
{
    return state.topicMode ? EndButtons{} : state.shown;
}

PagerMove moveTo(int position)
{
    return {PagerStep::MoveTo, position};
}

// Page Up and Left: at the first row the "<" action, else back by the step or to the
// first row.
PagerMove backMove(const PagerState &state, int step)
{
    if (state.position <= 1 || consultedButtons(state).previous)
        return {PagerStep::PreviousSura, 0};
    return moveTo(std::max(1, state.position - step));
}

} // namespace

PagerMove pageDownMove(const PagerState &state)
{
    const int step = std::max(1, state.largeChange);
    const int ahead = state.rowCount - state.position;
    if (consultedButtons(state).next || (ahead > 0 && ahead < step))
        return {PagerStep::NextSura, 0};
    if (ahead >= step)
        return moveTo(state.position + step);
    return {};
}

PagerMove pageUpMove(const PagerState &state)
{
    return backMove(state, std::max(1, state.largeChange));
}

PagerMove rightMove(const PagerState &state)
{
    if (consultedButtons(state).next)
        return {PagerStep::NextSura, 0};
    if (state.position < state.rowCount)
        return moveTo(state.position + 1);
    return {};
}

PagerMove leftMove(const PagerState &state)
{
    return backMove(state, 1);
}

int randomSura(double r)
{
    const int sura = firstSura + static_cast<int>(std::floor(lastSura * r));
    return std::clamp(sura, firstSura, lastSura);
}

int randomPosition(int rowCount, double r)
{
    if (rowCount < 1)
        return 1;
    return std::clamp(static_cast<int>(std::floor(rowCount * r)) + 1, 1, rowCount);
}

} // namespace velnora
