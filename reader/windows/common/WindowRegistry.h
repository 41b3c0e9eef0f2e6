#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace velnora {

class Velnora2;

// The program-wide reference to the current main window. It is a guarded pointer: when the
// window it names closes or is hidden by the exit question, it moves to the most recently
// active main window that is still counted, and it is null only when there is none.
Velnora2 *currentMainWindow();
void setCurrentMainWindow(Velnora2 *window);

// The count of open main windows.
void SetWindowCount(qint16 count);
void AddWindow();
void RemoveWindow();
qint16 WindowCount();

// Bookkeeping of the main windows, called by Velnora2 itself.
void mainWindowCreated(Velnora2 *window);
void mainWindowActivated(Velnora2 *window);
// The window was closed or hidden for good: it is no longer counted among the open ones.
void mainWindowGone(Velnora2 *window);
// The main windows that are open and counted, most recently active last.
QList<Velnora2 *> openMainWindows();

// Ends the program: a changed article is first offered for saving, and then no window's
// closing code runs. Tests replace the ending. False, with the program going on, when the
// reader chose to stay.
bool endProgram();
void setProgramEndHandler(std::function<void()> handler);
// What a clean end does once the event loop has stopped: every database connection is closed,
// so that the language database's write-ahead log is folded into the file and removed, and a
// copy of the file alone holds the notes and topics of the run.
void finishProgram();

// Gives the focus to the current main window when it is shown; one that the exit question
// hid stays hidden.
void focusCurrentMainWindow();

// Shows a window modeless in front of its owner. The owner is a transient parent only, so
// the window is never deleted with it.
void showOwned(QWidget *window, QWidget *owner);

namespace detail {
QPointer<QWidget> &singleWindowSlot(const char *className);
}

// A single window: created hidden on first use and kept between uses.
template <class T> T *singleWindow()
{
    QPointer<QWidget> &slot = detail::singleWindowSlot(T::staticMetaObject.className());
    if (!slot)
        slot = new T();
    return static_cast<T *>(slot.data());
}

// The single window if it exists, without creating it.
template <class T> T *existingSingleWindow()
{
    return static_cast<T *>(detail::singleWindowSlot(T::staticMetaObject.className()).data());
}

// Unloads a single window; its next use creates it afresh.
template <class T> void unloadSingleWindow()
{
    QPointer<QWidget> &slot = detail::singleWindowSlot(T::staticMetaObject.className());
    delete slot.data();
    slot = nullptr;
}

// Unloads a single window from inside its own handlers: it is hidden now and deleted when
// control is back in the event loop; its next use creates it afresh.
template <class T> void unloadSingleWindowLater()
{
    QPointer<QWidget> &slot = detail::singleWindowSlot(T::staticMetaObject.className());
    if (QWidget *window = slot.data()) {
        window->hide();
        window->deleteLater();
    }
    slot = nullptr;
}

// Deletes every main and single window and resets the reference and the count, so that one
// process can run the program's start several times (the tests do).
void clearWindows();

} // namespace velnora
