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

bool hasSearchOperator(const QString &query)
{
    for (QChar c : query) {
        if (opOf(c) != SearchTerm::None)
            return true;
    }
    return false;
}

QList<SearchTerm> splitSearchTerms(const QString &query, int capacity)
{
    QList<SearchTerm> terms;
    if (capacity < 1)
        return terms;
    QString text = query;
    const bool repeatRequired = query.contains(u'/');
    QString current;
    qsizetype index = 0;
    bool required = false;
    auto slot = [&](qsizetype i) -> SearchTerm * {
        if (i >= capacity)
            return nullptr;
        while (terms.size() <= i)
            terms.append(SearchTerm());
        return &terms[i];
    };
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
                term->text = current;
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
    }
    if (p == text.size() && p != 1) {
        if (SearchTerm *term = slot(index))
            term->text = current + text[p - 1];
    }
    if (terms.isEmpty())
        slot(0);
    for (SearchTerm &term : terms)
        term.text = vbTrim(term.text);
    return terms;
}

} // namespace velnora
