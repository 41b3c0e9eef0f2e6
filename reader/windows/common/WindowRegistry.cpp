#include "WindowRegistry.h"

#include "ArticleEditorHooks.h"
#include "Database.h"
#include "Velnora2.h"
#include "WindowManagerHints.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

namespace velnora {

namespace {

struct Registry
{
    QPointer<Velnora2> current;
    QList<QPointer<Velnora2>> open; // most recently active last
    QList<QPointer<Velnora2>> all;  // every main window made and not deleted yet
    qint16 count = 0;
    QHash<QByteArray, QPointer<QWidget>> singles;
    std::function<void()> endHandler;
};

Registry &registry()
{
    static Registry r;
    return r;
}

void dropDeadEntries()
{
    registry().open.removeIf([](const QPointer<Velnora2> &w) { return w.isNull(); });
}

void moveToBack(Velnora2 *window)
{
    auto &open = registry().open;
    open.removeIf([window](const QPointer<Velnora2> &w) { return w.isNull() || w == window; });
    open.append(window);
}

} // namespace

Velnora2 *currentMainWindow()
{
    return registry().current.data();
}

void setCurrentMainWindow(Velnora2 *window)
{
    registry().current = window;
    if (window)
        moveToBack(window);
}

void SetWindowCount(qint16 count)
{
    registry().count = count;
}

void AddWindow()
{
    ++registry().count;
}

void RemoveWindow()
{
    --registry().count;
}

qint16 WindowCount()
{
    return registry().count;
}

void mainWindowCreated(Velnora2 *window)
{
    moveToBack(window);
    registry().all.append(window);
}

void mainWindowActivated(Velnora2 *window)
{
    auto &open = registry().open;
    if (open.contains(window))
        moveToBack(window);
}

void mainWindowGone(Velnora2 *window)
{
    auto &r = registry();
    r.open.removeIf([window](const QPointer<Velnora2> &w) { return w.isNull() || w == window; });
    dropDeadEntries();
    if (r.current.isNull() || r.current == window)
        r.current = r.open.isEmpty() ? nullptr : r.open.last().data();
}

QList<Velnora2 *> openMainWindows()
{
    dropDeadEntries();
    QList<Velnora2 *> windows;
    for (const auto &w : std::as_const(registry().open))
        windows.append(w.data());
    return windows;
}

bool endProgram()
{
    if (articleEditorHooks().articleMayEnd && !articleEditorHooks().articleMayEnd())
        return false;
    if (registry().endHandler) {
        registry().endHandler();
        return true;
    }
    QCoreApplication::exit(0);
    // Before the event loop runs, exit() has nothing to stop: end as soon as it starts.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    return true;
}

void finishProgram()
{
    Database::closeAll();
}

void setProgramEndHandler(std::function<void()> handler)
{
    registry().endHandler = std::move(handler);
}

void focusCurrentMainWindow()
{
    Velnora2 *window = currentMainWindow();
    if (window && window->isVisible())
        window->activateWindow();
}

void showOwned(QWidget *window, QWidget *owner)
{
    // A window that minimised itself (to show the jump dialog) comes back in normal state.
    if (window->isMinimized())
        window->showNormal();
    // The window manager learns the owner and the taskbar state when the window is mapped, so
    // both are set on the platform window before it is shown.
    window->winId();
    QWindow *handle = window->windowHandle();
    QWindow *ownerHandle = owner ? owner->window()->windowHandle() : nullptr;
    const bool shown = window->isVisible();
    if (handle->transientParent() != ownerHandle) {
        handle->setTransientParent(ownerHandle);
        if (shown)
            sendTransientFor(handle, ownerHandle);
    }
    if (!shown)
        keepOutOfTaskbar(handle);
    window->show();
    window->raise();
    window->activateWindow();
}

QPointer<QWidget> &detail::singleWindowSlot(const char *className)
{
    return registry().singles[QByteArray(className)];
}

void clearWindows()
{
    auto &r = registry();
    for (auto &w : r.singles)
        delete w.data();
    r.singles.clear();
    const QList<QPointer<Velnora2>> all = r.all;
    r.all.clear();
    r.open.clear();
    r.current = nullptr;
    for (const auto &w : all)
        delete w.data();
    r.count = 0;
}

} // namespace velnora
