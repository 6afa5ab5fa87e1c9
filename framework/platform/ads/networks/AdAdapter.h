#pragma once

#include "framework/platform/ads/AdMan.h"
#include "framework/platform/ads/networks/AdNetworkEvents.h"

namespace qel {

/// The kinds of ad, each at one network, by the ids that the configuration and the server use.
struct AdPlatform {
    enum Id : int {
        AdMobInterstitial = 1,
        AmazonAdsInterstitial,
        ChartboostInterstitial,
        ChartboostRewardedVideo,
        ChartboostMoreApps,
        MoPubInterstitial,
        MoPubRewardedVideo,
    };
};

/// What all adapters share: a platform id, a parameter record, and passing their network's answers on to the registry.
template <typename Self, int Platform, typename Param, typename Base = AdMan>
class AdAdapter : public Base {
public:
    static Self& getInstance() {
        static engine::Renewable<Self> instance;
        return *instance;
    }

    [[nodiscard]] int getAdPlatform() const override { return Platform; }
    [[nodiscard]] std::unique_ptr<AdParam> createAdParam() const override { return std::make_unique<Param>(); }

protected:
    /// Null for the record of another network.
    [[nodiscard]] static const Param* ownParam(const AdParam* param) { return dynamic_cast<const Param*>(param); }

    void reportLoadsOf(WEventDispatcher& bridge, std::string_view eventType) {
        bridge.addEventListener(eventType, this, [this](const AdLoadEvent& event) {
            AdMan::onFinishLoadAd(event.result == AdLoadEvent::kLoaded, event.adLocation, this);
        });
    }

    void reportRewardsOf(WEventDispatcher& bridge) {
        bridge.addEventListener(kEventTypeOnCompleteRewardedVideo, this, [this](const AdRewardEvent& event) {
            AdMan::onCompleteRewardedVideo(event.adLocation, this, event.amount);
        });
    }
};

} // namespace qel
