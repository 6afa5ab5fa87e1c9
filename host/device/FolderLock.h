#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace host {

/// Claims a data folder for this process. The claim ends with the process, however that ends.
class FolderLock {
public:
    /// Creates the folder; throws when it cannot be written or is in use.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
};

} // namespace host
