#pragma once

#include "engine/base/Log.h"

#include <string_view>

namespace qel {

/// Logs a POSIX call whose result is not zero; the caller goes on as if it had worked.
inline void logFailure(int result, std::string_view call) {
    if (result != 0)
        engine::log("error:{} failed", call);
}

} // namespace qel
