#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// What each fuzz target does with one input. libFuzzer calls it in the fuzz build; Replay.cpp calls it in the others,
/// with the inputs that once failed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

[[nodiscard]] inline std::string asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
