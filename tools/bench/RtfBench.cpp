#include "RtfBench.h"

#include "RtfReader.h"
#include "RtfWriter.h"

#include <QElapsedTimer>
#include <QTextDocument>

#include <sqlite3.h>

namespace velnora::bench {

QStringList readVerseBlocks(const QString &databasePath, QString *error)
{
    QStringList blocks;
    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT Words FROM Lumtex ORDER BY Sura, Verse", -1, &stmt,
                           nullptr) != SQLITE_OK) {
        *error = QStringLiteral("cannot read the verse blocks of ") + databasePath +
                 QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(stmt, 0));
            blocks.append(text ? QString::fromUtf16(text, sqlite3_column_bytes16(stmt, 0) / 2)
                               : QString());
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return blocks;
}

BenchRow measureRtf(const QStringList &blocks, int repetitions, QString *details)
{
    BenchRow row;
    row.figure = QStringLiteral("RTF read + write of one verse block");
    row.unit = QStringLiteral("µs");
    row.reference = QStringLiteral("QTextDocument::setPlainText, same text");
    row.limit = 100;
    if (blocks.isEmpty()) {
        row.note = QStringLiteral("no verse blocks");
        return row;
    }

    QStringList plainTexts;
    for (const QString &block : blocks)
        plainTexts.append(rtfToPlainText(block));

    const double count = double(blocks.size());
    QList<double> reads;
    QList<double> writes;
    qsizetype written = 0; // RTF written; used, so that no work can be left out
    qsizetype plainChars = 0;
    for (int i = 0; i < repetitions; ++i) {
        qint64 readNs = 0;
        qint64 writeNs = 0;
        QElapsedTimer clock;
        for (const QString &block : blocks) {
            QTextDocument document;
            clock.start();
            readRtf(block, &document);
            readNs += clock.nsecsElapsed();
            clock.start();
            written += writeRtf(document).size();
            writeNs += clock.nsecsElapsed();
        }
        reads.append(double(readNs) / 1e3 / count);
        writes.append(double(writeNs) / 1e3 / count);
        row.samples.append(double(readNs + writeNs) / 1e3 / count);

        qint64 plainNs = 0;
        for (const QString &text : plainTexts) {
            QTextDocument document;
            clock.start();
            document.setPlainText(text);
            plainNs += clock.nsecsElapsed();
            plainChars += document.characterCount();
        }
        row.refSamples.append(double(plainNs) / 1e3 / count);
    }
    *details =
        QStringLiteral("RTF per block: read %1 µs, write %2 µs (%3 blocks, %4 k characters of RTF "
                       "written, %5 k characters of plain text per pass)")
            .arg(median(reads), 0, 'f', 1)
            .arg(median(writes), 0, 'f', 1)
            .arg(blocks.size())
            .arg(written / repetitions / 1024)
            .arg(plainChars / repetitions / 1000);
    return row;
}

} // namespace velnora::bench
