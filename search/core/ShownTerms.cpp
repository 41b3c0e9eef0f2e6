#include "ShownTerms.h"

#include "QueryCleanup.h"
#include "SearchText.h"

#include <QList>

namespace velnora {

namespace {

// The text's search copy, and for each of its characters the position in the text it comes
// from (-1 for the blanks the copy adds at its ends).
struct SearchCopy
{
    QString text;
    QList<qsizetype> from;
};

SearchCopy searchCopyOf(const QString &shown)
{
    SearchCopy copy;
    copy.text.reserve(shown.size() + 2);
    copy.from.reserve(shown.size() + 2);
    const auto add = [&](QChar c, qsizetype at) {
        if (c == u' ' && copy.text.endsWith(u' '))
            return;
        copy.text.append(c);
        copy.from.append(at);
    };
    add(u' ', -1);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t c = shown.at(i).unicode();
        const int mapped = c == u'\r' || c == u'\n' ? int(u' ') : searchChar(c);
        if (mapped != searchCharRemoved)
            add(QChar(char16_t(mapped)), i);
    }
    add(u' ', -1);
    return copy;
}

void addOnce(QStringList &list, const QString &term)
{
    if (!term.isEmpty() && !list.contains(term, Qt::CaseInsensitive))
        list.append(term);
}

} // namespace

QStringList termsAsShown(const QStringList &terms, const QString &text, bool wholeWords)
{
    QStringList shown;
    for (const QString &term : terms)
        addOnce(shown, term);
    const SearchCopy copy = searchCopyOf(text);
    for (const QString &term : terms) {
        const QString normalised = normalisedSearchTerm(term);
        if (normalised.isEmpty())
            continue;
        // Whole words stand between blanks of the copy; the blanks are not the term's.
        const QString needle = wholeWords ? u' ' + normalised + u' ' : normalised;
        const qsizetype edge = wholeWords ? 1 : 0;
        for (qsizetype at = copy.text.indexOf(needle, 0, Qt::CaseInsensitive); at >= 0;
             at = copy.text.indexOf(needle, at + 1, Qt::CaseInsensitive)) {
            const qsizetype first = copy.from.at(at + edge);
            const qsizetype last = copy.from.at(at + needle.size() - 1 - edge);
            if (first >= 0 && last >= first)
                addOnce(shown, text.mid(first, last - first + 1));
        }
    }
    return shown;
}

} // namespace velnora
