#include "SearchText.h"

namespace velnora {

namespace {

// Each pass of "every pair of blanks becomes one" halves a run of blanks (rounding up);
// the rule makes eleven of them, so runs of up to 2048 blanks end as one.
constexpr int blankPasses = 11;

} // namespace

// The rules each replace single characters and none of them touches what an earlier one
// produced (blanks and the letters a, A, i, u), so one look-up per character gives the
// text the rules give when run one after another.
int searchChar(char16_t c)
{
    switch (c) {
    case u'[':
    case u']':
    case u'(':
    case u')':
    case u'*':
    case u'&':
    case u'`':
    case u',':
    case u'.':
    case u':':
    case u';':
    case u'-':
    case u'_':
    case u'!':
    case u'+':
    case u'?':
    case u'=':
    case u'\\':
    case u'/':
    case u'%':
    case u'"':
    case 0x201C: // left double quotation mark
    case 0x201D: // right double quotation mark
        return u' ';
    case 0x00B4: // acute accent
    case u'\'':
    case 0x2018: // left single quotation mark
    case 0x2019: // right single quotation mark
        return searchCharRemoved;
    default:
        return foldSearchLetter(c);
    }
}

void joinLinesAndBlanks(QString &text)
{
    // Works in place: what is written never runs ahead of what is read.
    QChar *data = text.data();
    const qsizetype size = text.size();
    qsizetype written = 0;
    qsizetype run = 0;
    const auto endRun = [&] {
        qsizetype kept = run;
        for (int pass = 0; pass < blankPasses && kept > 1; ++pass)
            kept = (kept + 1) / 2;
        for (; kept > 0; --kept)
            data[written++] = u' ';
        run = 0;
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c == u' ') {
            ++run;
        } else if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n') {
            ++run; // a CR LF pair is one blank
            ++i;
        } else {
            endRun();
            data[written++] = c;
        }
    }
    endRun();
    text.truncate(written);
}

QString makeSearchText(const QString &text)
{
    QString result(text.size() + 2, Qt::Uninitialized);
    QChar *data = result.data();
    qsizetype written = 0;
    data[written++] = u' ';
    for (const QChar c : text) {
        if (const int mapped = searchChar(c.unicode()); mapped != searchCharRemoved)
            data[written++] = char16_t(mapped);
    }
    data[written++] = u' ';
    result.truncate(written);
    joinLinesAndBlanks(result);
    return result;
}

QString makeSearchText(const QString &text, EmptySource emptySource)
{
    if (text.isEmpty() && emptySource == EmptySource::EmptyText)
        return QStringLiteral("");
    return makeSearchText(text);
}

QString noteSearchCopy(const QString &note)
{
    return makeSearchText(QLatin1Char(' ') + note + QLatin1Char(' '));
}

} // namespace velnora
