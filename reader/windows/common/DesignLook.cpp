#include "DesignLook.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace velnora {

void applyDesignLook(QWidget *window)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    window->setFont(font);
    QPalette background = window->palette();
    background.setColor(QPalette::Window, Qt::white);
    window->setPalette(background);
    window->setAutoFillBackground(true);
}

} // namespace velnora
