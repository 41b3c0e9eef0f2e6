#include "ToolWindowFrame.h"

#include "DesignLook.h"
#include "NamedWidgets.h"
#include "TwipScale.h"
#include "Velnora2.h"
#include "WindowPlacement.h"
#include "WindowRegistry.h"

#include <QDialog>
#include <QPushButton>

namespace velnora {

void setUpToolWindow(QDialog *window, const QString &objectName, const QString &caption,
                     int widthTwips, int heightTwips)
{
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    applyDesignLook(window);
    const double dpi = window->logicalDpiX();
    window->resize(twipsToPixels(widthTwips, dpi), twipsToPixels(heightTwips, dpi));
}

QPushButton *makeCommandButton(QWidget *parent, const QString &objectName, const QString &caption,
                               int widthTwips, int heightTwips)
{
    auto *button = named(new QPushButton(caption, parent), objectName);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(false);
    button->setFont(font);
    fixSizeInTwips(button, widthTwips, heightTwips);
    return button;
}

void showCentredOn(QWidget *window, QWidget *owner)
{
    centreOnOwner(window, owner);
    showOwned(window, owner);
}

void hideToMainWindow(QWidget *window)
{
    window->hide();
    if (Velnora2 *main = currentMainWindow())
        main->activateWindow();
}

} // namespace velnora
