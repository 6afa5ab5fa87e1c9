/*
 * Turns a file name into a path, and the path into unscrambled bytes. getDataFromFile fetches
 * through the virtual getRawData and then lets FileMap transform the result, so the Android class
 * replaces just the fetching: absolute paths go to the base class, others to the app package. A
 * read that finds nothing yields empty data rather than an error.
 */
#include "framework/core/files/QELFileUtils.h"

#include "engine/base/Log.h"
#include "framework/core/config/Localization.h"
#include "framework/core/files/ApkAssetsReader.h"
#include "framework/core/resources/FileMap.h"

#include <algorithm>

namespace qel {

std::unique_ptr<QELFileUtils> QELFileUtils::createFileUtils() {
    auto fileUtils = std::make_unique<QELAndroidFileUtils>();
    fileUtils->init();
    return fileUtils;
}

engine::Data QELFileUtils::getDataFromFile(const std::string& path) const {
    engine::Data data = getRawData(path);
    if (!data.empty())
        FileMap::transformFileData(path, data);
    return data;
}

std::unique_ptr<uint8_t[]> QELFileUtils::getFileData(const std::string& path, size_t& size) const {
    const engine::Data data = getDataFromFile(path);
    size = data.size();
    if (data.empty())
        return nullptr;
    auto buffer = std::make_unique<uint8_t[]>(size);
    std::ranges::copy(data, buffer.get());
    return buffer;
}

engine::Data QELFileUtils::getRawData(const std::string& path) const {
    const std::string fullPath = fullPathForFilename(path);
    return fullPath.starts_with('/') ? readFullPath(fullPath) : engine::Data();
}

std::string QELFileUtils::getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                             const std::string& searchPath) const {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole of "main.csb" is the
    // name. For "ui/main.csb" the result is 3, which splits it into "ui/" and "main.csb".
    const size_t nameStart = filename.rfind('/') + 1;
    // The mapping works on a fresh directory and a copy of the name, so a localized try that fails
    // leaves no trace in the plain one.
    const auto find = [&](std::string name) {
        std::string directory = filename.substr(0, nameStart) + resolutionDirectory;
        FileMap::mapFileAndPath(directory, name);
        return getFullPathForDirectoryAndFilename(searchPath + directory, name);
    };

    const std::string name = filename.substr(nameStart);
    const std::string localized = _autoLocalizeRes ? find(Localization::getInstance().getLocalizedFilePath(name)) : "";
    return localized.empty() ? find(name) : localized;
}

engine::Data QELAndroidFileUtils::getRawData(const std::string& path) const {
    const std::string fullPath = fullPathForFilename(path);
    if (path.empty() || fullPath.starts_with('/'))
        return QELFileUtils::getRawData(fullPath);

    const auto& package = engine::AppPackage::getInstance();
    if (!package.isOpen()) {
        engine::log("debug:QELAndroidFileUtils, the asset manager is missing");
        return {};
    }
    // A path that lacks the prefix counts as a missing asset without the package being asked.
    auto asset =
        fullPath.starts_with(ASSET_PREFIX) ? package.readAsset(fullPath.substr(ASSET_PREFIX.size())) : std::nullopt;
    if (!asset)
        engine::log("debug:QELAndroidFileUtils, asset is nullptr, path={}", path);
    return std::move(asset).value_or(engine::Data());
}

} // namespace qel
