#pragma once

#include <functional>

namespace velnora {

// Runs work(0) … work(count - 1) side by side: work(0) on the calling thread, each other one
// on a thread of a program-wide pool whose threads are kept between calls, and returns when
// every one has ended; an exception of any item is then thrown again here. Each work item
// must touch only what is its own (its index's slot, its own connection) and must not call
// runSideBySide itself.
void runSideBySide(int count, const std::function<void(int)> &work);

} // namespace velnora
