#pragma once

#include <QTextBrowser>
#include <QUrl>

namespace velnora {

// The HTML view of the windows: local pages (decoded by their meta charset, code page
// 1252 when they name none) show in place; nothing is fetched from the network and no
// script runs. Web and mail addresses (http, https, mailto) go to the desktop's URL
// opener, while the view still records the address. documentComplete tells that a
// navigation has finished.
class HtmlView : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HtmlView(QWidget *parent = nullptr);

    // Whether an address goes to the user's own browser or mail program.
    static bool isExternalAddress(const QString &address);

    // A path, a file: address, or a web or mail address.
    void navigate(const QString &address);
    void navigate(const QUrl &url);
    // Loads the current local page again.
    void refresh();
    void stop();
    bool busy() const { return m_busy; }

    QUrl locationUrl() const { return m_location; }
    // The page's title, or its address when it has none.
    QString locationName() const;

    // The page's text, and the selected text, with CR LF line breaks.
    QString pageText() const;
    QString selectedPlainText() const;
    // Puts the selected text on the clipboard as plain text.
    void copyText() const;

Q_SIGNALS:
    void documentComplete(const QUrl &url, bool loaded);

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void followLink(const QUrl &link);
    bool showLocalPage(const QUrl &url);

    QUrl m_location;
    bool m_busy = false;
};

} // namespace velnora
