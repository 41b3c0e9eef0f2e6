#include "HtmlToText.h"

#include "CodePages.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <utility>

namespace velnora {

namespace {

#include "HtmlEntities.inc"

enum class Charset
{
    Utf8,
    Utf16Le,
    Utf16Be,
    SingleByte
};

int singleByteCodePage(const QByteArray &name)
{
    static const QHash<QByteArray, int> names = {
        {"windows-1250", 1250}, {"windows-1251", 1251}, {"windows-1252", 1252},
        {"windows-1253", 1253}, {"windows-1254", 1254}, {"windows-1255", 1255},
        {"windows-1256", 1256}, {"windows-1257", 1257}, {"windows-1258", 1258},
        {"cp1250", 1250},       {"cp1251", 1251},       {"cp1252", 1252},
        {"cp1256", 1256},       {"windows-874", 874},
    };
    // Latin-1 and ASCII pages are read as code page 1252, as browsers do.
    return names.value(name, 1252);
}

// The charset named in the page's first meta tags, lower case, or empty.
QByteArray metaCharset(const QByteArray &html)
{
    const QByteArray head = html.left(8192).toLower();
    qsizetype pos = 0;
    while ((pos = head.indexOf("<meta", pos)) >= 0) {
        const qsizetype end = head.indexOf('>', pos);
        const QByteArray tag = head.mid(pos, end < 0 ? -1 : end - pos);
        pos += 5;
        qsizetype c = tag.indexOf("charset");
        if (c < 0)
            continue;
        c += 7;
        while (c < tag.size() &&
               (tag[c] == ' ' || tag[c] == '=' || tag[c] == '"' || tag[c] == '\''))
            ++c;
        qsizetype e = c;
        while (e < tag.size() && (std::isalnum(uchar(tag[e])) || tag[e] == '-' || tag[e] == '_'))
            ++e;
        if (e > c)
            return tag.mid(c, e - c);
    }
    return {};
}

const QHash<QStringView, char16_t> &entities()
{
    static const QHash<QStringView, char16_t> table = [] {
        QHash<QStringView, char16_t> t;
        for (const auto &e : kEntities)
            t.insert(e.first, e.second);
        t.insert(u"apos", u'\'');
        return t;
    }();
    return table;
}

enum class TagKind
{
    Other,
    Block,
    Break,
    Cell,
    Pre,
    Skip
};

TagKind tagKind(const QString &name)
{
    static const QSet<QString> blocks = {
        QStringLiteral("p"),        QStringLiteral("div"),        QStringLiteral("h1"),
        QStringLiteral("h2"),       QStringLiteral("h3"),         QStringLiteral("h4"),
        QStringLiteral("h5"),       QStringLiteral("h6"),         QStringLiteral("li"),
        QStringLiteral("ul"),       QStringLiteral("ol"),         QStringLiteral("dl"),
        QStringLiteral("dt"),       QStringLiteral("dd"),         QStringLiteral("table"),
        QStringLiteral("tr"),       QStringLiteral("blockquote"), QStringLiteral("hr"),
        QStringLiteral("center"),   QStringLiteral("address"),    QStringLiteral("form"),
        QStringLiteral("section"),  QStringLiteral("article"),    QStringLiteral("header"),
        QStringLiteral("footer"),   QStringLiteral("nav"),        QStringLiteral("aside"),
        QStringLiteral("main"),     QStringLiteral("figure"),     QStringLiteral("figcaption"),
        QStringLiteral("fieldset"), QStringLiteral("caption"),    QStringLiteral("body"),
        QStringLiteral("html"),     QStringLiteral("thead"),      QStringLiteral("tbody"),
        QStringLiteral("tfoot"),
    };
    static const QSet<QString> skipped = {
        QStringLiteral("script"),   QStringLiteral("style"),    QStringLiteral("title"),
        QStringLiteral("template"), QStringLiteral("noscript"), QStringLiteral("object"),
        QStringLiteral("select"),
    };
    if (name == u"br")
        return TagKind::Break;
    if (name == u"td" || name == u"th")
        return TagKind::Cell;
    if (name == u"pre" || name == u"xmp" || name == u"listing")
        return TagKind::Pre;
    if (blocks.contains(name))
        return TagKind::Block;
    if (skipped.contains(name))
        return TagKind::Skip;
    return TagKind::Other;
}

class TextBuilder
{
public:
    void text(QStringView t, bool pre)
    {
        for (QChar c : t) {
            if (c == u'\r')
                continue;
            if (pre) {
                if (c == u'\n')
                    hardBreak();
                else
                    put(c);
                continue;
            }
            if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\f') {
                m_space = !m_line.isEmpty();
                continue;
            }
            put(c);
        }
    }
    void put(QChar c)
    {
        if (m_space && !m_line.isEmpty())
            m_line.append(u' ');
        m_space = false;
        m_line.append(c == QChar(0x00A0) ? QChar(u' ') : c);
    }
    void cell()
    {
        if (!m_line.isEmpty())
            m_line.append(u'\t');
        m_space = false;
    }
    void softBreak()
    {
        if (!m_line.isEmpty())
            hardBreak();
        m_space = false;
    }
    void hardBreak()
    {
        while (m_line.endsWith(u' '))
            m_line.chop(1);
        m_lines.append(m_line);
        m_line.clear();
        m_space = false;
    }
    QString result()
    {
        softBreak();
        while (!m_lines.isEmpty() && m_lines.constLast().isEmpty())
            m_lines.removeLast();
        while (!m_lines.isEmpty() && m_lines.constFirst().isEmpty())
            m_lines.removeFirst();
        return m_lines.join(QStringLiteral("\r\n"));
    }

private:
    QStringList m_lines;
    QString m_line;
    bool m_space = false;
};

// Decodes "&name;", "&#N;" and "&#xH;" at pos (which holds "&"); returns the characters
// and moves pos past the reference, or leaves a lone "&" as it is.
QString entityAt(QStringView html, qsizetype &pos)
{
    // References are short: looking further for the ";" would make a page full of
    // lone "&" quadratic.
    const qsizetype near = html.mid(pos + 1, 12).indexOf(u';');
    const qsizetype semi = near < 0 ? -1 : pos + 1 + near;
    if (semi < 0) {
        ++pos;
        return QStringLiteral("&");
    }
    const QStringView body = html.mid(pos + 1, semi - pos - 1);
    if (body.startsWith(u'#')) {
        bool ok = false;
        uint code = body.size() > 1 && (body[1] == u'x' || body[1] == u'X')
                        ? body.mid(2).toUInt(&ok, 16)
                        : body.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF) {
            pos = semi + 1;
            // References 128 to 159 name code page 1252 characters, as browsers read them.
            if (code >= 0x80 && code < 0xA0)
                return QString(codePageChar(1252, uchar(code)));
            const char32_t c = code;
            return QString::fromUcs4(&c, 1);
        }
    } else {
        const auto it = entities().constFind(body);
        if (it != entities().constEnd()) {
            pos = semi + 1;
            return QString(QChar(*it));
        }
    }
    ++pos;
    return QStringLiteral("&");
}

} // namespace

