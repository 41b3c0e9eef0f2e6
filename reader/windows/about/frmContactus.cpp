#include "frmContactus.h"

#include "ColourTheme.h"
#include "HtmlView.h"
#include "NamedWidgets.h"
#include "ReadableText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velnora {

frmContactus::frmContactus(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmContactus"));
    setWindowTitle(QStringLiteral("Contact us"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(
        QStringLiteral("For more information/clarifications, please contact us at"), this);
    intro->setObjectName(QStringLiteral("Label1"));
    intro->setAlignment(Qt::AlignCenter);
    layout->addWidget(intro);

    auto *links = new QHBoxLayout;
    const QStringList addresses = emailAddresses();
    for (int i = 0; i < addresses.size(); ++i) {
        auto *link =
            named(new QPushButton(addresses[i], this), QStringLiteral("lblEmail%1").arg(i + 1));
        link->setFlat(true);
        link->setAutoDefault(false);
        link->setCursor(Qt::PointingHandCursor);
        setThemeRole(link, ThemeRole::None);
        m_links.append(link);
        connect(link, &QPushButton::clicked, this, [this, i] { writeTo(i); });
        links->addWidget(link);
    }
    layout->addLayout(links);

    auto *postal =
        named(new QLabel(QStringLiteral("Velnora, Post Box 19, Springfield"), this), "Label2");
    postal->setAlignment(Qt::AlignCenter);
    layout->addWidget(postal);
    auto *ok = named(new QPushButton(QStringLiteral("OK"), this), "Command1");
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);

    m_webBrowser1 = new HtmlView(this);
    m_webBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    m_webBrowser1->hide();
    colourLinks();
    backprocess(this);
}

void frmContactus::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colourLinks();
}

void frmContactus::colourLinks()
{
    const QString sheet =
        QStringLiteral("QPushButton { color: %1; font-weight: bold; text-decoration: underline; "
                       "border: none; }")
            .arg(linkColourOn(palette().color(QPalette::Window)).name());
    for (QPushButton *link : std::as_const(m_links))
        link->setStyleSheet(sheet);
}

QStringList frmContactus::emailAddresses()
{
    return {QStringLiteral("info@velnora.example"), QStringLiteral("help@velnora.example")};
}

void frmContactus::writeTo(int link)
{
    m_webBrowser1->navigate(QStringLiteral("mailto:") + emailAddresses().value(link));
    hide();
}

} // namespace velnora
