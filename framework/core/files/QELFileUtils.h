#pragma once

#include "engine/files/FileUtils.h"

#include <memory>
#include <string>

namespace qel {

/// The engine's file utilities with the framework's three additions: a name is tried in the player's language first,
/// it is redirected through the FileMap, and what is read is unscrambled. This class reads the device's files only.
class QELFileUtils : public engine::FileUtils {
public:
    /// The utilities of this platform, for engine::FileUtils::setDelegate.
    [[nodiscard]] static std::unique_ptr<QELFileUtils> createFileUtils();

    [[nodiscard]] engine::Data getDataFromFile(const std::string& path) const override;
    /// getDataFromFile for code that wants a plain buffer; null and a size of 0 when there is nothing.
    [[nodiscard]] std::unique_ptr<uint8_t[]> getFileData(const std::string& path, size_t& size) const;
    /// The file as it is stored.
    [[nodiscard]] virtual engine::Data getRawData(const std::string& path) const;

    /// Whether "main.csb" is looked for as "main-en.csb" first.
    static inline bool _autoLocalizeRes = false;

protected:
    [[nodiscard]] std::string getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                                 const std::string& searchPath) const override;
};

/// Reads the assets of the app package as well.
class QELAndroidFileUtils : public QELFileUtils {
public:
    [[nodiscard]] engine::Data getRawData(const std::string& path) const override;
};

} // namespace qel
