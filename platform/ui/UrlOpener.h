#pragma once

#include <QUrl>

class QWidget;

namespace velnora {

// Hands web and mail addresses to the user's own browser or mail program.
class UrlOpener
{
public:
    virtual ~UrlOpener();
    // Whether the desktop took the address.
    virtual bool open(const QUrl &url) = 0;
};

// The opener in use: the desktop's unless another was set.
UrlOpener &urlOpener();
// Puts an opener in place (tests); nullptr goes back to the desktop's. The caller
// keeps ownership.
void setUrlOpener(UrlOpener *opener);

// Hands an address to the opener in use; when nothing takes it (no browser or mail program
// is installed, say), tells the reader so through the dialog service, naming the address.
// Whether the address was taken.
bool openAddress(const QUrl &url, QWidget *parent = nullptr);

// The opener on QDesktopServices.
class DesktopUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};

} // namespace velnora
