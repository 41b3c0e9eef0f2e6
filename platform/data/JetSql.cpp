#include "JetSql.h"

#include "SqlLexer.h"

namespace velnora {

namespace {

bool significant(const SqlToken &token)
{
    return token.kind != SqlToken::Space && token.kind != SqlToken::Comment;
}

// Index of the next significant token after i, or -1.
int nextSignificant(const QVector<SqlToken> &tokens, int i)
{
    for (int j = i + 1; j < tokens.size(); ++j) {
        if (significant(tokens[j]))
            return j;
    }
    return -1;
}

// Index of the ")" that closes the "(" at open, or -1.
int closingParen(const QString &sql, const QVector<SqlToken> &tokens, int open)
{
    int depth = 0;
    for (int j = open; j < tokens.size(); ++j) {
        if (tokens[j].kind != SqlToken::Symbol)
            continue;
        const QStringView text = QStringView(sql).mid(tokens[j].begin, tokens[j].length);
        if (text == u"(")
            ++depth;
        else if (text == u")" && --depth == 0)
            return j;
    }
    return -1;
}

void appendKeywords(QString &out, QLatin1String words)
{
    if (!out.isEmpty() && !out.back().isSpace())
        out += QLatin1Char(' ');
    out += words;
}

} // namespace

QString translateJetSql(const QString &sql)
{
    const QVector<SqlToken> tokens = tokenizeSql(sql);
    QString out;
    out.reserve(sql.size() + 16);
    // Between SET and WHERE of an UPDATE, "= Null" assigns Null and is no comparison.
    bool inAssignments = false;
    for (int i = 0; i < tokens.size(); ++i) {
        const SqlToken &token = tokens[i];
        if (isKeyword(sql, token, QLatin1String("set")))
            inAssignments = true;
        else if (isKeyword(sql, token, QLatin1String("where")))
            inAssignments = false;
        if (isKeyword(sql, token, QLatin1String("isnull"))) {
            const int open = nextSignificant(tokens, i);
            if (open >= 0 && tokenText(sql, tokens[open]) == QLatin1String("(")) {
                const int close = closingParen(sql, tokens, open);
                if (close > open) {
                    const int innerBegin = tokens[open].begin + 1;
                    const QString inner = sql.mid(innerBegin, tokens[close].begin - innerBegin);
                    out += QLatin1Char('(') + translateJetSql(inner).trimmed() +
                           QLatin1String(" IS NULL)");
                    i = close;
                    continue;
                }
            }
        }
        if (token.kind == SqlToken::Symbol) {
            const QString text = tokenText(sql, token);
            if (text == QLatin1String("&")) {
                out += QLatin1String("||");
                continue;
            }
            const bool notEqual = text == QLatin1String("<>") || text == QLatin1String("!=");
            const bool equal =
                !inAssignments && (text == QLatin1String("=") || text == QLatin1String("=="));
            if (notEqual || equal) {
                const int next = nextSignificant(tokens, i);
                if (next >= 0 && isKeyword(sql, tokens[next], QLatin1String("null"))) {
                    appendKeywords(out, notEqual ? QLatin1String("IS NOT NULL")
                                                 : QLatin1String("IS NULL"));
                    i = next;
                    continue;
                }
            }
        }
        out += QStringView(sql).mid(token.begin, token.length);
    }
    return out;
}

} // namespace velnora
