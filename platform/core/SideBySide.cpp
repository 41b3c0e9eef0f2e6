#include "SideBySide.h"

#include <QThreadPool>

#include <exception>
#include <latch>
#include <vector>

namespace velnora {

namespace {

QThreadPool &sideThreads()
{
    // Threads of their own, so that a search never waits behind other work of the program.
    static QThreadPool pool;
    return pool;
}

} // namespace

void runSideBySide(int count, const std::function<void(int)> &work)
{
    if (count <= 0)
        return;
    // A work item that fails (out of memory) fails the whole call on the calling thread, and
    // only once every other item has ended, as they use what stands on this frame.
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
    const auto attempt = [&work, &failures](int i) {
        try {
            work(i);
        } catch (...) {
            failures[std::size_t(i)] = std::current_exception();
        }
    };
    std::latch done(count - 1);
    for (int i = 1; i < count; ++i) {
        sideThreads().start([&attempt, &done, i] {
            attempt(i);
            done.count_down();
        });
    }
    attempt(0);
    done.wait();
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace velnora
