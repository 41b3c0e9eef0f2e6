#include "FillProgress.h"

#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace velnora {

namespace {

// Runs the events waiting now. False when the program was told to end meanwhile: that
// ends every event loop running, this one too, with the code 0.
bool answerEvents(QEventLoop::ProcessEventsFlags flags)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(1); });
    return loop.exec(flags) != 0;
}

} // namespace

FillProgress::FillProgress(QWidget *owner, const QString &title, const QString &caption,
                           Input input)
    : m_owner(owner), m_title(title), m_caption(caption), m_input(input)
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
    const FillProgressTiming &timing = fillProgressTiming();
    if (m_lastEvents.elapsed() < timing.eventsEveryMs)
        return true;
    if (!m_window && m_started.elapsed() >= timing.showAfterMs && m_owner) {
        m_window = new QProgressDialog(m_caption, QStringLiteral("Cancel"), 0, total, m_owner);
        m_window->setObjectName(QStringLiteral("fillProgress"));
        m_window->setWindowTitle(m_title);
        m_window->setWindowModality(m_input == Input::Held ? Qt::ApplicationModal
                                                           : Qt::WindowModal);
        m_window->setAutoClose(false);
        m_window->setAutoReset(false);
        m_window->setMinimumDuration(0);
        m_window->show();
    }
    if (m_window)
        m_window->setValue(done);
    const bool held = m_input == Input::Held && !m_window;
    m_stopped = !answerEvents(held ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents) ||
                (m_window && m_window->wasCanceled());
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
