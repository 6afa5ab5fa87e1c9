#pragma once

#include "BuildSettings.h"

#include <cstdint>
#include <optional>
#include <string>

// What the game, the packer and a resource server agree on about stored resources. All lie below kFileMapDirPrefix:
//
//   the pointer file   "DIR NAME\n" of the meta file
//   the meta file      a line for each resource: "LOGICAL/PATH DIR NAME SIZE CRYPT_TYPE COMPRESSED\n"
//   DIR/NAME           a resource, deflated first if it is compressed and then scrambled

namespace qel {

inline constexpr char kFileMapDirPrefix[] = "MapRes";
inline constexpr char kFileMapMetaMD5FileRelPath[] = "010/093B9D5163155AB6C5CBBE359ED037C3";
inline constexpr size_t kFileMapMaxBitFlipNum = 128;
/// What a resource or a text of the map inflates to at most. The package's largest file is under 1 MB, and a server
/// could otherwise send one that inflates to gigabytes.
inline constexpr size_t kFileMapMaxInflatedSize = size_t{16} * 1024 * 1024;
using settings::kFileMapCryptKey;
using settings::kFileMapCryptMask;
using settings::kFileMapCryptOffset;

/// How a stored resource is scrambled.
enum class CryptType : int32_t {
    Plain = 0,
    Enciphered = 1,
    /// Only the first kFileMapMaxBitFlipNum bytes are masked, which is cheap for large files.
    HeadFlipped = 2,
};

/// The place of a stored resource or of a meta file.
struct StoredName {
    std::string dir;
    std::string name;

    [[nodiscard]] std::string getMapPath() const { return dir + "/" + name; }
    /// Whether the path stays below the folder that it is appended to. A server chooses it, and we write and delete
    /// there.
    [[nodiscard]] bool isSafe() const;
};

/// Scrambles the text of a pointer file, a meta file or the update's checkpoint.
[[nodiscard]] std::string encodeMapText(std::string text);
/// Nothing when the content is damaged.
[[nodiscard]] std::optional<std::string> decodeMapText(std::string content);

/// The content of the pointer file that names a meta file.
[[nodiscard]] std::string encodeMapPointer(const StoredName& meta);
[[nodiscard]] std::optional<StoredName> decodeMapPointer(std::string content);

void scrambleResource(std::string& bytes, CryptType type);
void unscrambleResource(std::string& bytes, CryptType type);

} // namespace qel
