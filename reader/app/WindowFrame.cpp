#include "WindowFrame.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace velnora {

namespace {

QMargins frameMargins(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle()) {
        const QMargins known = handle->frameMargins();
        if (!known.isNull())
            return known;
    }
    // Not shown yet, or a platform without decorations of its own: leave room for what a
    // window manager adds.
    const QStyle *style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(border, title + border, border, border);
}

} // namespace

void fitNormalFrame(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    window->setGeometry(screen->availableGeometry().marginsRemoved(frameMargins(window)));
}

} // namespace velnora
