#include "FetchReference.h"

#include "JetSql.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace velnora::bench {

QString plainCategorySql(const QString &categorySql)
{
    // instr(1,<column>,'<text>'[,<compare>]): the column may hold quoted blanks.
    static const QRegularExpression instrTest(
        QStringLiteral(R"(instr\(1,((?:[^,']|'[^']*')+?),'((?:[^']|'')*)'(?:,([01]))?\))"));
    const QString sql = translateJetSql(categorySql);
    QString plain;
    qsizetype from = 0;
    for (auto it = instrTest.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        plain += QStringView(sql).mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        const QString column = QLatin1Char('(') + match.captured(1) + QLatin1Char(')');
        QString text = match.captured(2);
        if (text.isEmpty()) {
            // instr finds an empty text in any text that is not empty.
            plain += column + QStringLiteral(" <> ''");
        } else if (match.captured(3) == QLatin1String("1")) {
            text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
                .replace(QLatin1Char('%'), QStringLiteral("\\%"))
                .replace(QLatin1Char('_'), QStringLiteral("\\_"));
            plain += column + QStringLiteral(" LIKE '%") + text + QStringLiteral("%' ESCAPE '\\'");
        } else {
            text.replace(QLatin1Char('['), QStringLiteral("[[]"))
                .replace(QLatin1Char('*'), QStringLiteral("[*]"))
                .replace(QLatin1Char('?'), QStringLiteral("[?]"));
            plain += column + QStringLiteral(" GLOB '*") + text + QStringLiteral("*'");
        }
    }
    plain += QStringView(sql).mid(from);
    return plain;
}

bool fetchWithPlainSqlite(sqlite3 *db, const QStringList &plainSql, int *rows)
{
    *rows = 0;
    for (const QString &sql : plainSql) {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
            return false;
        const int columns = sqlite3_column_count(stmt);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            ++*rows;
            for (int i = 0; i < columns; ++i) {
                switch (sqlite3_column_type(stmt, i)) {
                case SQLITE_INTEGER:
                    sqlite3_column_int64(stmt, i);
                    break;
                case SQLITE_FLOAT:
                    sqlite3_column_double(stmt, i);
                    break;
                case SQLITE_TEXT:
                    sqlite3_column_text16(stmt, i);
                    sqlite3_column_bytes16(stmt, i);
                    break;
                case SQLITE_BLOB:
                    sqlite3_column_blob(stmt, i);
                    sqlite3_column_bytes(stmt, i);
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            return false;
    }
    return true;
}

} // namespace velnora::bench
