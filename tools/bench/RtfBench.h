#pragma once

#include "BenchTable.h"

#include <QStringList>

namespace velnora::bench {

// The stored verse blocks (`Lumtex`.`Words`) of a language database, in verse order.
QStringList readVerseBlocks(const QString &databasePath, QString *error);

// RTF read plus write of every block into and out of a fresh document, per block, beside
// QTextDocument::setPlainText of the block's visible text. `details` gets the split into
// reading and writing.
BenchRow measureRtf(const QStringList &blocks, int repetitions, QString *details);

} // namespace velnora::bench
