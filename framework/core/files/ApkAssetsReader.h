#pragma once

#include "engine/files/AppPackage.h"
#include "engine/files/ZipReader.h"

#include <optional>
#include <string>

namespace qel {

inline constexpr std::string_view ASSET_PREFIX = engine::AppPackage::kAssetRoot;

/// Reads the assets of the app package as they are stored. A name may leave out ASSET_PREFIX.
class ApkAssetsReader {
public:
    static ApkAssetsReader& getInstance();

    explicit ApkAssetsReader(const std::string& packagePath);

    [[nodiscard]] bool isFileExist(const std::string& name) const;
    [[nodiscard]] std::optional<std::string> getFileData(const std::string& name) const;

private:
    engine::ZipReader m_package;
};

} // namespace qel
