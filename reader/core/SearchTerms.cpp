#include "SearchTerms.h"

#include "VbConvert.h"

namespace velnora {

namespace {

int opOf(QChar c)
{
    switch (c.unicode()) {
    case u'+':
        return SearchTerm::Required;
    case u'\\':
        return SearchTerm::Absent;
    case u'/':
        return SearchTerm::Optional;
    default:
        return SearchTerm::None;
    }
}

} // namespace

bool SearchTermList::hasTestedTerm() const
{
    for (const SearchTerm &term : entries) {
        if (term.isTested())
            return true;
    }
    return false;
}

bool hasSearchOperator(const QString &query)
{
    for (QChar c : query) {
        if (opOf(c) != SearchTerm::None)
            return true;
    }
    return false;
}

SearchTermList splitSearchTerms(QString &text, int capacity, bool markAlternates)
{
    SearchTermList list;
    QList<SearchTerm> &terms = list.entries;
    auto slot = [&](qsizetype i) -> SearchTerm * {
        if (i >= capacity)
            return nullptr;
        while (terms.size() <= i)
            terms.append(SearchTerm());
        return &terms[i];
    };
    auto store = [&](SearchTerm *term, const QString &current, int start) {
        term->text = markAlternates && !current.contains(u'@') ? u'@' + current : current;
        term->start = start;
    };
    const bool repeatRequired = text.contains(u'/');
    QString current;
    int start = 0;
    qsizetype index = 0;
    bool required = false;
    // Positions count from 1 as the query language defines them; the repeated terms
    // lengthen the text while it is read, so its size is taken anew each time.
    qsizetype p = 1;
    while (p < text.size()) {
        const QChar c = text[p - 1];
        const int op = opOf(c);
        if (op == SearchTerm::None) {
            current.append(c);
            ++p;
            continue;
        }
        if (p != 1) {
            if (SearchTerm *term = slot(index)) {
                store(term, current, start);
                if (repeatRequired && required)
                    text += QStringLiteral(" /") + current;
            }
            current.clear();
            ++index;
        }
        if (SearchTerm *term = slot(index))
            term->op = op;
        required = op == SearchTerm::Required;
        ++p;
        start = int(p - 1);
    }
    if (p == text.size() && p != 1) {
        if (SearchTerm *term = slot(index))
            store(term, current + text[p - 1], start);
        list.lastIndex = int(index);
    }
    for (SearchTerm &term : terms)
        term.text = vbTrim(term.text);
    return list;
}

QList<SearchTerm> splitSearchTerms(const QString &query, int capacity)
{
    if (capacity < 1)
        return {};
    QString text = query;
    QList<SearchTerm> terms = splitSearchTerms(text, capacity, false).entries;
    if (terms.isEmpty())
        terms.append(SearchTerm());
    return terms;
}

} // namespace velnora
