#include "SideBySide.h"

#include <QThreadPool>

#include <latch>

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
    std::latch done(count - 1);
    for (int i = 1; i < count; ++i) {
        sideThreads().start([&work, &done, i] {
            work(i);
            done.count_down();
        });
    }
    work(0);
    done.wait();
}

} // namespace velnora
