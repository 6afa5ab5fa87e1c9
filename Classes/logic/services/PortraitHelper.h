#pragma once

#include "engine/base/Renewable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class ImageView;
}

namespace qel {
struct URLLoadEvent;
}

/// Players' pictures, downloaded once and kept on the device. An empty URL stands for the default picture.
class PortraitHelper {
public:
    using Callback = std::function<void()>;

    static constexpr auto kDefaultPortrait = "Cubehall/Portrait/portrait.png";

    static PortraitHelper& getInstance();

    /// Shows the picture in the view, now or once it has arrived, and then deletes the cached picture of `oldUrl`.
    void loadPortrait(engine::ui::ImageView* view, const std::string& url, const std::string& oldUrl = {});
    /// Calls back, perhaps at once, when the picture is on the device. A download can outlast the screen that asked for
    /// it, so the callbacks must own what they use.
    void loadPortrait(const std::string& url, Callback onLoaded, Callback onFailed = {});

    /// Where the picture is cached. Only the URL's last segment counts.
    std::string getLocalPath(const std::string& url);
    /// Empties the cache when it holds that many bytes or more.
    void clearLocalCache(int64_t limit);

private:
    friend engine::Renewable<PortraitHelper>;

    /// Somebody who waits for a download.
    struct LoadingPortrait {
        Callback onLoaded;
        Callback onFailed;
    };

    PortraitHelper() = default;

    const std::string& cacheFolder();
    void onEventLoadComplete(const qel::URLLoadEvent& event);
    void onEventLoadFail(const qel::URLLoadEvent& event);
    void finish(const std::string& url, Callback LoadingPortrait::*outcome);

    std::string m_cacheFolder;
    std::map<std::string, std::vector<LoadingPortrait>> m_pending;
};
