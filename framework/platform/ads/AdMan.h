#pragma once

#include "engine/base/Renewable.h"
#include "framework/core/events/WEventDispatcher.h"
#include "framework/platform/ads/AdConfig.h"

#include <map>
#include <memory>
#include <set>

namespace qel {

class AdLocationMan;

/// The adapter of one kind of ad at one network. Its static side is the registry of adapters and ad locations, in which
/// a location or platform that is not known is ignored. All of it is for the main thread.
class AdMan {
public:
    virtual ~AdMan() = default;

    virtual void init() = 0;
    [[nodiscard]] virtual int getAdPlatform() const = 0;
    virtual void setAdPlatformConfig(const AdPlatformConfig*) {}
    /// An empty record of what this adapter needs to know about a location.
    [[nodiscard]] virtual std::unique_ptr<AdParam> createAdParam() const = 0;
    virtual void loadAd(int location, const AdParam* param) = 0;
    virtual void showAd(int location, const AdParam* param) = 0;

    /// The first configuration of a location wins. It can use only the adapters that are registered by then.
    static void addAdLocationConfig(const AdLocationConfig& config);
    [[nodiscard]] static AdLocationMan* getAdLocationMan(int location);
    static void getSupportedAdLocations(std::set<int>& locations);

    static void loadAd(int location);
    static void showAd(int location);
    [[nodiscard]] static bool hasRewardedVideo(int location);

    static void onFinishLoadAd(bool success, int location, AdMan* adapter);
    static void onCompleteRewardedVideo(int location, AdMan* adapter, int amount);

    [[nodiscard]] static AdMan* getSupportedAdMan(int platform);
    static void getSupportedAdPlatforms(std::set<int>& platforms);
    static void setAdPlatformConfig(int platform, const AdPlatformConfig* config);

    /// The registered adapters, by platform.
    static engine::Renewable<std::map<int, AdMan*>> _supportedAdMans;
    /// Hears the events of every location.
    static engine::Renewable<WEventDispatcher> _ed;

private:
    static engine::Renewable<std::map<int, std::unique_ptr<AdLocationMan>>> _locationMans;
};

/// The adapter of a video that the player may choose to watch for a reward.
class RewardedVideoMan : public AdMan {
public:
    [[nodiscard]] virtual bool hasRewardedVideo(int location, const AdParam* param) const = 0;
};

} // namespace qel
