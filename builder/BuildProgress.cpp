#include "BuildProgress.h"

#include <QElapsedTimer>

#include <limits>
#include <memory>

namespace velnora {

namespace {

BuildProgress::Clock steadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] {
        return timer->elapsed();
    };
}

} // namespace

BuildProgress::BuildProgress(Writer writer, Clock clock, qint64 minimumIntervalMs)
    : m_writer(std::move(writer)), m_clock(clock ? std::move(clock) : steadyClock()),
      m_minimumIntervalMs(minimumIntervalMs)
{
}

qint64 BuildProgress::reportedValue(qint64 count)
{
    return qBound<qint64>(0, count, finishedValue - 1);
}

void BuildProgress::start()
{
    m_count = 0;
    report(0);
}

void BuildProgress::advance()
{
    if (m_count < std::numeric_limits<qint64>::max())
        ++m_count;
    const qint64 value = reportedValue(m_count);
    if (value != m_lastReported && m_clock() - m_lastReportTime >= m_minimumIntervalMs)
        report(value);
}

void BuildProgress::endStep()
{
    const qint64 value = reportedValue(m_count);
    if (value != m_lastReported)
        report(value);
}

void BuildProgress::finish()
{
    m_count = finishedValue;
    report(finishedValue);
}

void BuildProgress::report(qint64 value)
{
    m_lastReported = value;
    if (m_writer)
        m_writer(value);
    // Measured from the end of the write, so that slow writes are not followed at once by
    // more of them.
    m_lastReportTime = m_clock();
}

} // namespace velnora
