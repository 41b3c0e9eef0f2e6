#pragma once

#include "ServiceSlot.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>

class QProgressDialog;

namespace velnora {

// When the progress window shows and how often the program answers between parts. Tests
// put other timings in place to see the window at once.
struct FillProgressTiming
{
    qint64 showAfterMs = 500;
    qint64 eventsEveryMs = 30;
};
inline FillProgressTiming &fillProgressTiming()
{
    return replacementOrOwn<FillProgressTiming>();
}

// Follows a long step done in parts (a comprehensive pane, a long text put into a box):
// once it has taken about half a second, a progress window, window-modal to its owner,
// shows how many parts are done and offers to stop. Between its parts the program answers
// the reader. The step stops when the reader cancels or when the program is ending.
// A step that changes what the reader could edit meanwhile holds the reader's input: until
// the window shows, input waits, and the window then holds every window of the program.
class FillProgress
{
public:
    enum class Input
    {
        Answered,
        Held
    };
    FillProgress(QWidget *owner, const QString &title, const QString &caption,
                 Input input = Input::Answered);
    ~FillProgress();
    FillProgress(const FillProgress &) = delete;
    FillProgress &operator=(const FillProgress &) = delete;

    // After `done` of `total` parts: false when the step is to stop.
    bool step(int done, int total);

private:
    QPointer<QWidget> m_owner;
    QString m_title;
    QString m_caption;
    Input m_input;
    QPointer<QProgressDialog> m_window;
    QElapsedTimer m_started;
    QElapsedTimer m_lastEvents;
    bool m_stopped = false;
};

// Learns whether a window is closed (or gone) while it is watched.
class CloseWatch : public QObject
{
public:
    explicit CloseWatch(QWidget *window);
    bool closed() const { return m_closed || !m_window; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    bool m_closed = false;
};

} // namespace velnora
