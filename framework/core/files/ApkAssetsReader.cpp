/*
 * Looks names up in the app package's zip archive, after entryOf has brought a name with the
 * prefix and one without it to the same entry.
 */
#include "framework/core/files/ApkAssetsReader.h"

#include "engine/base/Immortal.h"

namespace qel {
namespace {

std::string entryOf(const std::string& name) {
    return name.starts_with(ASSET_PREFIX) ? name : std::string(ASSET_PREFIX) + name;
}

} // namespace

ApkAssetsReader& ApkAssetsReader::getInstance() {
    static engine::Immortal<ApkAssetsReader> instance(engine::AppPackage::getInstance().getPath());
    return *instance;
}

ApkAssetsReader::ApkAssetsReader(const std::string& packagePath) : m_package(packagePath, std::string(ASSET_PREFIX)) {}

bool ApkAssetsReader::isFileExist(const std::string& name) const {
    return m_package.contains(entryOf(name));
}

std::optional<std::string> ApkAssetsReader::getFileData(const std::string& name) const {
    const auto bytes = m_package.read(entryOf(name));
    if (!bytes)
        return std::nullopt;
    // An entry of no bytes gives an empty string, while nullopt means that the read gave nothing.
    return std::string(bytes->begin(), bytes->end());
}

} // namespace qel
