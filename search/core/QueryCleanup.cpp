#include "QueryCleanup.h"

#include "SearchTerms.h"
#include "SearchText.h"
#include "VbConvert.h"

namespace velnora {

QString foldSearchAccents(const QString &query)
{
    QString folded = query;
    for (QChar &c : folded) {
        switch (c.unicode()) {
        case 0x00E3: // ã
        case 0x00E4: // ä
        case 0x00C4: // Ä
        case 0x00E5: // å
        case 0x00C5: // Å
            c = u'a';
            break;
        case 0x00C3: // Ã
            c = u'A';
            break;
        case 0x00EE: // î
            c = u'i';
            break;
        case 0x00FB: // û
            c = u'u';
            break;
        default:
            break;
        }
    }
    return folded;
}

QString stripControlCharacters(const QString &query)
{
    QString clean;
    clean.reserve(query.size());
    for (const QChar c : query) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            clean += u' ';
        else if (c.category() != QChar::Other_Control)
            clean += c;
    }
    return clean;
}

QString wholeWordCleanup(const QString &query)
{
    QString clean = query;
    clean.remove(QLatin1Char('\''));
    for (QChar &c : clean) {
        if (c == u':' || c == u';' || c == u'-' || c == u'[' || c == u']')
            c = u' ';
    }
    for (int pass = 0; pass < 4; ++pass)
        clean.replace(QLatin1String("  "), QLatin1String(" "));
    return clean;
}

QString normalisedSearchTerm(const QString &term)
{
    return vbTrim(makeSearchText(term));
}

QString cleanSearchQuery(const QString &query)
{
    return foldSearchAccents(stripControlCharacters(query));
}

QString cleanGroupWord(const QString &word, bool wholeWordVariant)
{
    QString clean = cleanSearchQuery(word);
    for (QChar &c : clean) {
        if (c == u'+' || c == u'\\' || c == u'/' || c == u'@')
            c = u' ';
    }
    if (wholeWordVariant)
        clean = wholeWordCleanup(clean);
    return vbTrim(clean);
}

} // namespace velnora
