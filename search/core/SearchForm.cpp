#include "SearchForm.h"

#include "ComprehensiveSearch.h"
#include "QueryCleanup.h"
#include "TermConditions.h"

#include <algorithm>

namespace velnora {

namespace {

const char16_t firstUseMessage[] =
    u"Please wait for some time while Database initializes for First Time use.";
const char16_t ignoredCharactersMessage[] =
    u"If Ignore Special Character is selected, the character(s) will get ignored";
const char16_t emptyQueryMessage[] = u"Please enter the search word(s)/phrase(s) first";
const char16_t oneWordMessage[] =
    u"The search text should contain more than one word for Comprehensive Search of Multiple "
    u"Words within a block of verses.";
const char16_t nothingToOccurMessage[] =
    u"Please mark at least one word or phrase with \"+\" (must occur) or \"/\" (may occur) "
    u"for the Comprehensive Search within a block of verses.";

// The characters "Ignore Special Characters" ignores, and those the guard strips to see
// whether anything else is left.
const QString specialCharacters = QStringLiteral("?!\"'.,:;()[]*-&");
const QString strippedCharacters = QStringLiteral("?!\"'.,:;(&)[]*-/\\+ ");

bool ignoresEverything(const QString &query)
{
    bool anySpecial = false;
    bool anyOther = false;
    for (const QChar c : query) {
        anySpecial = anySpecial || specialCharacters.contains(c);
        anyOther = anyOther || !strippedCharacters.contains(c);
    }
    return anySpecial && !anyOther;
}

SearchCategories searchedCategories(const SearchForm &form)
{
    SearchCategories c = form.categories;
    // With no box ticked the driver ticks the verse boxes again before the search.
    if (!c.any())
        c.verses = c.subtitles = c.footnotes = true;
    c.lumtex = c.verses && c.subtitles && c.footnotes;
    return c;
}

// Into the reading pane go the verses with their subtitles and footnotes, whatever the
// boxes say.
SearchCategories mainWindowCategories()
{
    SearchCategories c;
    c.verses = c.subtitles = c.footnotes = c.lumtex = true;
    return c;
}

SearchPlan refusal(const char16_t *message)
{
    SearchPlan plan;
    plan.message = QString::fromUtf16(message);
    return plan;
}

SearchPlan planComprehensive(const SettledForm &settled)
{
    const QString &query = settled.query;
    const bool severalWords = query.contains(QLatin1String(" +")) ||
                              query.contains(QLatin1String(" /")) ||
                              query.contains(QLatin1String(" \\"));
    if (!severalWords)
        return refusal(oneWordMessage);
    SearchPlan plan;
    const std::optional<int> blockSize = parseBlockSize(settled.blockSize);
    if (!blockSize) {
        plan.message = blockSizeMessage();
        return plan;
    }
    plan.blockSize = *blockSize;
    plan.request = planComprehensiveSearch(query, settled.options);
    // Absent words alone would match nearly every block of the book.
    const QList<TermCondition> conditions = termConditions(plan.request.terms);
    if (std::none_of(conditions.begin(), conditions.end(),
                     [](const TermCondition &c) { return !c.absent; }))
        plan.message = QString::fromUtf16(nothingToOccurMessage);
    return plan;
}

} // namespace

SettledForm settleSearchForm(const SearchForm &form, bool firstUseBuildRunning)
{
    SettledForm settled;
    if (firstUseBuildRunning) {
        settled.message = QString::fromUtf16(firstUseMessage);
        return settled;
    }
    // The scope is built from the sura numbers now; the comprehensive search reads every
    // sura.
    const std::optional<SuraScope> scope =
        form.comprehensive ? SuraScope{}
                           : parseSuraScope(form.scopeOption, form.text1, form.text2, form.text3,
                                            &settled.message);
    if (!scope)
        return settled;

    settled.cleaned = true;
    settled.keptQuery = cleanSearchQuery(form.query);
    if (form.ignoreSpecial && ignoresEverything(settled.keptQuery)) {
        settled.message = QString::fromUtf16(ignoredCharactersMessage);
        return settled;
    }
    settled.query = settled.keptQuery;
    if (!form.comprehensive && (form.wholeWords || form.ignoreSpecial))
        settled.query = wholeWordCleanup(settled.query);
    settled.route = form.comprehensive ? SearchRoute::Comprehensive
                    : form.apart       ? SearchRoute::Apart
                                       : SearchRoute::MainWindow;
    SearchOptions &o = settled.options;
    o.caseExact = form.caseExact;
    o.wholeWords = form.wholeWords;
    o.ignoreSpecial = form.ignoreSpecial;
    o.alternateWords = form.alternateWords;
    o.chronological = form.chronological;
    o.scope = *scope;
    o.categories = searchedCategories(form);
    settled.blockSize = form.blockSize;
    return settled;
}

SearchPlan planFormSearch(const SettledForm &settled,
                          const std::function<QList<WordGroup>()> &wordGroups)
{
    if (settled.route == SearchRoute::Comprehensive)
        return planComprehensive(settled);
    SearchPlan plan;
    QList<WordGroup> groups;
    // Without the word groups the search runs with the "@" removed.
    if (asksForAlternateWords(settled.query, settled.options) && wordGroups)
        groups = wordGroups();
    plan.request = planSearch(settled.query, settled.options, groups);
    if (!plan.request.hasTestedTerm())
        return refusal(emptyQueryMessage);
    if (settled.route == SearchRoute::MainWindow)
        plan.request.categories = mainWindowCategories();
    return plan;
}

SearchSnapshot searchSnapshot(const SettledForm &settled, bool highlightMatches)
{
    SearchSnapshot snapshot;
    snapshot.query = settled.query;
    QString split = settled.query;
    snapshot.terms = splitSearchTerms(split, searchTermSlots, false);
    snapshot.highlightMatches = highlightMatches;
    snapshot.wholeWords = settled.options.wholeWords;
    snapshot.ignoreSpecial = settled.options.ignoreSpecial;
    snapshot.categories = settled.options.categories;
    return snapshot;
}

} // namespace velnora
