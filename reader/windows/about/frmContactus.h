#pragma once

#include <QDialog>

class QPushButton;

namespace velnora {

class HtmlView;

// The contact window "Contact us": the maker's e-mail and postal addresses; a click on an
// e-mail address starts a new message in the user's mail program. A single window: OK and
// Esc hide it.
class frmContactus : public QDialog
{
    Q_OBJECT

public:
    explicit frmContactus(QWidget *parent = nullptr);

    static QStringList emailAddresses();
    // A click on the e-mail link 0 or 1.
    void writeTo(int link);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The links stay readable on the window's colour, which the theme may change.
    void colourLinks();

    QList<QPushButton *> m_links;
    HtmlView *m_webBrowser1 = nullptr;
};

} // namespace velnora
