#pragma once

#include <cstdio>
#include <cstdlib>

/// Ends the process on the spot. No static object is destroyed, because a worker may be blocked on the very event
/// that is being handled.
[[noreturn]] inline void endProcess(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}
