#include "SearchTerms.h"

#include "VbConvert.h"

namespace velnora {

bool SearchTermList::hasTestedTerm() const
{
    for (const SearchTerm &term : entries) {
        if (term.isTested())
            return true;
    }
    return false;
}

namespace {

TermCode operatorCode(QChar c)
{
    switch (c.unicode()) {
    case u'+':
        return TermCode::Obligatory;
    case u'\\':
        return TermCode::Absent;
    case u'/':
        return TermCode::Optional;
    default:
        return TermCode::None;
    }
}

} // namespace

SearchTermList splitSearchTerms(QString &text, bool markAlternates)
{
    constexpr int slots = SearchTermList::searchTermSlots;
    SearchTermList list;
    QList<SearchTerm> &entries = list.entries;
    auto entry = [&](int index) -> SearchTerm & {
        while (entries.size() <= index)
            entries.append(SearchTerm{});
        return entries[index];
    };
    auto store = [&](int index, const QString &term, int start) {
        if (index >= slots)
            return;
        SearchTerm &slot = entry(index);
        slot.text =
            markAlternates && !term.contains(QLatin1Char('@')) ? QLatin1Char('@') + term : term;
        slot.start = start;
    };

    // Positions are 0-based here: the scan stops before the last character, which joins the
    // last term unread.
    qsizetype p = 0;
    QString current;
    int currentStart = 0;
    int i = 0;
    bool openedByPlus = false;
    while (p < text.size() - 1) {
        const QChar c = text.at(p);
        const TermCode code = operatorCode(c);
        if (code == TermCode::None) {
            current += c;
            ++p;
            continue;
        }
        if (p != 0) {
            store(i, current, currentStart);
            if (openedByPlus && i < slots && text.contains(QLatin1Char('/')))
                text += QLatin1String(" /") + current;
            current.clear();
            ++i;
        }
        if (i < slots)
            entry(i).code = code;
        ++p;
        currentStart = int(p);
        openedByPlus = code == TermCode::Obligatory;
    }
    if (p != 0) {
        current += text.at(p);
        store(i, current, currentStart);
        list.lastIndex = i;
    }
    for (SearchTerm &term : entries)
        term.text = vbTrim(term.text);
    return list;
}

} // namespace velnora
