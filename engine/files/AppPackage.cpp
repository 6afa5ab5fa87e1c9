#include "engine/files/AppPackage.h"

#include "engine/base/Immortal.h"

#include <filesystem>

namespace engine {

AppPackage& AppPackage::getInstance() {
    static Immortal<AppPackage> instance;
    return *instance;
}

bool AppPackage::open(const std::string& path, const std::string& name) {
    m_path = std::filesystem::absolute(path);
    m_name = name;
    m_reader = std::make_unique<ZipReader>(m_path);
    return isOpen();
}

bool AppPackage::hasAsset(const std::string& asset) const {
    return m_reader && m_reader->contains(std::string(kAssetRoot) + asset);
}

std::optional<Data> AppPackage::readAsset(const std::string& asset) const {
    return m_reader ? m_reader->read(std::string(kAssetRoot) + asset) : std::nullopt;
}

std::optional<std::string> AppPackage::findUnpackedAsset(const std::string& asset) const {
    const auto path = std::filesystem::path(m_path).replace_filename(std::string(kAssetRoot) + asset);
    std::error_code ignored;
    return hasAsset(asset) && is_regular_file(path, ignored) ? std::optional(path.string()) : std::nullopt;
}

} // namespace engine
