#include "SqlLexer.h"

namespace velnora {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Offset just past a quoted run that starts at begin with the opening character; a doubled
// closing character stands for itself. An unterminated run ends at the end of the text.
int quotedEnd(const QString &sql, int begin, QChar close)
{
    int i = begin + 1;
    const int n = int(sql.size());
    while (i < n) {
        if (sql.at(i) == close) {
            if (close != QLatin1Char(']') && i + 1 < n && sql.at(i + 1) == close) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return n;
}

QString unquoted(const QString &name)
{
    if (name.size() >= 2) {
        const QChar first = name.front();
        if (first == QLatin1Char('"') || first == QLatin1Char('`')) {
            QString inner = name.mid(1, name.size() - 2);
            inner.replace(QString(2, first), QString(first));
            return inner;
        }
        if (first == QLatin1Char('['))
            return name.mid(1, name.size() - 2);
    }
    return name;
}

} // namespace

QVector<SqlToken> tokenizeSql(const QString &sql)
{
    QVector<SqlToken> tokens;
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        const int begin = i;
        SqlToken::Kind kind = SqlToken::Symbol;
        if (c.isSpace()) {
            while (i < n && sql.at(i).isSpace())
                ++i;
            kind = SqlToken::Space;
        } else if (c == QLatin1Char('\'')) {
            i = quotedEnd(sql, i, QLatin1Char('\''));
            kind = SqlToken::String;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`')) {
            i = quotedEnd(sql, i, c);
            kind = SqlToken::QuotedName;
        } else if (c == QLatin1Char('[')) {
            i = quotedEnd(sql, i, QLatin1Char(']'));
            kind = SqlToken::QuotedName;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
            kind = SqlToken::Comment;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int close = int(sql.indexOf(QLatin1String("*/"), i + 2));
            i = close < 0 ? n : close + 2;
            kind = SqlToken::Comment;
        } else if (isWordChar(c)) {
            // A number keeps its decimal point ("1.5" is one token).
            const bool number = c.isDigit();
            while (i < n && (isWordChar(sql.at(i)) || (number && sql.at(i) == QLatin1Char('.'))))
                ++i;
            kind = SqlToken::Word;
        } else {
            static const QLatin1String pairs[] = {
                QLatin1String("<>"), QLatin1String("<="), QLatin1String(">="), QLatin1String("!="),
                QLatin1String("=="), QLatin1String("||"), QLatin1String("<<"), QLatin1String(">>"),
            };
            i += 1;
            for (const QLatin1String &pair : pairs) {
                if (QStringView(sql).mid(begin).startsWith(pair)) {
                    i = begin + 2;
                    break;
                }
            }
        }
        tokens.append({kind, begin, i - begin});
    }
    return tokens;
}

bool isKeyword(const QString &sql, const SqlToken &token, QLatin1String keyword)
{
    return token.kind == SqlToken::Word &&
           QStringView(sql).mid(token.begin, token.length).compare(keyword, Qt::CaseInsensitive) ==
               0;
}

QString singleSourceTable(const QString &sql, int *selectEnd)
{
    QVector<SqlToken> tokens;
    for (const SqlToken &token : tokenizeSql(sql)) {
        if (token.kind != SqlToken::Space && token.kind != SqlToken::Comment)
            tokens.append(token);
    }
    if (tokens.size() < 4 || !isKeyword(sql, tokens[0], QLatin1String("select")))
        return {};
    if (isKeyword(sql, tokens[1], QLatin1String("distinct")) ||
        isKeyword(sql, tokens[1], QLatin1String("all")))
        return {};

    int depth = 0;
    int from = -1;
    for (int i = 1; i < tokens.size(); ++i) {
        const QString text = tokenText(sql, tokens[i]);
        if (text == QLatin1String("("))
            ++depth;
        else if (text == QLatin1String(")"))
            --depth;
        else if (depth == 0 && isKeyword(sql, tokens[i], QLatin1String("from"))) {
            from = i;
            break;
        }
    }
    if (from < 0 || from + 1 >= tokens.size())
        return {};
    const SqlToken &table = tokens[from + 1];
    if (table.kind != SqlToken::Word && table.kind != SqlToken::QuotedName)
        return {};

    static const QLatin1String refused[] = {
        QLatin1String("join"),   QLatin1String("natural"),   QLatin1String("group"),
        QLatin1String("union"),  QLatin1String("intersect"), QLatin1String("except"),
        QLatin1String("window"), QLatin1String("having"),
    };
    depth = 0;
    for (int i = from + 2; i < tokens.size(); ++i) {
        const QString text = tokenText(sql, tokens[i]);
        if (text == QLatin1String("("))
            ++depth;
        else if (text == QLatin1String(")"))
            --depth;
        if (depth != 0)
            continue;
        if (text == QLatin1String(",") || text == QLatin1String("."))
            return {};
        for (const QLatin1String &word : refused) {
            if (isKeyword(sql, tokens[i], word))
                return {};
        }
    }
    if (selectEnd)
        *selectEnd = tokens[0].begin + tokens[0].length;
    return unquoted(tokenText(sql, table));
}

QString bareTableName(const QString &source)
{
    QVector<SqlToken> tokens;
    for (const SqlToken &token : tokenizeSql(source)) {
        if (token.kind != SqlToken::Space)
            tokens.append(token);
    }
    if (tokens.size() != 1)
        return {};
    const SqlToken &token = tokens.front();
    if (token.kind == SqlToken::QuotedName)
        return unquoted(tokenText(source, token));
    if (token.kind == SqlToken::Word && token.length > 0 &&
        !tokenText(source, token).front().isDigit())
        return tokenText(source, token);
    return {};
}

} // namespace velnora
