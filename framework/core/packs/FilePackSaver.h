#pragma once

#include <string>
#include <vector>

namespace qel {

/// Builds packs, in the version that FilePackConfig names. On failure an older pack stays whole.
class FilePackSaver {
public:
    /// Packs every file below a directory.
    [[nodiscard]] static bool save(const std::string& packPath, const std::string& directory);
    [[nodiscard]] static bool save(const std::string& packPath, const std::vector<std::string>& paths);
};

} // namespace qel
