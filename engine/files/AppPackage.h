#pragma once

#include "engine/files/ZipReader.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The installed app: a zip archive whose "assets/" folder holds the packaged resources.
class AppPackage {
public:
    static constexpr std::string_view kAssetRoot = "assets/";

    static AppPackage& getInstance();

    /// The host calls this before the application starts.
    [[nodiscard]] bool open(const std::string& path, const std::string& name);
    [[nodiscard]] bool isOpen() const { return m_reader && m_reader->isOpen(); }

    /// The archive's absolute path.
    [[nodiscard]] const std::string& getPath() const { return m_path; }
    /// The app's identifier in the stores.
    [[nodiscard]] const std::string& getName() const { return m_name; }

    /// `asset` is a path below the asset root, such as "cfg/data.xml".
    [[nodiscard]] bool hasAsset(const std::string& asset) const;
    [[nodiscard]] std::optional<Data> readAsset(const std::string& asset) const;
    /// The absolute path of an asset that is also installed as a plain file, in the asset root beside the archive.
    [[nodiscard]] std::optional<std::string> findUnpackedAsset(const std::string& asset) const;

private:
    std::string m_path;
    std::string m_name;
    std::unique_ptr<ZipReader> m_reader;
};

} // namespace engine
