#pragma once

#include "engine/base/Immortal.h"
#include "framework/core/packs/FilePackReader.h"

#include <deque>
#include <optional>
#include <vector>

namespace qel {

/// Finds files by name in the packs that were opened, or as loose files. Open the packs before other threads ask.
class FilePackLoader {
public:
    enum class LoadMode { PacksOnly, LooseOnly, PacksThenLoose, LooseThenPacks };

    /// What an audio decoder needs to read a file later.
    struct AudioFileReadContext {
        std::string name;
    };

    /// Opens the pack that ClientUtils::findResPath finds under that name; on Android it finds none.
    [[nodiscard]] static bool loadPack(const std::string& name);
    /// Adds the files of a pack, in place of those that earlier packs have under the same names.
    [[nodiscard]] static bool openPack(const std::string& path, bool inBundle);

    [[nodiscard]] static bool existFile(const std::string& name);
    [[nodiscard]] static bool existFileInPack(const std::string& name);
    [[nodiscard]] static bool existFileInScatter(const std::string& name);
    [[nodiscard]] static std::optional<std::string> loadFile(const std::string& name);
    [[nodiscard]] static std::optional<std::string> loadFileInPack(const std::string& name);
    [[nodiscard]] static std::optional<std::string> loadFileInScatter(const std::string& name);

    /// Appends the names of all packed files, in order.
    static void getFileNames(std::vector<std::string>& names);
    [[nodiscard]] static bool getFileInfo(const std::string& name, const FilePack*& pack,
                                          const FilePackRecord*& record);
    [[nodiscard]] static bool getAudioFileReadContext(const std::string& name, AudioFileReadContext& context);

    /// Where existFile and loadFile look.
    static inline LoadMode _loadMode = LoadMode::PacksThenLoose;

private:
    /// A deque, so that opening a pack does not move the others.
    static engine::Immortal<std::deque<FilePack>> _filePacks;
    static engine::Immortal<FilePackReader::Index> _fileRecords;
};

} // namespace qel
