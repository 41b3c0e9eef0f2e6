#include "SearchRequest.h"

#include "QueryCleanup.h"
#include "VbConvert.h"

namespace velnora {

SearchWay chooseSearchWay(const QString &query, bool wholeWords, bool ignoreSpecial)
{
    if (wholeWords)
        return SearchWay::WholeWord;
    if (ignoreSpecial)
        return SearchWay::IgnoreSpecial;
    return hasSearchOperator(query) ? SearchWay::Operator : SearchWay::Phrase;
}

bool SearchRequest::hasTestedTerm() const
{
    if (way == SearchWay::Phrase)
        return !phrase.isEmpty();
    return terms.hasTestedTerm();
}

QString SearchRequest::queryAsLeft() const
{
    qsizetype end = query.size();
    while (end > 0 && query.at(end - 1) == u' ')
        --end;
    return query.left(end);
}

bool asksForAlternateWords(const QString &query, const SearchOptions &options)
{
    return options.alternateWords || query.contains(QLatin1Char('@'));
}

namespace {

SearchRequest requestFor(const SearchOptions &options)
{
    SearchRequest request;
    request.caseFlag = options.caseExact ? 0 : 1;
    request.chronological = options.chronological;
    request.scope = options.scope;
    request.categories = options.categories;
    return request;
}

} // namespace

SearchRequest planSearch(const QString &query, const SearchOptions &options,
                         const QList<WordGroup> &groups)
{
    SearchRequest request = requestFor(options);

    const bool variant = options.wholeWords || options.ignoreSpecial;
    AlternateWordsQuery expanded;
    const bool alternates = asksForAlternateWords(query, options);
    if (alternates)
        expanded = expandAlternateWords(query, groups, options.alternateWords, variant);
    request.query = (alternates ? expanded.query : query) + QLatin1Char(' ');
    request.way = chooseSearchWay(request.query, options.wholeWords, options.ignoreSpecial);
    if (request.way == SearchWay::Phrase) {
        request.phrase = vbTrim(request.query);
        return request;
    }
    const bool operators = hasSearchOperator(request.query);
    request.terms = splitSearchTerms(request.query, searchTermSlots, false);
    if (alternates)
        assignAlternateGroups(request.terms, expanded);
    if (!operators && !request.terms.entries.isEmpty()) {
        // The whole query is one obligatory term; the slot after it stays empty.
        request.terms.entries[0].op = SearchTerm::Required;
        request.terms.entries.append(SearchTerm{});
        ++request.terms.lastIndex;
    }
    if (variant) {
        request.typedTerms = request.terms;
        // The normalised tables hold no punctuation: neither may the terms tested there.
        for (SearchTerm &term : request.terms.entries)
            term.text = normalisedSearchTerm(term.text);
    }
    return request;
}

SearchRequest planComprehensiveSearch(const QString &query, const SearchOptions &options)
{
    SearchRequest request = requestFor(options);
    request.query = query + QLatin1Char(' ');
    request.terms = splitSearchTerms(request.query, searchTermSlots, false);
    request.query = request.queryAsLeft();
    return request;
}

} // namespace velnora
