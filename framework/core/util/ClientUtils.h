#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/text/TextStyle.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {
class Label;
class Node;
class Texture;
} // namespace engine

namespace qel {

/// Facts about the device and the app, whatever the platform, and a few helpers for screens.
/// What is returned by reference is asked for once and kept, even when it is empty.
class ClientUtils {
public:
    // The device and the app, for any thread

    [[nodiscard]] static const std::string& getInternalCacheDirectory();
    [[nodiscard]] static const std::string& getInternalDocumentDirectory();
    [[nodiscard]] static const std::string& getInternalTempDirectory();
    [[nodiscard]] static int64_t getInternalAvailSize();
    /// Removes a directory with everything in it.
    static bool rmdir(const std::string& path);

    [[nodiscard]] static const std::string& getLocalizedAppName();
    [[nodiscard]] static const std::string& getPackageName();
    /// The device's language, as an index into kLanguageCodes.
    [[nodiscard]] static int getLanguage();
    [[nodiscard]] static const std::string& getMobileISOCountryCode();
    [[nodiscard]] static const std::string& getSimCardISOCountryCode();
    [[nodiscard]] static const std::string& getLocaleISOCountryCode();
    /// The country of the SIM card, else of the mobile network, else of the locale.
    [[nodiscard]] static const std::string& getISOCountryCode();

    [[nodiscard]] static std::string createUDID();
    /// The lasting identity of this installation, to which a guest's account is bound.
    [[nodiscard]] static const std::string& getUDID();

    /// Whole seconds since the device started.
    [[nodiscard]] static int64_t sysUpTime();
    [[nodiscard]] static int64_t sysUpTimeInMillis();
    /// On Android the activity sees to this.
    static void keepScreenOn() {}

    // Other apps. A store link is empty for every store but Google Play and the App Store.

    [[nodiscard]] static std::string getMarketAppUrlOnMobile(int releasePlatform, const std::string& id);
    [[nodiscard]] static std::string getMarketAppUrlOnBrowser(int releasePlatform, const std::string& id);
    [[nodiscard]] static const std::string& getMarketAppUrlOnMobile();
    [[nodiscard]] static const std::string& getMarketAppUrlOnBrowser();
    /// Opens this app's page in its store.
    static bool openAppLink();
    static bool openURL(const std::string& url);
    static void sendMail(const std::string& recipient, const std::string& subject, const std::string& body);

    // Raw reads of a file or, with `inBundle`, of an entry of the app package; see AndroidUtils

    [[nodiscard]] static std::optional<std::string> readRes(const std::string& path, bool inBundle);
    [[nodiscard]] static bool readRes(const std::string& path, bool inBundle, std::string& out);
    [[nodiscard]] static bool preadRes(const std::string& path, bool inBundle, int64_t offset, std::span<char> buffer);
    [[nodiscard]] static std::optional<std::string> preadRes(const std::string& path, bool inBundle, int64_t offset,
                                                             int64_t length);
    [[nodiscard]] static bool findResBundlePath(const std::string& path, std::string& out);
    /// Finds nothing on Android, where the engine's file utilities resolve every name.
    [[nodiscard]] static bool findResPath(const std::string& path, std::string& out, bool& inBundle);

    // Screens, for the main thread

    /// A point a whole number of steps from the rectangle's origin, and inside it.
    [[nodiscard]] static engine::Vec2 randomPos(const engine::Rect& area);

    /// Shrinks the type of a label that is too wide.
    static void adjustFontSize(engine::Label& label, float maxWidth);
    /// Shrinks or enlarges the type, up to a size, so that the label fills the width or the box.
    static void adjustFontSize(engine::Label& label, float maxWidth, float maxFontSize);
    static void adjustFontSize(engine::Label& label, float maxWidth, float maxHeight, float maxFontSize);

    /// A picture of a node, as large as its content.
    [[nodiscard]] static engine::RefPtr<engine::Texture> snapshot(engine::Node& node);

    /// The room that a text takes when its lines wrap at a width; a short text is narrower than that.
    [[nodiscard]] static engine::Size calcContentSize(const std::string& text, const std::string& fontName,
                                                      float fontSize, float width,
                                                      engine::TextHAlignment horizontal = {},
                                                      engine::TextVAlignment vertical = {});

    /// A node of a text's size, whose nine-slice background reaches out by `margin` on every side.
    [[nodiscard]] static engine::RefPtr<engine::Node>
    createScale9Text(const std::string& text, const std::string& fontName, float fontSize, engine::Color color,
                     engine::TextHAlignment horizontal, engine::TextVAlignment vertical,
                     const std::string& backgroundImage, float insetLeft, float insetTop, float insetRight,
                     float insetBottom, float margin, float width);

    static void setCascadeColorEnabledRecursively(engine::Node& node, bool enabled);
    static void setCascadeOpacityEnabledRecursively(engine::Node& node, bool enabled);
};

} // namespace qel