QString decodeHtml(const QByteArray &html)
{
    if (html.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(html.mid(3));
    if (html.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d(html.mid(2));
    }
    if (html.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d(html.mid(2));
    }
    const QByteArray charset = metaCharset(html);
    if (charset == "utf-8" || charset == "utf8")
        return QString::fromUtf8(html);
    return decodeCodePage(singleByteCodePage(charset), html);
}

QString htmlTextToPlainText(const QString &html)
{
    TextBuilder out;
    const QStringView src(html);
    const qsizetype size = src.size();
    qsizetype pos = 0;
    int preDepth = 0;
    qsizetype textStart = 0;
    QString chunk;
    auto flushText = [&](qsizetype end) {
        if (end <= textStart)
            return;
        const QStringView raw = src.mid(textStart, end - textStart);
        if (!raw.contains(u'&')) {
            out.text(raw, preDepth > 0);
            return;
        }
        chunk.clear();
        qsizetype p = 0;
        while (p < raw.size()) {
            if (raw[p] == u'&') {
                const QString e = entityAt(raw, p);
                if (e == u"&") {
                    chunk.append(e);
                } else {
                    out.text(chunk, preDepth > 0);
                    chunk.clear();
                    // A referenced blank is a real blank, even where blanks collapse.
                    for (QChar c : e)
                        out.put(c);
                }
                continue;
            }
            chunk.append(raw[p]);
            ++p;
        }
        out.text(chunk, preDepth > 0);
    };

    while (pos < size) {
        if (src[pos] != u'<') {
            ++pos;
            continue;
        }
        flushText(pos);
        if (src.mid(pos, 4) == u"<!--") {
            const qsizetype end = src.indexOf(u"-->", pos + 4);
            pos = end < 0 ? size : end + 3;
            textStart = pos;
            continue;
        }
        const qsizetype close = src.indexOf(u'>', pos + 1);
        if (close < 0) {
            pos = size;
            textStart = size;
            break;
        }
        QStringView tag = src.mid(pos + 1, close - pos - 1);
        pos = close + 1;
        textStart = pos;
        const bool closing = tag.startsWith(u'/');
        if (closing)
            tag = tag.mid(1);
        qsizetype n = 0;
        while (n < tag.size() && (tag[n].isLetterOrNumber()))
            ++n;
        if (n == 0)
            continue; // <!DOCTYPE>, <?xml?> and stray "<"
        const QString name = tag.left(n).toString().toLower();
        switch (tagKind(name)) {
        case TagKind::Break:
            out.hardBreak();
            break;
        case TagKind::Block:
            out.softBreak();
            break;
        case TagKind::Cell:
            if (!closing)
                out.cell();
            break;
        case TagKind::Pre:
            out.softBreak();
            preDepth = qMax(0, preDepth + (closing ? -1 : 1));
            break;
        case TagKind::Skip:
            if (!closing && !tag.endsWith(u'/')) {
                const QString endTag = QStringLiteral("</") + name;
                const qsizetype end = src.indexOf(endTag, pos, Qt::CaseInsensitive);
                const qsizetype endClose = end < 0 ? -1 : src.indexOf(u'>', end);
                pos = endClose < 0 ? size : endClose + 1;
                textStart = pos;
            }
            break;
        case TagKind::Other:
            break;
        }
    }
    flushText(size);
    return out.result();
}

QString htmlToText(const QByteArray &html)
{
    return htmlTextToPlainText(decodeHtml(html));
}

} // namespace velnora
