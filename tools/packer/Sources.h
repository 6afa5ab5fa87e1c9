#pragma once

#include "tools/packer/ResourceSet.h"

#include <filesystem>

// What the packer reads. Each function throws with a message for the developer when a source is missing or faulty.

namespace packer {

/// Every file below a folder.
[[nodiscard]] Tree readTree(const std::filesystem::path& folder);

/// The scrambled "channel.cfg" and "cfg/data.xml", made from a folder's channel.json and game.json.
[[nodiscard]] Tree readConfiguration(const std::filesystem::path& folder);

} // namespace packer
