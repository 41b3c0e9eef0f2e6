#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velnora {

namespace {

constexpr char placedProperty[] = "velnoraPlaced";

} // namespace

void centreOnOwner(QWidget *window, QWidget *owner)
{
    if (window->property(placedProperty).toBool())
        return;
    window->setProperty(placedProperty, true);
    if (!owner)
        return;
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    const QRect frame = window->frameGeometry();
    QPoint at = owner->frameGeometry().center() - (frame.center() - frame.topLeft());
    if (const QScreen *screen = owner->screen()) {
        const QRect available = screen->availableGeometry();
        at.setX(
            std::max(available.left(), std::min(at.x(), available.right() - frame.width() + 1)));
        at.setY(
            std::max(available.top(), std::min(at.y(), available.bottom() - frame.height() + 1)));
    }
    window->move(at);
}

} // namespace velnora
