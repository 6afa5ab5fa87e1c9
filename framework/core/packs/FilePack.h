#pragma once

#include <cstdint>
#include <span>
#include <string>

// A file pack bundles many files behind an enciphered index.

namespace qel {

/// The first bytes of a pack of any version.
struct FilePackHeader {
    /// Of the whole header, index included.
    uint32_t size = 0;
    uint32_t version = 0;
};

/// A pack that has been opened.
struct FilePack {
    int version = 0;
    std::string path;
    /// Whether it lies inside the app package.
    bool inBundle = false;
};

/// One file inside a pack.
struct FilePackRecord {
    /// Counts the packs in the order in which they were opened.
    int packIndex = -1;
    int64_t offset = 0;
    int64_t size = 0;
    bool encrypted = false;
};

/// The version that packs are written in, and their keys. A section whose key is empty stays in the clear.
class FilePackConfig {
public:
    static inline int _saverVersion = -1;
    static inline std::string _commonHeaderEncryptKey;
    static inline std::string _fileHeaderEncrypytKey;
    static inline std::string _fileContentEncryptKey;
};

/// The cipher of one section of a pack.
struct FilePackCipher {
    [[nodiscard]] static FilePackCipher ofCommonHeader();
    [[nodiscard]] static FilePackCipher ofIndex();
    [[nodiscard]] static FilePackCipher ofContent();

    void encrypt(std::span<char> bytes) const;
    void decrypt(std::span<char> bytes) const;

    std::string key;
    uint8_t offset = 0;
    uint8_t mask = 0;
};

} // namespace qel
