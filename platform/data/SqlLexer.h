#pragma once

#include <QString>
#include <QVector>

namespace velnora {

// A token of an SQL text, as far as the data layer needs to know: string literals, quoted
// names and comments are kept whole so that nothing inside them is ever rewritten.
struct SqlToken
{
    enum Kind
    {
        Word,       // keyword, name or number
        String,     // '...' with '' inside
        QuotedName, // "...", [...] or `...`
        Space,
        Comment,
        Symbol, // one operator or punctuation: "(", ",", "<>", "<=", "||" ...
    };
    Kind kind;
    int begin;
    int length;
};

QVector<SqlToken> tokenizeSql(const QString &sql);

inline QString tokenText(const QString &sql, const SqlToken &token)
{
    return sql.mid(token.begin, token.length);
}

// True for a Word token spelled like keyword, letter case ignored.
bool isKeyword(const QString &sql, const SqlToken &token, QLatin1String keyword);

// The name of the only table of a plain "SELECT ... FROM table [WHERE ...] [ORDER BY ...]
// [LIMIT ...]" (no join, no grouping, no DISTINCT, no compound); empty otherwise. The name
// is returned without its quotes. selectEnd receives the offset just after SELECT.
QString singleSourceTable(const QString &sql, int *selectEnd);

// The name in a record source that is a bare table name (optionally quoted); empty otherwise.
QString bareTableName(const QString &source);

} // namespace velnora
