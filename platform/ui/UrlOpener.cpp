#include "UrlOpener.h"

#include "DialogService.h"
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

bool openAddress(const QUrl &url, QWidget *parent)
{
    if (urlOpener().open(url))
        return true;
    dialogs().exclamation(QStringLiteral("The address %1 could not be opened: no web browser or "
                                         "mail program took it. You can open it yourself in "
                                         "the program of your choice.")
                              .arg(url.toString()),
                          QString(), parent);
    return false;
}

bool DesktopUrlOpener::open(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace velnora
