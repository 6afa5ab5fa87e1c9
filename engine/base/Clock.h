#pragma once

#include <chrono>

namespace engine {

/// The one source of time for engine, Java part and embedded server, readable from any thread.
/// It is the machine's clock until it is made virtual; from then on it moves only when it is advanced.
class Clock {
public:
    using Duration = std::chrono::microseconds;

    /// Marks work on another thread, such as a request that is out: virtual time waits until no hold is left.
    class Hold {
    public:
        Hold();
        Hold(const Hold&) : Hold() {}
        Hold& operator=(const Hold&) = default;
        ~Hold();
    };

    /// The time since the machine started, suspends included. It never goes back.
    [[nodiscard]] static Duration upTime();
    /// The time since 1970.
    [[nodiscard]] static Duration wallTime();

    /// Stops the clock, showing that wall time.
    static void makeVirtual(Duration wallTime = Clock::wallTime());
    [[nodiscard]] static bool isVirtual();
    /// Follows the machine's clock again, as before it was made virtual; up-time may then go back.
    static void makeReal();
    /// Moves the virtual clock on.
    static void advance(Duration time);
    [[nodiscard]] static bool isHeld();
};

} // namespace engine
