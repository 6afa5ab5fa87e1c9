#pragma once

#include "framework/core/streams/Record.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qel {

/// Which ad networks may fill one location, and how one of them is chosen.
struct AdLocationConfig : Record<AdLocationConfig> {
    static constexpr int kChooseByPriority = 1;
    static constexpr int kChooseByWeight = 2;

    int adLocation = 0;
    int adChooseAlgo = 0;
    std::map<int, int> algoParams;       ///< Each platform's priority or weight; below 1 it is never chosen.
    std::map<int, std::string> adParams; ///< Each platform's AdParam, as JSON text.

    static void fields(auto& self, auto&& field) {
        field("adLocation", self.adLocation);
        field("adChooseAlgo", self.adChooseAlgo);
        field("algoParams", self.algoParams);
        field("adParams", self.adParams);
    }
};

/// One weighted choice of the seconds between two scheduled ads.
struct ScheduleAdInterval : Record<ScheduleAdInterval> {
    int minInterval = 600;
    int maxInterval = 3600;
    int prob = 1;

    static void fields(auto& self, auto&& field) {
        field("minInterval", self.minInterval);
        field("maxInterval", self.maxInterval);
        field("prob", self.prob);
    }
};

/// The ad policy: when ads are on, and how often they are shown.
struct AdLogicConfig : Record<AdLogicConfig> {
    int enableAdAtLevel = 0;
    bool showAdWhenLaunch = false;
    bool showAdWhenEnterForeground = false;
    bool disableAdWhenPlaying = false;
    int64_t purchaseVirtualCurrencyToDisableAd = 0; ///< Above 0, buying this much ends ads for good.
    int maxDelayWhenShowAd = 0;                     ///< In tenths of a second.
    int scheduleAdLocation = 0;
    std::vector<std::vector<ScheduleAdInterval>> scheduleAdIntervals; ///< By stage; the last serves all later ones.
    int rewardedVideoLaunchDelay = 0;
    int rewardedVideoInterval = 0;
    int rewardedVideoReward = 0; ///< Above 0, rewarded videos are on.

    static void fields(auto& self, auto&& field) {
        field("enableAdAtLevel", self.enableAdAtLevel);
        field("scheduleAdLocation", self.scheduleAdLocation);
        field("showAdWhenLaunch", self.showAdWhenLaunch);
        field("showAdWhenEnterForeground", self.showAdWhenEnterForeground);
        field("disableAdWhenPlaying", self.disableAdWhenPlaying);
        field("purchaseVirtualCurrencyToDisableAd", self.purchaseVirtualCurrencyToDisableAd);
        field("maxDelayWhenShowAd", self.maxDelayWhenShowAd);
        field("scheduleAdIntervals", self.scheduleAdIntervals);
        field("rewardedVideoLaunchDelay", self.rewardedVideoLaunchDelay);
        field("rewardedVideoInterval", self.rewardedVideoInterval);
        field("rewardedVideoReward", self.rewardedVideoReward);
    }
};

/// The start-up settings of one ad network.
struct AdPlatformConfig : Record<AdPlatformConfig> {
    int adPlatform = 0;

    static void fields(auto& self, auto&& field) { field("adPlatform", self.adPlatform); }
};

/// The start-up settings of Amazon's interstitials.
struct AmazonAdsInterstitialConfig : Record<AmazonAdsInterstitialConfig, AdPlatformConfig> {
    std::string appKey;

    static void fields(auto& self, auto&& field) { field("appKey", self.appKey); }
};

/// The start-up settings of all Chartboost ads.
struct ChartboostConfig : Record<ChartboostConfig, AdPlatformConfig> {
    std::string appId;
    std::string appSignature;

    static void fields(auto& self, auto&& field) {
        field("appId", self.appId);
        field("appSignature", self.appSignature);
    }
};

/// What one ad network needs to know about one location.
struct AdParam : StreamObj {};

/// A location's AdMob ad unit.
struct AdMobInterstitialParam : Record<AdMobInterstitialParam, AdParam> {
    std::string adUnitId;

    static void fields(auto& self, auto&& field) { field("adUnitId", self.adUnitId); }
};

/// Amazon's interstitials need nothing per location.
struct AmazonAdsInterstitialParam : AdParam {};

/// A location's name at Chartboost.
struct ChartboostParam : Record<ChartboostParam, AdParam> {
    std::string cbLocation;

    static void fields(auto& self, auto&& field) { field("cbLocation", self.cbLocation); }
};

/// A location's MoPub ad units.
struct MoPubParam : Record<MoPubParam, AdParam> {
    std::string adUnitIdForPhone;
    std::string adUnitIdForTablet;

    static void fields(auto& self, auto&& field) {
        field("adUnitIdForPhone", self.adUnitIdForPhone);
        field("adUnitIdForTablet", self.adUnitIdForTablet);
    }
};

} // namespace qel
