#pragma once

#include "ReaderSettings.h"

#include <QtGlobal>

#include <functional>

namespace velnora {

// The builder's progress count and its reports to the waiting reader through the
// setting pStatus. The reader polls every 100 ms and takes 18360 as "finished", so:
// the count never overflows, what is reported stays below 18360 until finish(), and
// writes are throttled (at most one per minimum interval, plus one at each step's
// end and the final one) so that reporting does not slow the build.
class BuildProgress
{
public:
    static constexpr qint64 finishedValue = buildFinished;
    static constexpr qint64 defaultMinimumIntervalMs = 40;

    using Writer = std::function<void(qint64 value)>;
    using Clock = std::function<qint64()>; // milliseconds, never decreasing

    explicit BuildProgress(Writer writer, Clock clock = {},
                           qint64 minimumIntervalMs = defaultMinimumIntervalMs);

    // Count 0, and 0 reported whatever an earlier run left.
    void start();
    // One counted step; reported when the last report is old enough.
    void advance();
    // The end of a step: the current value is reported if it has not been yet.
    void endStep();
    // The end of the build: the finished value is reported.
    void finish();

    qint64 count() const { return m_count; }
    // What a count is reported as before the end: never the finished value.
    static qint64 reportedValue(qint64 count);

private:
    void report(qint64 value);

    Writer m_writer;
    Clock m_clock;
    qint64 m_minimumIntervalMs;
    qint64 m_count = 0;
    qint64 m_lastReported = -1;
    qint64 m_lastReportTime = 0;
};

} // namespace velnora
