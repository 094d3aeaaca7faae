#pragma once

#include <cstdio>
#include <cstdlib>

/** Stops the run as a crash, naming the line, when a promise does not hold. */
inline void check(bool condition, const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (condition)
        return;
    std::fprintf(stderr, "check failed at %s:%d\n", file, line);
    std::abort();
}
