#pragma once

#include "framework/core/packs/FilePack.h"

#include <map>
#include <optional>

namespace qel {

/// Reads the packs of one version. It trusts nothing that a pack says.
class FilePackReader {
public:
    using Index = std::map<std::string, FilePackRecord>;

    /// Null for an unknown version.
    [[nodiscard]] static const FilePackReader* ofVersion(int version);

    virtual ~FilePackReader() = default;

    /// The pack's files by name; nothing when the index does not fit its header or the pack.
    [[nodiscard]] virtual std::optional<Index> readHeader(const FilePack& pack, const FilePackHeader& header) const = 0;
    /// A whole file, deciphered.
    [[nodiscard]] virtual std::optional<std::string> readFile(const FilePack& pack,
                                                              const FilePackRecord& record) const = 0;
    /// A range of a file as it is stored, cut at the file's end; nothing when it does not start inside the file.
    [[nodiscard]] virtual std::optional<std::string> readBytes(const FilePack& pack, const FilePackRecord& record,
                                                               int64_t start, int64_t length) const = 0;
};

} // namespace qel
