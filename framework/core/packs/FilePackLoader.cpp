/*
 * Finds files by name in opened packs, among loose resources, or in both, as the load mode says.
 * Opening a pack merges its index into one table of records, each of which leads back to its pack
 * by number. Lookups in packs use that table alone, so a pack must be opened before its files can
 * be found.
 */
#include "framework/core/packs/FilePackLoader.h"

#include "framework/core/util/ClientUtils.h"

#include <array>
#include <bit>

namespace qel {
namespace {

/// The first answer of the two searches, in the order of the load mode.
template <typename Result>
Result search(const std::string& name, Result (*inPack)(const std::string&), Result (*loose)(const std::string&)) {
    // The second search runs only if the first finds nothing. An empty file counts as found,
    // because an optional that holds an empty string is still true.
    const auto firstOf = [&name](auto first, auto second) {
        Result result = first(name);
        return result ? std::move(result) : second(name);
    };
    switch (FilePackLoader::_loadMode) {
    case FilePackLoader::LoadMode::PacksOnly: return inPack(name);
    case FilePackLoader::LoadMode::LooseOnly: return loose(name);
    case FilePackLoader::LoadMode::PacksThenLoose: return firstOf(inPack, loose);
    case FilePackLoader::LoadMode::LooseThenPacks: return firstOf(loose, inPack);
    }
    // Reached only for a mode outside the four: false for an existence check, no content for a
    // load.
    return {};
}

} // namespace

// A deque keeps its elements in place when it grows at the end, so a pointer to a pack outlives
// the opening of further packs.
engine::Immortal<std::deque<FilePack>> FilePackLoader::_filePacks;
engine::Immortal<FilePackReader::Index> FilePackLoader::_fileRecords;

bool FilePackLoader::loadPack(const std::string& name) {
    std::string path;
    bool inBundle = false;
    return ClientUtils::findResPath(name, path, inBundle) && openPack(path, inBundle);
}

bool FilePackLoader::openPack(const std::string& path, bool inBundle) {
    std::array<char, sizeof(FilePackHeader)> bytes{};
    if (!ClientUtils::preadRes(path, inBundle, 0, bytes))
        return false;
    // The size and version are readable only after this, and the version decides which reader
    // handles the rest.
    FilePackCipher::ofCommonHeader().decrypt(bytes);
    const auto header = std::bit_cast<FilePackHeader>(bytes);

    const FilePack pack{static_cast<int>(header.version), path, inBundle};
    const FilePackReader* reader = FilePackReader::ofVersion(pack.version);
    auto index = reader ? reader->readHeader(pack, header) : std::nullopt;
    // Nothing has been registered yet, so a pack that fails to open leaves the tables as they
    // were.
    if (!index)
        return false;

    for (auto& [name, record] : *index) {
        // The size before the pack is added is the position it will take: with two packs open, its
        // records get 2 and the pack becomes element 2.
        record.packIndex = static_cast<int>(_filePacks->size());
        (*_fileRecords)[name] = record;
    }
    _filePacks->push_back(pack);
    return true;
}

bool FilePackLoader::existFile(const std::string& name) {
    return search(name, existFileInPack, existFileInScatter);
}

bool FilePackLoader::existFileInPack(const std::string& name) {
    return _fileRecords->contains(name);
}

bool FilePackLoader::existFileInScatter(const std::string& name) {
    std::string path;
    bool inBundle = false;
    return ClientUtils::findResPath(name, path, inBundle);
}

std::optional<std::string> FilePackLoader::loadFile(const std::string& name) {
    return search(name, loadFileInPack, loadFileInScatter);
}

std::optional<std::string> FilePackLoader::loadFileInPack(const std::string& name) {
    const FilePack* pack = nullptr;
    const FilePackRecord* record = nullptr;
    if (!getFileInfo(name, pack, record))
        return std::nullopt;
    // The reader is not checked for null because `openPack` registers a pack only if its version
    // has one.
    return FilePackReader::ofVersion(pack->version)->readFile(*pack, *record);
}

std::optional<std::string> FilePackLoader::loadFileInScatter(const std::string& name) {
    std::string path;
    bool inBundle = false;
    return ClientUtils::findResPath(name, path, inBundle) ? ClientUtils::readRes(path, inBundle) : std::nullopt;
}

// Adds to what the list already holds. Loose files are not listed, whatever the load mode.
void FilePackLoader::getFileNames(std::vector<std::string>& names) {
    for (const auto& [name, record] : *_fileRecords)
        names.push_back(name);
}

// Leaves both pointers untouched when the name is unknown. On success they point into the loader's
// own tables, so the caller must not free them.
bool FilePackLoader::getFileInfo(const std::string& name, const FilePack*& pack, const FilePackRecord*& record) {
    const auto found = _fileRecords->find(name);
    if (found == _fileRecords->end())
        return false;
    record = &found->second;
    pack = &_filePacks->at(record->packIndex);
    return true;
}

// Checks for the file in the order of the load mode and records only its name; nothing is opened
// or read here.
bool FilePackLoader::getAudioFileReadContext(const std::string& name, AudioFileReadContext& context) {
    if (!existFile(name))
        return false;
    context.name = name;
    return true;
}

} // namespace qel
