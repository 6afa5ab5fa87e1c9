#pragma once

#include "framework/core/events/WEventDispatcher.h"

namespace qel {

/// Runs a task on the main thread and returns when it is done, which from another thread takes until the next frame.
inline void runOnMainThread(const std::function<void()>& task) {
    constexpr std::string_view kEventTypeRun = "kEventTypeRun";
    WEventDispatcher dispatcher;
    dispatcher.addEventListener(kEventTypeRun, &dispatcher, task);
    dispatcher.dispatchEvent(kEventTypeRun);
}

} // namespace qel
