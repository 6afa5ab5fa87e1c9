#pragma once

#include <functional>

/// Delivers the events of other threads, as the main thread's frames do, until the condition holds. False when it does
/// not within a generous real time.
[[nodiscard]] bool deliverEventsUntil(const std::function<bool()>& condition);

/// Delivers events until no request, and no other work that holds the clock, is left.
[[nodiscard]] bool deliverEventsUntilIdle();
