#include "RtfTokenizer.h"

#include <QSet>

#include <limits>

namespace velnora {

namespace {

bool isLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

bool RtfTokenizer::next(RtfToken &token)
{
    const qsizetype size = m_source.size();
    token = RtfToken();
    token.begin = m_pos;
    if (m_pos >= size) {
        token.end = m_pos;
        return false;
    }
    const char16_t c = m_source[m_pos].unicode();
    if (c == u'{' || c == u'}') {
        token.kind = c == u'{' ? RtfToken::GroupOpen : RtfToken::GroupClose;
        token.end = ++m_pos;
        return true;
    }
    if (c != u'\\') {
        qsizetype p = m_pos + 1;
        while (p < size) {
            const char16_t d = m_source[p].unicode();
            if (d == u'\\' || d == u'{' || d == u'}')
                break;
            ++p;
        }
        token.kind = RtfToken::Text;
        token.name = m_source.mid(m_pos, p - m_pos);
        m_pos = p;
        token.end = p;
        return true;
    }

    ++m_pos; // the backslash
    if (m_pos >= size) {
        token.kind = RtfToken::Symbol;
        token.end = m_pos;
        return true;
    }
    const char16_t d = m_source[m_pos].unicode();
    if (isLetter(d)) {
        const qsizetype nameStart = m_pos;
        while (m_pos < size && isLetter(m_source[m_pos].unicode()))
            ++m_pos;
        token.kind = RtfToken::Word;
        token.name = m_source.mid(nameStart, m_pos - nameStart);
        bool negative = false;
        if (m_pos + 1 < size && m_source[m_pos] == u'-' && isDigit(m_source[m_pos + 1].unicode())) {
            negative = true;
            ++m_pos;
        }
        if (m_pos < size && isDigit(m_source[m_pos].unicode())) {
            token.hasParam = true;
            qint64 value = 0;
            while (m_pos < size && isDigit(m_source[m_pos].unicode())) {
                // Huge numbers are clamped; their remaining digits still belong to the word.
                if (value <= std::numeric_limits<int>::max())
                    value = value * 10 + (m_source[m_pos].unicode() - u'0');
                ++m_pos;
            }
            if (negative)
                value = -value;
            if (value > std::numeric_limits<int>::max())
                value = std::numeric_limits<int>::max();
            if (value < std::numeric_limits<int>::min())
                value = std::numeric_limits<int>::min();
            token.param = int(value);
        }
        if (m_pos < size && m_source[m_pos] == u' ')
            ++m_pos;
        token.end = m_pos;
        return true;
    }
    if (d == u'\'') {
        ++m_pos;
        token.kind = RtfToken::Hex;
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < size) {
            const int h = hexValue(m_source[m_pos].unicode());
            if (h < 0)
                break;
            value = value * 16 + h;
            ++digits;
            ++m_pos;
        }
        token.hex = digits == 2 ? value : -1;
        token.end = m_pos;
        return true;
    }
    token.kind = RtfToken::Symbol;
    token.symbol = d;
    token.end = ++m_pos;
    return true;
}

bool isSkippedDestination(QStringView word)
{
    static const QSet<QStringView> words = {
        u"stylesheet",
        u"info",
        u"pict",
        u"object",
        u"header",
        u"headerl",
        u"headerr",
        u"headerf",
        u"footer",
        u"footerl",
        u"footerr",
        u"footerf",
        u"footnote",
        u"annotation",
        u"fldinst",
        u"listtable",
        u"listoverridetable",
        u"revtbl",
        u"rsidtbl",
        u"xmlnstbl",
        u"generator",
        u"themedata",
        u"colorschememapping",
        u"latentstyles",
        u"datastore",
        u"pn",
        u"pntxta",
        u"pntxtb",
        u"nonshppict",
        u"shp",
        u"filetbl",
        u"private",
        u"atnid",
        u"atnauthor",
        u"comment",
        u"doccomm",
        u"keywords",
        u"subject",
        u"title",
        u"author",
        u"operator",
        u"bkmkstart",
        u"bkmkend",
        u"txe",
        u"xe",
        u"tc",
        u"userprops",
    };
    return words.contains(word);
}

void RtfTokenizer::skip(qsizetype n)
{
    if (n <= 0)
        return;
    m_pos = n >= m_source.size() - m_pos ? m_source.size() : m_pos + n;
}

} // namespace velnora
