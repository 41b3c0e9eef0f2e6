#include "UrlOpener.h"

#include "ServiceSlot.h"

#include <QDesktopServices>

namespace velnora {

UrlOpener::~UrlOpener()
{
    ServiceSlot<UrlOpener>::release(this);
}

UrlOpener &urlOpener()
{
    if (UrlOpener *replacement = ServiceSlot<UrlOpener>::replacement())
        return *replacement;
    static DesktopUrlOpener desktop;
    return desktop;
}

void setUrlOpener(UrlOpener *opener)
{
    ServiceSlot<UrlOpener>::set(opener);
}

bool DesktopUrlOpener::open(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace velnora
