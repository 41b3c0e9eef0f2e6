#include "PageText.h"

#include "SearchText.h"

namespace velnora {

namespace {

constexpr int removed = -1;

// What the character rules of makePageText make of one character: a blank, nothing (removed)
// or a character. Grave and acute accents become apostrophes that the next rule removes
// with the straight ones; the typographic single quotes become apostrophes only after
// that, so they stay. No rule touches what an earlier one produced, so one look-up per
// character gives the text the rules give when run one after another.
int pageChar(char16_t c)
{
    switch (c) {
    case u'`':
    case 0x00B4: // acute accent
    case u'\'':
        return removed;
    case u'"':
        return u' ';
    case 0x2018: // left single quotation mark
    case 0x2019: // right single quotation mark
        return u'\'';
    default:
        return foldSearchLetter(c);
    }
}

} // namespace

QString makePageText(const QString &text)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar *data = result.data();
    qsizetype written = 0;
    for (const QChar c : text) {
        if (const int mapped = pageChar(c.unicode()); mapped != removed)
            data[written++] = char16_t(mapped);
    }
    result.truncate(written);
    joinLinesAndBlanks(result);
    return result;
}

QString withCrLfLineBreaks(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            result += QStringLiteral("\r\n");
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029)) {
            result += QStringLiteral("\r\n");
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace velnora
