#pragma once

#include "engine/base/Renewable.h"
#include "framework/core/events/WEventDispatcher.h"

namespace engine {
class Image;
}

namespace qel {

inline constexpr char kEventTypeShareSuccess[] = "kEventTypeShareSuccess";

/// A service that shares to several social networks. It does nothing before a successful `init`.
class UMengShareHelper : public WEventDispatcher {
public:
    using TextByPlatform = std::map<int, std::string>;

    static UMengShareHelper& getInstance();

    /// Android needs only the app key, the platforms and their keys.
    void init(int releasePlatform, const char* appKey, const std::vector<int>& platforms,
              const TextByPlatform& platformKeys, const TextByPlatform& platformSecrets,
              const TextByPlatform& platformUrls);
    [[nodiscard]] bool isEnabled() const { return *shareEnabled; }
    /// The image may be null.
    void share(const std::string& title, const std::string& text, const std::string& link, const engine::Image* image);
    /// On Android the networks do not return to the app through a link.
    bool handleOpenURL(void* /*url*/) { return true; }

    void onShareSuccess() { dispatchEvent(kEventTypeShareSuccess); }

private:
    static inline engine::Renewable<bool> shareEnabled;
};

} // namespace qel
