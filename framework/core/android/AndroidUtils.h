#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace qel {

/// What the app's Java part knows of the device, and reads from the app package. For any thread.
/// Without an answer from Java a result is empty, false or 0.
class AndroidUtils {
public:
    // Directories are absolute, end without a slash and are asked for once.
    [[nodiscard]] static const std::string& getInternalCacheDirectory();
    [[nodiscard]] static const std::string& getInternalDocumentDirectory();
    [[nodiscard]] static const std::string& getInternalTempDirectory();
    [[nodiscard]] static const std::string& getExternalCacheDirectory();
    [[nodiscard]] static const std::string& getExternalDocumentDirectory();
    [[nodiscard]] static const std::string& getExternalTempDirectory();
    /// The external cache directory while it is writable, else the internal one.
    [[nodiscard]] static const std::string& getWritableCacheDirectory();
    /// A folder on shared storage that outlives the installation. This one ends in a slash.
    [[nodiscard]] static std::string getExternalPublicDirectory();

    [[nodiscard]] static bool isExternalReadable();
    [[nodiscard]] static bool isExternalWritable();
    [[nodiscard]] static int64_t getInternalAvailSize();
    [[nodiscard]] static int64_t getExternalAvailSize();
    /// Removes a directory with everything in it.
    static bool rmdir(const std::string& path);

    [[nodiscard]] static std::string getPackageName();
    [[nodiscard]] static std::string getLocalizedAppName();
    [[nodiscard]] static int getIconId();
    [[nodiscard]] static std::string createUUID();
    [[nodiscard]] static std::string getMobileISOCountryCode();
    [[nodiscard]] static std::string getSimCardISOCountryCode();
    [[nodiscard]] static std::string getLocaleISOCountryCode();
    /// The device's language, as an index into kLanguageCodes.
    [[nodiscard]] static int getLanguage();
    /// Whole seconds since the device started.
    [[nodiscard]] static int64_t sysUpTime();
    [[nodiscard]] static int64_t sysUpTimeInMillis();

    static bool openURL(const std::string& url);
    /// Opens an app's page in Google Play; false in a build for any other store.
    static bool openAppLink(const std::string& id);

    static void initQuitDialogText(const std::string& title, const std::string& content, const std::string& confirm,
                                   const std::string& cancel, bool flag);
    static void showQuitDialog();

    // Raw reads of a file of the device or, with `inBundle`, of an entry of the app package. They behave like those of
    // CommonUtils; a range can be read only from an entry that is stored without compression.
    [[nodiscard]] static bool findResBundlePath(const std::string& name, std::string& out);
    [[nodiscard]] static std::optional<std::string> readRes(const std::string& path, bool inBundle);
    [[nodiscard]] static bool readRes(const std::string& path, bool inBundle, std::string& out);
    [[nodiscard]] static bool preadRes(const std::string& path, bool inBundle, int64_t offset, std::span<char> buffer);
    [[nodiscard]] static std::optional<std::string> preadRes(const std::string& path, bool inBundle, int64_t offset,
                                                             int64_t count);
    /// Where an entry's bytes lie inside the package file.
    [[nodiscard]] static bool getAssetStartOffsetSize(const std::string& path, int64_t& start, int64_t& size);
};

} // namespace qel
