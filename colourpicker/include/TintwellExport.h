#pragma once

#if defined(TINTWELL_LIBRARY)
#define TINTWELL_EXPORT __attribute__((visibility("default")))
#else
#define TINTWELL_EXPORT
#endif
