#pragma once

#include "tools/packer/ResourceSet.h"

#include <filesystem>

// What the packer writes. Each function throws when it cannot write.

namespace packer {

/// Replaces a zip archive in one step, so that a game that is running keeps the one that it opened.
void writeArchive(const std::filesystem::path& path, const Tree& entries);

/// Brings the app package, and the unpacked files in the "assets" folder beside it, up to date.
void writePackage(const ResourceSet& resources, const std::filesystem::path& package);

/// Adds a version to the folder of a resource server, and makes its "latest.txt" name that version's meta file as
/// "DIR NAME". Older versions stay, for the players who are in the middle of fetching one.
void writeUpdateSet(const ResourceSet& resources, const std::filesystem::path& folder);

} // namespace packer
