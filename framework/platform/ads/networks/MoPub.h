/*
 * Serves MoPub's interstitials and rewarded videos through one template over a shared bridge. At
 * init() an adapter decides whether the device counts as a tablet, and call() uses that to choose
 * between the two ad units in each record. init() must therefore run before the first request.
 */
#pragma once

#include "framework/platform/ads/networks/AdAdapter.h"
#include "framework/platform/ads/networks/MoPubHelper.h"

namespace qel {

/// Whether the screen is large enough for the ad units of tablets.
[[nodiscard]] bool hasTabletScreen();

/// One kind of MoPub ad. `Self` names the bridge's operations for it as `kLoad` and `kShow`.
template <typename Self, int Platform, typename Base = AdMan>
class MoPubAdapter : public AdAdapter<Self, Platform, MoPubParam, Base> {
public:
    void init() override { m_isTablet = hasTabletScreen(); }
    void loadAd(int location, const AdParam* param) override { call(Self::kLoad, location, param); }
    void showAd(int location, const AdParam* param) override { call(Self::kShow, location, param); }

protected:
    static MoPubHelper& bridge() { return MoPubHelper::getInstance(); }

    // Runs one bridge operation with the unit that fits the device. A record of another network
    // reaches no operation and yields `Result()`, so hasRewardedVideo() then answers false.
    template <typename Result>
    Result call(Result (MoPubHelper::*operation)(int, const std::string&), int location, const AdParam* param) const {
        const MoPubParam* units = this->ownParam(param);
        if (!units)
            return Result();
        return (bridge().*operation)(location, m_isTablet ? units->adUnitIdForTablet : units->adUnitIdForPhone);
    }

private:
    // Set once by init() and not updated if the frame size changes later; until then the phone
    // units are used.
    bool m_isTablet = false;
};

/// MoPub's interstitials.
class MoPubInterstitialMan : public MoPubAdapter<MoPubInterstitialMan, AdPlatform::MoPubInterstitial> {
public:
    static constexpr auto kLoad = &MoPubHelper::loadInterstitial;
    static constexpr auto kShow = &MoPubHelper::showInterstitial;

    void init() override;
};

/// MoPub's rewarded videos.
class MoPubRewardedVideoMan
    : public MoPubAdapter<MoPubRewardedVideoMan, AdPlatform::MoPubRewardedVideo, RewardedVideoMan> {
public:
    static constexpr auto kLoad = &MoPubHelper::loadRewardedVideo;
    static constexpr auto kShow = &MoPubHelper::showRewardedVideo;

    void init() override;
    [[nodiscard]] bool hasRewardedVideo(int location, const AdParam* param) const override;
};

} // namespace qel
