#pragma once

#include "framework/core/resources/FileMap.h"

#include <map>
#include <string>

namespace packer {

/// File contents by relative path.
using Tree = std::map<std::string, std::string>;

/// One version of the game's resources, in the form in which they are packaged and served.
/// A stored file is named after the digest of its bytes, so its name changes exactly when it does.
class ResourceSet {
public:
    /// Throws when a path cannot be written in a meta file.
    explicit ResourceSet(const Tree& resources);

    [[nodiscard]] const qel::FileMap::Files& files() const { return m_files; }
    /// The name of the meta file is the version.
    [[nodiscard]] const qel::StoredName& meta() const { return m_meta; }

    /// What a resource server holds: the stored files and the meta file.
    [[nodiscard]] const Tree& servedFiles() const { return m_stored; }
    /// What the app package holds: the same and the pointer file, below the asset root.
    [[nodiscard]] Tree packagedFiles() const;
    /// Those of them that must also lie beside the package, because the game opens them with plain file calls.
    [[nodiscard]] Tree unpackedFiles() const;

private:
    void add(const std::string& path, std::string content);
    qel::StoredName store(std::string bytes);

    qel::FileMap::Files m_files;
    qel::StoredName m_meta;
    Tree m_stored;
};

} // namespace packer
