#include "DictionaryLookup.h"

#include "WindowRegistry.h"
#include "frmBrowser.h"

namespace velnora {

QUrl dictionaryAddress(const QString &text)
{
    const QString base = QStringLiteral("https://www.merriam-webster.com/dictionary/");
    return QUrl(base + QString::fromLatin1(QUrl::toPercentEncoding(text)));
}

void showDictionaryMeaning(const QString &text)
{
    singleWindow<frmBrowser>()->showAndNavigate(
        dictionaryAddress(text).toString(QUrl::FullyEncoded));
}

} // namespace velnora
