#include "TermSearchBench.h"

#include "ComprehensivePane.h"
#include "ComprehensiveSearch.h"
#include "DataControl.h"
#include "Database.h"
#include "QueryCleanup.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "SearchRequest.h"
#include "SearchResults.h"
#include "TermConditions.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <memory>

namespace velnora::bench {

namespace {

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

std::shared_ptr<Database> openEnglish(const QString &folder, QString *error)
{
    auto db = std::make_shared<Database>();
    if (!db->openLanguageDatabase(folder, QStringLiteral("English"), defaultDatabasePassword(),
                                  error))
        return nullptr;
    return db;
}

// Steps through every row of one statement; the rows read.
int stepThrough(sqlite3 *db, const QByteArray &sql, const QList<QByteArray> &patterns)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return -1;
    for (int i = 0; i < patterns.size(); ++i)
        sqlite3_bind_text(stmt, i + 1, patterns.at(i).constData(), -1, SQLITE_TRANSIENT);
    // Every column is read out, as a result set holds it.
    int rows = 0;
    qsizetype bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            sqlite3_column_text16(stmt, c);
            bytes += sqlite3_column_bytes16(stmt, c);
        }
        ++rows;
    }
    if (bytes < 0)
        return -1;
    sqlite3_finalize(stmt);
    return rows;
}

// The tables and columns the categories test, as plain SQLite reads them.
const char *const categoryColumns[][2] = {
    {"Q", "Words"},           {"LumtexSch", "Words"}, {"Lumtex", "YourNotes"},
    {"Articles1", "Words"},   {"Headers", "header"},  {"Footers", "footer"},
    {"Appendices", "Words"},  {"SuraTable", "Title"}, {"GlosIndex", "Content"},
    {"GlosIndex", "Content"}, {"Articles", "Words"},
};

} // namespace

BenchRow measureOperatorSearch(const QString &folder, const QString &query, int repetitions,
                               QString *details)
{
    BenchRow row;
    row.figure = QStringLiteral("Operator search \"%1\", every category").arg(query);
    row.unit = QStringLiteral("ms");
    row.reference = QStringLiteral("plain SQLite LIKE scan of the same tables and terms");
    row.limit = 20;

    QString error;
    const std::shared_ptr<Database> db = openEnglish(folder, &error);
    if (!db) {
        row.note = error;
        return row;
    }
    SearchOptions options;
    options.categories = SearchCategories::all();
    const SearchRequest request = planSearch(cleanSearchQuery(query), options, {});
    if (request.way != SearchWay::Operator) {
        row.note = QStringLiteral("the query holds no operator");
        return row;
    }
    SearchResults results;
    results.initialize(db);
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer clock;
        clock.start();
        results.run(request);
        row.samples.append(msSince(clock));
    }
    QStringList hits;
    for (SearchText text : searchTextOrder) {
        hits << dataControlName(text) + QLatin1Char(' ') +
                    (results.failed(text) ? QStringLiteral("failed")
                                          : QString::number(results.hitCount(text)));
    }
    *details = QStringLiteral("Operator search hits: ") + hits.join(QStringLiteral(", "));

    // The floor: one LIKE per term and table, no joins, no ordering.
    QString where;
    QList<QByteArray> patterns;
    for (const TermCondition &condition : termConditions(request.terms)) {
        QStringList any;
        for (const QString &term : condition.alternatives) {
            any << QStringLiteral("%c LIKE ?") + QString::number(patterns.size() + 1);
            patterns.append((QLatin1Char('%') + term + QLatin1Char('%')).toUtf8());
        }
        where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) +
                 (condition.absent ? QStringLiteral("NOT ") : QString()) + QLatin1Char('(') +
                 any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    sqlite3 *plain = nullptr;
    if (sqlite3_open_v2(db->path().toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        for (int i = 0; i < repetitions; ++i) {
            QElapsedTimer clock;
            clock.start();
            for (const auto &table : categoryColumns) {
                QString sql =
                    QStringLiteral("SELECT * FROM %1 WHERE ").arg(QLatin1String(table[0])) + where;
                sql.replace(QStringLiteral("%c"), QLatin1String(table[1]));
                stepThrough(plain, sql.toUtf8(), patterns);
            }
            row.refSamples.append(msSince(clock));
        }
    }
    sqlite3_close(plain);
    return row;
}

BenchRow measureComprehensiveSearch(const QString &folder, const QString &query, int repetitions,
                                    QString *details)
{
    BenchRow row;
    row.figure = QStringLiteral("Comprehensive search \"%1\", blocks of 2, whole book").arg(query);
    row.unit = QStringLiteral("ms");
    row.reference = QStringLiteral("plain SQLite read of every verse block");
    row.limit = 50;

    QString error;
    const std::shared_ptr<Database> db = openEnglish(folder, &error);
    if (!db) {
        row.note = error;
        return row;
    }
    const SearchRequest request = planComprehensiveSearch(cleanSearchQuery(query), {});
    const QList<TermCondition> conditions = termConditions(request.terms);
    qsizetype found = 0;
    qsizetype paneSize = 0;
    for (int i = 0; i < repetitions; ++i) {
        RichTextBox pane;
        DataControl source;
        source.setDatabase(db);
        QElapsedTimer clock;
        clock.start();
        source.setRecordSource(comprehensiveSourceSql(false));
        source.refresh();
        const QList<ComprehensiveRow> rows = comprehensiveRows(*source.recordset());
        const QList<VerseBlock> blocks =
            matchingVerseBlocks(rows, 2, conditions, Qt::CaseInsensitive);
        writeComprehensivePane(&pane, rows, blocks, false);
        row.samples.append(msSince(clock));
        found = blocks.size();
        paneSize = pane.document()->characterCount();
    }
    *details = QStringLiteral("Comprehensive search: %1 blocks of 2 verses found, %2 "
                              "characters in the pane")
                   .arg(found)
                   .arg(paneSize);

    sqlite3 *plain = nullptr;
    if (sqlite3_open_v2(db->path().toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        for (int i = 0; i < repetitions; ++i) {
            QElapsedTimer clock;
            clock.start();
            stepThrough(plain, "SELECT sura, Words FROM Lumtex ORDER BY sura, verse", {});
            row.refSamples.append(msSince(clock));
        }
    }
    sqlite3_close(plain);
    return row;
}

} // namespace velnora::bench
