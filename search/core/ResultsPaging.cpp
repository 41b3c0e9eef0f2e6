#include "ResultsPaging.h"

#include <algorithm>

namespace velnora {

namespace {

// The grid caption's parts around the count.
struct CaptionParts
{
    const char *before;
    const char *after;
};

CaptionParts captionOf(SearchText text)
{
    switch (text) {
    case SearchText::Verses:
        return {"Quran: ", " Records"};
    case SearchText::Lumtex:
        return {"Lumtex: ", " Records"};
    case SearchText::VerseNotes:
        return {"My Notes (basic search): ", " (Verses)"};
    case SearchText::GeneralNotes:
        return {"My Notes: ", " (Other)"};
    case SearchText::Subtitles:
        return {"Subtitles: ", " Records"};
    case SearchText::Footnotes:
        return {"Footnotes: ", " Records"};
    case SearchText::Pages:
        return {"Proclamation, Introduction, Appendices etc.:: ", " Records"};
    case SearchText::Titles:
        return {"Titles: ", " Records"};
    case SearchText::Glossary:
        return {"Glossary: ", " Records"};
    case SearchText::Index:
        return {"Index: ", " Records"};
    case SearchText::Topics:
        return {"Created Topics: ", " Records"};
    }
    return {"", ""};
}

} // namespace

ResultsBlock resultsBlock(int button)
{
    const int n = std::clamp(button, 0, resultsPageButtons - 1);
    const int first = n * resultsBlockSize + 1;
    return {first, n == resultsPageButtons - 1 ? 0 : first + resultsBlockSize - 1};
}

QString resultsBlockCaption(int button)
{
    const ResultsBlock block = resultsBlock(button);
    if (block.first == 1)
        return QStringLiteral("1 to %1").arg(block.last);
    if (block.last == 0)
        return QStringLiteral("%1-End").arg(block.first);
    return QStringLiteral("%1-%2").arg(block.first).arg(block.last);
}

bool listsDirectly(int hits)
{
    return hits >= 1 && hits < resultsBlockSize;
}

int visiblePageButtons(int hits)
{
    if (hits <= resultsBlockSize)
        return 0;
    const int blocks = (hits + resultsBlockSize - 1) / resultsBlockSize;
    return std::min(blocks, resultsPageButtons);
}

QString matchedVersesHeader(int hits)
{
    const QString stars = QString(45, QLatin1Char('*')) + QStringLiteral("\r\n");
    return stars + QStringLiteral("Total No. of Matched Verses: ") + QString::number(hits) +
           QStringLiteral("\r\n") + stars;
}

QString resultsGridCaption(SearchText text, int hits)
{
    const CaptionParts parts = captionOf(text);
    return QLatin1String(parts.before) + QString::number(hits) + QLatin1String(parts.after);
}

QString resultsFailedCaption(SearchText text)
{
    return QLatin1String(captionOf(text).before) + QStringLiteral("the search failed");
}

QString searchFailedMessage()
{
    return QStringLiteral("The search could not be completed: ");
}

} // namespace velnora
