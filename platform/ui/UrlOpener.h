#pragma once

#include <QUrl>

#include <functional>

class QWidget;

namespace velnora {

// Hands web and mail addresses to the user's own browser or mail program.
class UrlOpener
{
public:
    virtual ~UrlOpener();
    // Hands the address on; false when nothing took it. An opener that learns only later
    // that nothing took it (the desktop's opener ends in failure) calls `refused` then, once,
    // and only after it returned true.
    virtual bool open(const QUrl &url, std::function<void()> refused) = 0;
};

// The opener in use: the desktop's unless another was set.
UrlOpener &urlOpener();
// Puts an opener in place (tests); nullptr goes back to the desktop's. The caller
// keeps ownership.
void setUrlOpener(UrlOpener *opener);

// Hands an address to the opener in use; when nothing takes it (no browser or mail program
// is installed, say), tells the reader so through the dialog service, naming the address,
// in a box of the window that asked, also when the failure comes later. False when the
// address was refused at once.
bool openAddress(const QUrl &url, QWidget *parent = nullptr);

// The desktop's opener "xdg-open", watched while the program goes on: an exit status other
// than 0 (no program for the address, say) is a refusal. Without it, QDesktopServices tries
// the desktop's other ways.
class DesktopUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url, std::function<void()> refused) override;
};

} // namespace velnora
