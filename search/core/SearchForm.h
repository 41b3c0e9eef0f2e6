#pragma once

#include "AlternateWords.h"
#include "SearchCategory.h"
#include "SearchOutcome.h"
#include "SearchRequest.h"
#include "SuraScope.h"

#include <QList>
#include <QString>

#include <functional>

namespace velnora {

// What the search dialog's controls hold when its Search button is pressed. The dialog
// reads it from its boxes; the benchmark fills it from its command line, so that both
// search through the same guards and the same planning.
struct SearchForm
{
    QString query;                                   // txtSearch, as typed
    bool caseExact = false;                          // Check1
    bool wholeWords = false;                         // Check2
    bool ignoreSpecial = false;                      // Check3
    bool alternateWords = false;                     // checkAlt
    bool chronological = false;                      // opOrder(1)
    ScopeOption scopeOption = ScopeOption::AllSuras; // Op(0) to Op(2)
    QString text1;                                   // the range boxes
    QString text2;
    QString text3;                                         // the list box
    SearchCategories categories = SearchCategories::all(); // the nine boxes
    bool apart = true;                                     // checkSeperate
    bool comprehensive = false;                            // checkAdv
    QString blockSize = QStringLiteral("2");               // txtVD
};

// The form after the driver's first guards and its clean-up of the query.
struct SettledForm
{
    // The message of the guard that stopped the search; empty when it goes on.
    QString message;
    // Whether the query was cleaned before that: the box then gets keptQuery back, else the
    // query as typed.
    bool cleaned = false;
    // The query the dialog keeps and gives back to its box.
    QString keptQuery;
    // The query the search proper takes: keptQuery with the whole-word clean-up in those
    // variants (not in the comprehensive search, which matches its terms as typed).
    QString query;
    SearchRoute route = SearchRoute::Refused;
    // The options of the search: the scope from the validated sura numbers (all suras in
    // the comprehensive search), the categories as the driver leaves the boxes (Verses,
    // Subtitles and Footnotes when none is ticked; the combined verse category when those
    // three are).
    SearchOptions options;
    // The block size of the comprehensive search, as the box holds it.
    QString blockSize;

    bool refused() const { return !message.isEmpty(); }
};

// The guards before any search step, in the driver's order: the first-use build, the
// scope, the query of special characters only under "Ignore Special Characters".
SettledForm settleSearchForm(const SearchForm &form, bool firstUseBuildRunning);

// The search proper as planned for a settled form.
struct SearchPlan
{
    // The message of the guard that stopped it; empty when it runs.
    QString message;
    SearchRequest request;
    // The comprehensive search's run of continuous verses; 0 when the box holds no
    // block size.
    int blockSize = 0;

    bool refused() const { return !message.isEmpty(); }
};

// Plans the search of a form that was not refused: for the results window and the main
// window the request with the word groups (read through wordGroups only when the query
// asks for alternate words; the main window's categories forced to the verses with their
// subtitles and footnotes), refused when it tests nothing; for the comprehensive search
// its guards (more than one word, the block size, something that must occur) and its
// request.
SearchPlan planFormSearch(const SettledForm &settled,
                          const std::function<QList<WordGroup>()> &wordGroups);

// What the results window of a settled search keeps of it: the query and its terms for
// the emphasis, the variants, the categories searched, and "Highlight Matches".
SearchSnapshot searchSnapshot(const SettledForm &settled, bool highlightMatches);

} // namespace velnora
