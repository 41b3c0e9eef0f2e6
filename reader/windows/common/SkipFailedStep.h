#pragma once

#include <exception>

namespace velnora {

// Runs one step of a handler whose failing steps are skipped: a failure inside the step is
// dropped here and the handler goes on with its next step.
template <class Step> void skipOnFail(Step &&step) noexcept
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace velnora
