#include "SearchText.h"

namespace velnora {

namespace {

// Turned into a blank, one after the other, in this order.
constexpr char16_t blankedCharacters[] = {u'[', u']', u'(', u')',  u'*', u'&', u'`',
                                          u',', u'.', u':', u';',  u'-', u'_', u'!',
                                          u'+', u'?', u'=', u'\\', u'/', u'%'};

constexpr QChar acuteAccent(0x00B4);
constexpr QChar leftSingleQuote(0x2018);
constexpr QChar rightSingleQuote(0x2019);
constexpr QChar leftDoubleQuote(0x201C);
constexpr QChar rightDoubleQuote(0x201D);

// Each pass halves every run of blanks; eleven passes bring runs of up to 2048
// blanks down to one.
constexpr int blankPasses = 11;

} // namespace

void foldSearchLetters(QString &text)
{
    text.replace(QChar(0x00E3), u'a'); // ã
    text.replace(QChar(0x00C3), u'A'); // Ã
    text.replace(QChar(0x00EE), u'i'); // î
    text.replace(QChar(0x00FB), u'u'); // û
    text.replace(QChar(0x00E4), u'a'); // ä
    text.replace(QChar(0x00E5), u'a'); // å
}

void joinLinesAndBlanks(QString &text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (int pass = 0; pass < blankPasses; ++pass)
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
}

QString makeSearchText(const QString &text)
{
    QString result;
    result.reserve(text.size() + 2);
    result += u' ';
    result += text;
    result += u' ';

    for (const char16_t c : blankedCharacters)
        result.replace(QChar(c), u' ');
    result.remove(acuteAccent);
    result.remove(u'\'');
    result.replace(u'"', u' ');
    result.remove(leftSingleQuote);
    result.remove(rightSingleQuote);
    result.replace(leftDoubleQuote, u' ');
    result.replace(rightDoubleQuote, u' ');
    foldSearchLetters(result);
    joinLinesAndBlanks(result);
    return result;
}

QString makeSearchText(const QString &text, EmptySource emptySource)
{
    if (text.isEmpty() && emptySource == EmptySource::EmptyText)
        return QStringLiteral("");
    return makeSearchText(text);
}

} // namespace velnora
