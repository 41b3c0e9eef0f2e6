#pragma once

#include "SearchCategory.h"
#include "SearchRequest.h"

#include <QString>

namespace velnora {

// The phrase search: each category tests its column for the whole phrase. The text is the
// category's head, the test, the scope in the category's form and its order.
QString phraseSearchSql(SearchText text, const SearchRequest &request);

} // namespace velnora
