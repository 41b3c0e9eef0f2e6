#pragma once

#include "SearchCategory.h"
#include "SearchRequest.h"

#include <QString>

namespace velnora {

// The category texts of the searches that test a term list. Each is the category's head
// ending in " and (", the condition group of the terms (TermConditions.h), the closing,
// the scope in the category's form and its order. A request without a tested term gives
// no text.

// The operator search: the terms on the shipped text tables.
QString operatorSearchSql(SearchText text, const SearchRequest &request);

// "Match Whole Words/Phrases": each term between blanks on the normalised tables, joined
// back to the shipped rows; a verse note is tested with a blank put at each end.
QString wholeWordSearchSql(SearchText text, const SearchRequest &request);

// "Ignore Special Characters": each term bare on the normalised tables.
QString ignoreSpecialSearchSql(SearchText text, const SearchRequest &request);

} // namespace velnora
