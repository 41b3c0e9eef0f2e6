#pragma once

#include <QString>
#include <QUrl>

namespace velnora {

// "Get &Dictionary Meaning from Merriam-Webster": the entry page of the online dictionary
// for a text. The text is one segment of the address's path, percent-encoded, so that it
// cannot reach another page of the site.
QUrl dictionaryAddress(const QString &text);

// Shows the browser window owned by the current main window on the dictionary's entry for
// the text.
void showDictionaryMeaning(const QString &text);

} // namespace velnora
