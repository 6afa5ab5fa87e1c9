#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace qel {

/// Writes the packs of one version.
class FilePackWriter {
public:
    /// Null for an unknown version.
    [[nodiscard]] static const FilePackWriter* ofVersion(int version);
    /// Scripts and texts are enciphered; pictures and sounds are not, so that they can be read in pieces.
    [[nodiscard]] static bool checkIfEncryptContent(const std::string& path);

    virtual ~FilePackWriter() = default;

    /// Packs the files under these very paths.
    [[nodiscard]] virtual bool write(FILE* pack, const std::vector<std::string>& paths) const = 0;
};

} // namespace qel
