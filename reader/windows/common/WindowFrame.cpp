#include "WindowFrame.h"

#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace velnora {

namespace {

// How often and how long a shown window waits for the frame the window manager gives it.
constexpr int frameCheckInterval = 25;
constexpr int frameChecks = 120;

QMargins knownFrameMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QMargins frameMargins(const QWidget *window)
{
    const QMargins known = knownFrameMargins(window);
    if (!known.isNull())
        return known;
    // Not shown yet, or a platform without decorations of its own: leave room for what a
    // window manager adds.
    const QStyle *style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(border, title + border, border, border);
}

void fitTo(QWidget *window, const QMargins &margins)
{
    if (const QScreen *screen = window->screen())
        window->setGeometry(screen->availableGeometry().marginsRemoved(margins));
}

// The window, made smaller where it must, moved the least so that its frame lies inside
// the available area of its screen.
void placeInside(QWidget *window, const QMargins &margins)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry().marginsRemoved(margins);
    QRect client = window->geometry();
    client.setSize(client.size().boundedTo(room.size()).expandedTo(window->minimumSize()));
    // A window that cannot be made small enough keeps its left and top edges on the screen.
    client.moveLeft(
        std::max(room.left(), std::min(client.left(), room.right() - client.width() + 1)));
    client.moveTop(
        std::max(room.top(), std::min(client.top(), room.bottom() - client.height() + 1)));
    if (client != window->geometry())
        window->setGeometry(client);
}

// A window manager reports the frame of a new window only some time after it is mapped, and
// it may be larger than the estimate: once it is known, a frame that runs off the screen is
// fitted again, unless the window has meanwhile been maximised, minimised or closed.
void refitOnceTheFrameIsKnown(QWidget *window, void (*refit)(QWidget *, const QMargins &))
{
    auto *timer = new QTimer(window);
    timer->setInterval(frameCheckInterval);
    QPointer<QWidget> watched(window);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, watched, refit, checks = 0]() mutable {
        const bool waiting = watched && watched->isVisible() &&
                             watched->windowState() == Qt::WindowNoState && ++checks < frameChecks;
        const QMargins known = watched ? knownFrameMargins(watched) : QMargins();
        if (waiting && known.isNull())
            return;
        if (waiting) {
            const QScreen *screen = watched->screen();
            if (screen && !screen->availableGeometry().contains(watched->frameGeometry()))
                refit(watched, known);
        }
        timer->deleteLater();
    });
    timer->start();
}

} // namespace

void fitNormalFrame(QWidget *window)
{
    fitTo(window, frameMargins(window));
}

void showNormalFitted(QWidget *window)
{
    fitNormalFrame(window);
    window->showNormal();
    if (knownFrameMargins(window).isNull())
        refitOnceTheFrameIsKnown(window, fitTo);
}

void keepFrameOnScreen(QWidget *window)
{
    placeInside(window, frameMargins(window));
    if (knownFrameMargins(window).isNull())
        refitOnceTheFrameIsKnown(window, placeInside);
}

} // namespace velnora
