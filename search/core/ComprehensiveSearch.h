#pragma once

#include "SearchRequest.h"
#include "TermConditions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velnora {

class Recordset;

// The comprehensive search: runs of N continuous verses in which the terms occur together,
// not necessarily in one verse. A run (block) begins at every verse row, in the order
// chosen, and is cut at the end of its sura.

// The verse rows the search reads, in the order chosen.
QString comprehensiveSourceSql(bool chronological);

// The block size as the box "txtVD" holds it: empty counts as 2 (the box's first text);
// otherwise a whole number of 1 or more. Anything else is refused: nullopt.
std::optional<int> parseBlockSize(const QString &text);
QString blockSizeMessage();

// One verse row: its sura, its verse block (RTF) and the block's plain text.
struct ComprehensiveRow
{
    int sura = 0;
    QString words;
    QString plainText;
};

// The rows of a recordset on comprehensiveSourceSql(), in its order.
QList<ComprehensiveRow> comprehensiveRows(const Recordset &rows);

// A matching block: the rows that give it text (its first row and the rows after it of
// the same sura), as indexes into the rows.
struct VerseBlock
{
    QList<int> rows;
    bool operator==(const VerseBlock &) const = default;
};

// The blocks of `size` rows that meet the conditions, in order. A block begins at every
// row that has `size` rows from it to the end (the last size - 1 rows begin none); only
// the rows of the first row's sura count. Terms are plain substrings of the rows' plain
// text. Without conditions nothing matches.
QList<VerseBlock> matchingVerseBlocks(const QList<ComprehensiveRow> &rows, int size,
                                      const QList<TermCondition> &conditions,
                                      Qt::CaseSensitivity caseSensitivity);

// The blocks of a comprehensive search as planned: its terms' conditions, in the letter
// case it asks for.
QList<VerseBlock> matchingVerseBlocks(const QList<ComprehensiveRow> &rows, int size,
                                      const SearchRequest &request);

// The line that ends each block in the pane.
QString blockSeparatorLine();

// The line after the blocks shown when the reader stopped putting them together.
QString stoppedFillLine(int shown, int total);

} // namespace velnora
