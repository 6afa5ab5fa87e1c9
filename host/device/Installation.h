#pragma once

#include <filesystem>

namespace host {

/// The files that the build leaves beside the running program.
struct Installation {
    std::filesystem::path program;
    std::filesystem::path library;
    std::filesystem::path jar;
    /// The classes that a launch loads from the jar and the JDK, made ready to map; the build makes it.
    std::filesystem::path classArchive;
    std::filesystem::path package;
    std::filesystem::path tour;

    [[nodiscard]] static Installation find();
};

} // namespace host
