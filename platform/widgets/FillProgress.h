#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>

class QProgressDialog;

namespace velnora {

// Follows a long step done in parts (a comprehensive pane, a long text put into a box):
// once it has taken about half a second, a progress window, window-modal to its owner,
// shows how many parts are done and offers to stop. Between its parts the program answers
// the reader. The step stops when the reader cancels or when the program is ending.
class FillProgress
{
public:
    FillProgress(QWidget *owner, const QString &title, const QString &caption);
    ~FillProgress();
    FillProgress(const FillProgress &) = delete;
    FillProgress &operator=(const FillProgress &) = delete;

    // After `done` of `total` parts: false when the step is to stop.
    bool step(int done, int total);

private:
    QPointer<QWidget> m_owner;
    QString m_title;
    QString m_caption;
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
