#include "framework/core/resources/FileMap.h"

#include "engine/base/Immortal.h"
#include "engine/files/FileUtils.h"
#include "framework/core/util/CommonUtils.h"

#include <fmt/format.h>

#include <sstream>

namespace qel {
namespace {

struct Tables {
    bool isLoaded = false;
    const std::string dirPrefix = std::string(kFileMapDirPrefix) + "/";
    std::string metaName;
    FileMap::Files files;
    std::map<std::string, const FileMap::FileInfo*> byStoredName;
};

Tables& tables() {
    static engine::Immortal<Tables> instance;
    return *instance;
}

bool load(const std::string& pointerPath) {
    const auto& fileUtils = engine::FileUtils::getInstance();
    const auto meta = decodeMapPointer(fileUtils.getStringFromFile(pointerPath));
    if (!meta)
        return false;
    FileMap::Files files;
    const std::string content = fileUtils.getStringFromFile(tables().dirPrefix + meta->getMapPath());
    if (!FileMap::parseMetaFile(content, files) || files.empty())
        return false;

    tables().metaName = meta->name;
    tables().files = std::move(files);
    tables().byStoredName.clear();
    for (const auto& [path, info] : tables().files)
        tables().byStoredName[info.name] = &info;
    return true;
}

} // namespace

bool FileMap::init() {
    auto& fileUtils = engine::FileUtils::getInstance();
    tables().isLoaded = false;
    for (;;) {
        fileUtils.purgeCachedEntries();
        const std::string pointerPath = fileUtils.fullPathForFilename(getMapDirPrefix() + kFileMapMetaMD5FileRelPath);
        tables().isLoaded = load(pointerPath);
        const bool isDownloaded = pointerPath.starts_with('/');
        if (isInited() || !isDownloaded || !CommonUtils::rmFile(pointerPath))
            return isInited();
    }
}

bool FileMap::isInited() {
    return tables().isLoaded;
}

const std::string& FileMap::getMetaFileMD5() {
    return tables().metaName;
}

const std::string& FileMap::getMapDirPrefix() {
    return tables().dirPrefix;
}

const FileMap::Files& FileMap::getFileMap() {
    return tables().files;
}

bool FileMap::parseMetaFile(const std::string& content, Files& out) {
    const auto text = decodeMapText(content);
    if (!text)
        return false;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line) && !line.empty();) {
        std::string path;
        FileInfo info;
        int cryptType = 0;
        int compressed = 0;
        std::istringstream(line) >> path >> info.dir >> info.name >> info.size >> cryptType >> compressed;
        if (!info.isSafe())
            return false;
        info.cryptType = static_cast<CryptType>(cryptType);
        info.compressed = compressed != 0;
        out[path] = std::move(info);
    }
    return true;
}

std::string FileMap::encodeMetaFile(const Files& files) {
    std::string text;
    for (const auto& [path, info] : files) {
        text += fmt::format("{} {} {} {} {} {:d}\n", path, info.dir, info.name, info.size,
                            static_cast<int>(info.cryptType), info.compressed);
    }
    return encodeMapText(std::move(text));
}

void FileMap::mapFileAndPath(std::string& path, std::string& file) {
    if (!isInited())
        return;
    const auto found = tables().files.find(path.empty() || path.ends_with('/') ? path + file : path + "/" + file);
    if (found == tables().files.end())
        return;
    path = getMapDirPrefix() + found->second.dir + "/";
    file = found->second.name;
}

void FileMap::transformFileData(const std::string& path, engine::Data& data) {
    if (!isInited())
        return;
    const std::string fullPath = engine::FileUtils::getInstance().fullPathForFilename(path);
    const auto found = tables().byStoredName.find(fullPath.substr(fullPath.rfind('/') + 1));
    if (found == tables().byStoredName.end())
        return;

    std::string bytes(reinterpret_cast<const char*>(data.data()), data.size());
    unscrambleResource(bytes, found->second->cryptType);
    // What does not inflate is handed on as it is, for its reader to refuse.
    if (found->second->compressed)
        static_cast<void>(CommonUtils::decompressData(bytes, kFileMapMaxInflatedSize));
    data.assign(bytes.begin(), bytes.end());
}

} // namespace qel
