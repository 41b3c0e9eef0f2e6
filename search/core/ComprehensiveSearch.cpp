#include "ComprehensiveSearch.h"

#include "Recordset.h"
#include "RtfReader.h"
#include "SideBySide.h"

#include <QHash>
#include <QStringMatcher>
#include <QThread>

#include <algorithm>
#include <functional>

namespace velnora {

namespace {

// Runs work on the rows [begin, end) of count rows in a few chunks at once: the texts of
// the whole book are read and searched in every comprehensive search. Each chunk writes
// only its own rows.
void forEachChunk(qsizetype count, const std::function<void(qsizetype, qsizetype)> &work)
{
    constexpr qsizetype leastRows = 512;
    const qsizetype chunks =
        std::clamp<qsizetype>(count / leastRows, 1, std::clamp(QThread::idealThreadCount(), 1, 8));
    const qsizetype step = (count + chunks - 1) / chunks;
    runSideBySide(int(chunks), [&work, count, step](int c) {
        const qsizetype begin = c * step;
        work(begin, std::min(count, begin + step));
    });
}

} // namespace

QString comprehensiveSourceSql(bool chronological)
{
    return chronological ? QStringLiteral("Select * from Lumtex,SuraTable where "
                                          "Lumtex.sura=SuraTable.chOrder order by "
                                          "SuraTable.rvOrder, verse")
                         : QStringLiteral("Select * from Lumtex order by sura, verse");
}

std::optional<int> parseBlockSize(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 2;
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int size = trimmed.toInt(&ok);
    if (!ok || size < 1)
        return std::nullopt;
    return size;
}

QString blockSizeMessage()
{
    return QStringLiteral("Please enter a whole number of verses (1 or more).");
}

QList<ComprehensiveRow> comprehensiveRows(const Recordset &rows)
{
    QList<ComprehensiveRow> out;
    const int sura = rows.fieldIndex(QStringLiteral("sura"));
    const int words = rows.fieldIndex(QStringLiteral("Words"));
    if (sura < 0 || words < 0)
        return out;
    out.resize(rows.recordCount());
    for (int row = 0; row < rows.recordCount(); ++row) {
        out[row].sura = rows.valueAt(row, sura).toInt();
        out[row].words = rows.valueAt(row, words).toString();
    }
    ComprehensiveRow *data = out.data();
    forEachChunk(out.size(), [data](qsizetype begin, qsizetype end) {
        for (qsizetype row = begin; row < end; ++row)
            data[row].plainText = rtfToPlainText(data[row].words);
    });
    return out;
}

QList<VerseBlock> matchingVerseBlocks(const QList<ComprehensiveRow> &rows, int size,
                                      const QList<TermCondition> &conditions,
                                      Qt::CaseSensitivity caseSensitivity)
{
    QList<VerseBlock> blocks;
    const qsizetype count = rows.size();
    if (size < 1 || conditions.isEmpty() || count < size)
        return blocks;

    // No term holds a line break, so a term found in a block is found in one of its rows:
    // each row is searched once for each term.
    QHash<QString, QList<bool>> found;
    for (const TermCondition &condition : conditions) {
        for (const QString &term : condition.alternatives) {
            if (found.contains(term))
                continue;
            QList<bool> in(count);
            bool *hits = in.data();
            forEachChunk(count, [&](qsizetype begin, qsizetype end) {
                const QStringMatcher matcher(term, caseSensitivity);
                for (qsizetype r = begin; r < end; ++r)
                    hits[r] = matcher.indexIn(rows.at(r).plainText) >= 0;
            });
            found.insert(term, in);
        }
    }

    for (qsizetype first = 0; first + size <= count; ++first) {
        VerseBlock block;
        const int sura = rows.at(first).sura;
        for (qsizetype r = first; r < first + size; ++r) {
            if (rows.at(r).sura == sura)
                block.rows.append(int(r));
        }
        const bool matches = meetsTermConditions(conditions, [&](const QString &term) {
            const QList<bool> &in = *found.constFind(term);
            for (int r : block.rows) {
                if (in.at(r))
                    return true;
            }
            return false;
        });
        if (matches)
            blocks.append(block);
    }
    return blocks;
}

QList<VerseBlock> matchingVerseBlocks(const QList<ComprehensiveRow> &rows, int size,
                                      const SearchRequest &request)
{
    return matchingVerseBlocks(rows, size, termConditions(request.terms),
                               request.caseFlag == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

QString blockSeparatorLine()
{
    return QString(79, QLatin1Char('-'));
}

QString stoppedFillLine(int shown, int total)
{
    return QStringLiteral("The search was stopped: %1 of the %2 matching sets of verses are "
                          "shown.")
        .arg(shown)
        .arg(total);
}

} // namespace velnora
