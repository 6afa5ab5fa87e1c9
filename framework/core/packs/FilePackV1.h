#pragma once

#include "framework/core/packs/FilePackReader.h"
#include "framework/core/packs/FilePackWriter.h"

// The first format of packs. Its numbers are little-endian:
//
//   header   its size with the index (4 bytes), the version (4)
//   index    the number of files (4), then for each: name (64, zero-terminated), offset (8), size (8), enciphered (1)
//   data     the files, back to back

namespace qel {

/// The version number that the first format carries.
inline constexpr int kFilePackV1 = 0;

/// Reads the first format.
class FilePackReaderV1 : public FilePackReader {
public:
    [[nodiscard]] std::optional<Index> readHeader(const FilePack& pack, const FilePackHeader& header) const override;
    [[nodiscard]] std::optional<std::string> readFile(const FilePack& pack,
                                                      const FilePackRecord& record) const override;
    [[nodiscard]] std::optional<std::string> readBytes(const FilePack& pack, const FilePackRecord& record,
                                                       int64_t start, int64_t length) const override;
};

/// Writes the first format.
class FilePackWriterV1 : public FilePackWriter {
public:
    [[nodiscard]] bool write(FILE* pack, const std::vector<std::string>& paths) const override;
};

} // namespace qel
