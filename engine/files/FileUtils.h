#pragma once

#include "engine/files/Data.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Finds resources along the search paths and reads them; every read of the engine goes through it.
///
/// A full path that begins with "/" names a file of the device; one that begins with "assets/" an asset of the app
/// package.
class FileUtils {
public:
    /// The installed delegate, or else the engine's own utilities.
    static FileUtils& getInstance();
    /// Replaces the instance, search paths and all; null brings back the engine's own. Only for start-up.
    static void setDelegate(std::unique_ptr<FileUtils> delegate);

    FileUtils();
    virtual ~FileUtils() = default;

    /// Resets the search to the packaged root alone.
    virtual bool init();

    /// The whole file; empty when it is missing.
    [[nodiscard]] virtual std::string getStringFromFile(const std::string& filename) const;
    [[nodiscard]] virtual Data getDataFromFile(const std::string& filename) const;

    /// The first existing file along the search paths, or the empty string. A full path comes back as it is.
    [[nodiscard]] std::string fullPathForFilename(const std::string& filename) const;
    [[nodiscard]] bool isFileExist(const std::string& filename) const;

    /// Relative paths lie in the package. The packaged root is always searched, and last.
    void setSearchPaths(const std::vector<std::string>& paths);

    /// Sub-folders that are tried before the file's own folder.
    void setSearchResolutionsOrder(const std::vector<std::string>& directories);

    /// Forgets where files were found.
    void purgeCachedEntries();

protected:
    /// Asked for each search path and resolution directory (each empty or ending in "/"): an existing file's full path,
    /// or the empty string.
    [[nodiscard]] virtual std::string getPathForFilename(const std::string& filename,
                                                         const std::string& resolutionDirectory,
                                                         const std::string& searchPath) const;

    /// The two joined if that file exists, or else the empty string. An unpacked asset gives its plain file.
    [[nodiscard]] static std::string getFullPathForDirectoryAndFilename(const std::string& directory,
                                                                        const std::string& filename);

    /// The bytes at a full path, as they are stored.
    [[nodiscard]] static Data readFullPath(const std::string& fullPath);

private:
    std::vector<std::string> m_searchPaths;
    std::vector<std::string> m_resolutionDirectories;
    mutable std::unordered_map<std::string, std::string> m_fullPaths;
    // Recursive, because a delegate's lookup may resolve other names.
    mutable std::recursive_mutex m_mutex;
};

} // namespace engine
