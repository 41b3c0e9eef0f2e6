#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace velnora {

// The word occurrence counter's counting and its query on the verse tables.

// The positions at which `charactersToCheckFor` stands in `theString`, letter case exact,
// overlapping occurrences included ("aa" stands twice in "aaa"). An empty text to look for
// stands nowhere.
qint64 CountCharacters(QStringView theString, QStringView charactersToCheckFor);

// The scope condition of a range of suras ("sura>=2 and sura<=5"), or of a list of suras
// separated by commas ("sura=2 or sura=5 or sura=7"). Each box holds one whole number from 1
// to 114, the list such numbers, blanks allowed around them; anything else gives nothing.
std::optional<QString> suraRangeCondition(const QString &first, const QString &last);
std::optional<QString> suraListCondition(const QString &list);

inline constexpr char16_t suraNumbersMessage[] =
    u"Please enter sura numbers from 1 to 114 (a list separated by commas).";

// The count's query: the rows of `Q` (plain) or `Q1` (whole words) that hold the searched
// text, letter case ignored, within the scope condition (none when empty), by sura and verse.
QString occurrenceQuery(const QString &searchText, bool wholeWord, const QString &scope);

// The text the count looks for: as typed, with a blank on either side for whole words.
QString countedText(const QString &searchText, bool wholeWord);

// The report: "Word=", the search text, a line break, "Count=" and the count in signed form.
QString occurrenceReport(const QString &searchText, qint64 count);

} // namespace velnora
