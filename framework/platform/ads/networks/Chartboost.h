/*
 * Serves three kinds of Chartboost ad through one template and one shared bridge. Each adapter
 * names its own operations and its own event, so the common code can load, show and listen without
 * knowing the kind. A configuration starts the bridge, requests pass through call(), and answers
 * come back as events for the registry.
 */
#pragma once

#include "framework/platform/ads/networks/AdAdapter.h"
#include "framework/platform/ads/networks/ChartboostHelper.h"

namespace qel {

/// One kind of Chartboost ad. `Self` names the bridge's operations for it as `kCache` and `kShow`, and the event that
/// answers as `kCachedEvent`.
template <typename Self, int Platform, typename Base = AdMan>
class ChartboostAdapter : public AdAdapter<Self, Platform, ChartboostParam, Base> {
public:
    // `Self` is still incomplete while this base is being declared, so its constants may be named
    // only inside method bodies. Each kind listens for its own event type, since all of them share
    // the bridge.
    void init() override { this->reportLoadsOf(bridge(), Self::kCachedEvent); }
    void setAdPlatformConfig(const AdPlatformConfig* config) override {
        if (const auto* own = dynamic_cast<const ChartboostConfig*>(config))
            bridge().init(own->appId, own->appSignature);
    }
    void loadAd(int location, const AdParam* param) override { call(Self::kCache, location, param); }
    void showAd(int location, const AdParam* param) override { call(Self::kShow, location, param); }

protected:
    static ChartboostHelper& bridge() { return ChartboostHelper::getInstance(); }

    // Runs one bridge operation with the location name taken from the record. For a record of
    // another network it does nothing and returns `Result()`, which is false for
    // hasRewardedVideo() and nothing at all for the void operations.
    template <typename Result>
    Result call(Result (ChartboostHelper::*operation)(int, const std::string&), int location,
                const AdParam* param) const {
        const ChartboostParam* own = this->ownParam(param);
        return own ? (bridge().*operation)(location, own->cbLocation) : Result();
    }
};

/// Chartboost's interstitials.
class ChartboostInterstitialMan
    : public ChartboostAdapter<ChartboostInterstitialMan, AdPlatform::ChartboostInterstitial> {
public:
    static constexpr auto kCache = &ChartboostHelper::cacheInterstitial;
    static constexpr auto kShow = &ChartboostHelper::showInterstitial;
    static constexpr auto kCachedEvent = kEventTypeOnFinishCacheInterstitial;
};

/// Chartboost's page of other apps.
class ChartboostMoreAppsMan : public ChartboostAdapter<ChartboostMoreAppsMan, AdPlatform::ChartboostMoreApps> {
public:
    static constexpr auto kCache = &ChartboostHelper::cacheMoreApps;
    static constexpr auto kShow = &ChartboostHelper::showMoreApps;
    static constexpr auto kCachedEvent = kEventTypeOnFinishCacheMoreApps;
};

/// Chartboost's rewarded videos.
class ChartboostRewardedVideoMan
    : public ChartboostAdapter<ChartboostRewardedVideoMan, AdPlatform::ChartboostRewardedVideo, RewardedVideoMan> {
public:
    static constexpr auto kCache = &ChartboostHelper::cacheRewardedVideo;
    static constexpr auto kShow = &ChartboostHelper::showRewardedVideo;
    static constexpr auto kCachedEvent = kEventTypeOnFinishCacheRewardedVideo;

    void init() override {
        // The override hides the base's init(), which must still run or finished loads would go
        // unreported.
        ChartboostAdapter::init();
        reportRewardsOf(bridge());
    }
    [[nodiscard]] bool hasRewardedVideo(int location, const AdParam* param) const override {
        return call(&ChartboostHelper::hasRewardedVideo, location, param);
    }
};

} // namespace qel
