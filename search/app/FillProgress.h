#pragma once

#include "ComprehensivePane.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QProgressDialog;

namespace velnora {

// Follows the putting together of a long comprehensive pane: once it has taken about half
// a second, a progress window, window-modal to its owner, shows how many of the matching
// blocks are written and offers to stop. Between its steps the program answers the
// reader. The writing stops when the reader cancels or when the program is ending.
class FillProgress
{
public:
    explicit FillProgress(QWidget *owner);
    ~FillProgress();
    FillProgress(const FillProgress &) = delete;
    FillProgress &operator=(const FillProgress &) = delete;

    bool step(int written, int total);

    static QString caption();

private:
    QPointer<QWidget> m_owner;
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
