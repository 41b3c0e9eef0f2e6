#include "WindowFrame.h"

#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

// A window manager reports the frame of a new window only some time after it is mapped, and
// it may be larger than the estimate: once it is known, the window is fitted again, unless
// the window has meanwhile been maximised, minimised or closed.
void refitOnceTheFrameIsKnown(QWidget *window)
{
    auto *timer = new QTimer(window);
    timer->setInterval(frameCheckInterval);
    QPointer<QWidget> watched(window);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, watched, checks = 0]() mutable {
        const bool waiting = watched && watched->isVisible() &&
                             watched->windowState() == Qt::WindowNoState && ++checks < frameChecks;
        const QMargins known = watched ? knownFrameMargins(watched) : QMargins();
        if (waiting && known.isNull())
            return;
        if (waiting) {
            const QScreen *screen = watched->screen();
            if (screen && !screen->availableGeometry().contains(watched->frameGeometry()))
                fitTo(watched, known);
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
        refitOnceTheFrameIsKnown(window);
}

} // namespace velnora
