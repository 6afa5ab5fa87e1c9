#pragma once

#include "tests/support/TempDir.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// What each fuzz target does with one input. libFuzzer calls it in the fuzz build; Replay.cpp calls it in the others,
/// with the inputs that once failed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

[[nodiscard]] inline std::string asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A file of this process's own to write an input to: replays of one target in two builds, or by two developers, run
/// at once, and a name that they shared would let each read the other's input. Its folder goes at exit.
[[nodiscard]] inline std::filesystem::path scratchFile(std::string_view name) {
    static const test::TempDir folder;
    return folder.path() / name;
}

} // namespace fuzz
