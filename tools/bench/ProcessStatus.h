#pragma once

namespace velnora::bench {

// A figure of this process in /proc/self/status given in kB ("VmRSS", "VmHWM"), or -1 when
// it cannot be read.
long processStatusKb(const char *field);

} // namespace velnora::bench
