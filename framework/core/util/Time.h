#pragma once

#include <cstdint>

namespace qel {

/// The wall clock, counted from 1970-01-01 00:00 UTC.
class Time {
public:
    [[nodiscard]] static int64_t getTimeInSeconds();
    [[nodiscard]] static int64_t getTimeInMilliSeconds();
    [[nodiscard]] static int64_t getTimeInMicroSeconds();
};

} // namespace qel
