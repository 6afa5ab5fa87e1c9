#pragma once

#include "engine/files/Data.h"
#include "framework/core/resources/MapFormat.h"

#include <map>
#include <string>

namespace qel {

/// Maps the paths that the game asks for to the stored files of the resource version in use, and restores their
/// content. For the main thread only.
class FileMap {
public:
    /// One line of the meta file.
    struct FileInfo : StoredName {
        /// Of the file as it is stored.
        uint32_t size = 0;
        CryptType cryptType = CryptType::Plain;
        bool compressed = false;
    };
    /// By logical path.
    using Files = std::map<std::string, FileInfo>;

    /// Loads the first map along the search paths. A downloaded one that does not load is dropped for the next.
    static bool init();
    /// While it is false, no lookup or read is changed.
    [[nodiscard]] static bool isInited();

    /// The name of the meta file, which is the resource version.
    [[nodiscard]] static const std::string& getMetaFileMD5();
    /// Ends in a slash.
    [[nodiscard]] static const std::string& getMapDirPrefix();
    [[nodiscard]] static const Files& getFileMap();

    /// False when the content is damaged or names a file outside the map's folder.
    [[nodiscard]] static bool parseMetaFile(const std::string& content, Files& out);
    /// The content of the meta file that lists these files.
    [[nodiscard]] static std::string encodeMetaFile(const Files& files);

    /// Replaces a directory and a file name with the stored ones, if the map has that file.
    static void mapFileAndPath(std::string& path, std::string& file);
    /// Unscrambles and inflates what was read under that path.
    static void transformFileData(const std::string& path, engine::Data& data);
};

} // namespace qel
