#pragma once

#include "SearchRequest.h"
#include "SearchResults.h"

#include <QString>

#include <memory>

namespace velnora {

// Where a run of the search dialog went.
enum class SearchRoute
{
    Refused,       // a guard stopped it; the dialog stays open
    Apart,         // the hits go to a results window of their own
    MainWindow,    // the verse hits go to the current main window
    Comprehensive, // words within a run of continuous verses
};

// The result of one run of the search dialog: what a results window is made from, and
// what tests read.
struct SearchOutcome
{
    SearchRoute route = SearchRoute::Refused;
    // The message the run showed, if any.
    QString message;
    // The search as it was settled; its way and queryAsLeft() (the caption's query).
    SearchRequest request;
    // The hits, per text; null when no search ran.
    std::shared_ptr<SearchResults> results;
};

} // namespace velnora
