/*
 * Connects the ad registry to Amazon's interstitials. The adapter first subscribes to the shared
 * bridge, then starts it once a configuration brings the app key, and from then on forwards loads
 * and shows by location number. Answers return as events that the adapter reports to the registry.
 */
#pragma once

#include "framework/platform/ads/networks/AdAdapter.h"

namespace qel {

/// Amazon's answer to a load.
struct AmazonAdsInterstitialOnFinishLoadAdEvent : AdLoadEvent {
    AmazonAdsInterstitialOnFinishLoadAdEvent(int code, int location)
        : AdLoadEvent(kEventTypeOnFinishLoadAd, code, location) {}
};

/// The bridge to Amazon's wrapper, whose answers it raises as events.
class AmazonAdsInterstitialHelper : public WEventDispatcher {
public:
    static AmazonAdsInterstitialHelper& getInstance();

    void init(const std::string& appKey);
    void enableDebug(bool on);
    void enableGeoLocation(bool on);
    void setFloorPrice(float price);
    void setAdvancedOption(const std::string& name, const std::string& value);
    void loadAd(int location);
    void showAd(int location);

    void onFinishLoadAd(int result, int location);
};

/// Amazon's interstitials.
class AmazonAdsInterstitialMan
    : public AdAdapter<AmazonAdsInterstitialMan, AdPlatform::AmazonAdsInterstitial, AmazonAdsInterstitialParam> {
public:
    // Only subscribes: the bridge needs the app key to start, so that step waits for
    // setAdPlatformConfig().
    void init() override { reportLoadsOf(bridge(), kEventTypeOnFinishLoadAd); }
    void setAdPlatformConfig(const AdPlatformConfig* config) override {
        // The cast gives null for a null config or one of another network, and the bridge is then
        // left alone.
        if (const auto* own = dynamic_cast<const AmazonAdsInterstitialConfig*>(config))
            bridge().init(own->appKey);
    }
    // The parameter record goes unused, because the bridge identifies an ad by its location alone.
    void loadAd(int location, const AdParam*) override { bridge().loadAd(location); }
    void showAd(int location, const AdParam*) override { bridge().showAd(location); }

    void enableDebug(bool on) { bridge().enableDebug(on); }
    void enableGeoLocation(bool on) { bridge().enableGeoLocation(on); }
    void setFloorPrice(float price) { bridge().setFloorPrice(price); }
    void setAdvancedOption(const std::string& name, const std::string& value) {
        bridge().setAdvancedOption(name, value);
    }

private:
    static AmazonAdsInterstitialHelper& bridge() { return AmazonAdsInterstitialHelper::getInstance(); }
};

} // namespace qel
