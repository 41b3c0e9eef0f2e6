#pragma once

#include <QString>

#include <optional>

namespace velnora {

// The grid of the lists window that shows a list.
enum class HeaderListGrid
{
    Subtitles,     // HDGrid
    Footnotes,     // FDGrid
    PersonalNotes, // PNDGrid
};

// One list of the lists window: its query, its window caption and its grid.
struct HeaderList
{
    QString query;
    QString caption;
    HeaderListGrid grid = HeaderListGrid::Subtitles;
};

// The list a kind names ("Subtitles", "SubtitlesAll", "Footers", "FootersAll", "Personal
// Notes", "Personal Notes All", compared exactly), for the sura and title of the per-sura
// kinds; nothing for any other kind.
std::optional<HeaderList> headerList(const QString &kind, int sura, const QString &title);

// The rows a double-click on a list shows: the verse's sura in verse order.
QString headerJumpQuery(int sura);

} // namespace velnora
