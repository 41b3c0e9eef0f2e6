// Loaded into a test's second process (LD_PRELOAD): kills the process with SIGKILL right after
// a rename succeeded onto a path that ends with KILL_AFTER_RENAME_TO, so that a test sees what
// a kill at that very moment leaves.

#include <dlfcn.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

extern "C" int rename(const char *from, const char *to)
{
    using Rename = int (*)(const char *, const char *);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const int result = real(from, to);
    const char *end = std::getenv("KILL_AFTER_RENAME_TO");
    const size_t length = end ? std::strlen(end) : 0;
    const size_t toLength = std::strlen(to);
    if (result == 0 && length > 0 && toLength >= length &&
        std::strcmp(to + toLength - length, end) == 0)
        std::raise(SIGKILL);
    return result;
}
