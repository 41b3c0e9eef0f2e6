#include "FillProgress.h"

#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace velnora {

namespace {

constexpr qint64 showAfterMs = 500;
// Often enough for the program to answer at once, seldom enough to cost nothing.
constexpr qint64 eventsEveryMs = 30;

// Runs the events waiting now. False when the program was told to end meanwhile: that
// ends every event loop running, this one too, with the code 0.
bool answerEvents()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(1); });
    return loop.exec() != 0;
}

} // namespace

FillProgress::FillProgress(QWidget *owner, const QString &title, const QString &caption)
    : m_owner(owner), m_title(title), m_caption(caption)
{
    m_started.start();
    m_lastEvents.start();
}

FillProgress::~FillProgress()
{
    delete m_window.data();
}

bool FillProgress::step(int done, int total)
{
    if (m_stopped)
        return false;
    if (m_lastEvents.elapsed() < eventsEveryMs)
        return true;
    if (!m_window && m_started.elapsed() >= showAfterMs && m_owner) {
        m_window = new QProgressDialog(m_caption, QStringLiteral("Cancel"), 0, total, m_owner);
        m_window->setObjectName(QStringLiteral("fillProgress"));
        m_window->setWindowTitle(m_title);
        m_window->setWindowModality(Qt::WindowModal);
        m_window->setAutoClose(false);
        m_window->setAutoReset(false);
        m_window->setMinimumDuration(0);
        m_window->show();
    }
    if (m_window)
        m_window->setValue(done);
    m_stopped = !answerEvents() || (m_window && m_window->wasCanceled());
    m_lastEvents.start();
    return !m_stopped;
}

CloseWatch::CloseWatch(QWidget *window) : m_window(window)
{
    window->installEventFilter(this);
}

bool CloseWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close)
        m_closed = true;
    return false;
}

} // namespace velnora
