/*
 * Connects the ad registry to AdMob's interstitials. The adapter passes requests to one shared
 * bridge, each with a location number and an ad unit id. The answer comes back as an event, and
 * the adapter reports it under the location that the event carries.
 */
#pragma once

#include "framework/platform/ads/networks/AdAdapter.h"

namespace qel {

using AdMobInterstitialOnFinishLoadAdEvent = AdUnitLoadEvent<kEventTypeOnFinishLoadAd>;

/// The bridge to AdMob's wrapper, whose answers it raises as events.
class AdMobInterstitialHelper : public WEventDispatcher {
public:
    static AdMobInterstitialHelper& getInstance();

    void init();
    void addTestDeviceId(const std::string& id);
    void loadAd(int location, const std::string& adUnitId);
    void showAd(int location, const std::string& adUnitId);

    // Entry point for the wrapper's answer; the adapter takes an event's result of 0 for loaded
    // and any other for a failure.
    void onFinishLoadAd(int result, int location, const std::string& adUnitId);
};

/// AdMob's interstitials.
class AdMobInterstitialMan
    : public AdAdapter<AdMobInterstitialMan, AdPlatform::AdMobInterstitial, AdMobInterstitialParam> {
public:
    void init() override;
    void loadAd(int location, const AdParam* param) override;
    void showAd(int location, const AdParam* param) override;
    void addTestDeviceId(const std::string& id) { bridge().addTestDeviceId(id); }

private:
    static AdMobInterstitialHelper& bridge() { return AdMobInterstitialHelper::getInstance(); }
};

} // namespace qel
