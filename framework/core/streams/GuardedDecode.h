#pragma once

#include "engine/base/Log.h"

#include <exception>
#include <string_view>

namespace qel {

/// Runs a coder's decoding step; when that throws, it logs and gives false or null.
template <typename Decode>
auto guardedDecode(std::string_view coderName, const Decode& decode) -> decltype(decode()) {
    try {
        return decode();
    } catch (const std::exception&) {
        engine::log("error:{} decode exception", coderName);
        return {};
    }
}

} // namespace qel
