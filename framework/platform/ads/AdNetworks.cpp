/*
 * Puts the adapters of the chosen platforms into the AdMan registry and then initialises them, in
 * two passes so that the registry is complete before the first init runs.
 */
#include "framework/platform/ads/AdNetworks.h"

#include "framework/platform/ads/networks/AdMob.h"
#include "framework/platform/ads/networks/AmazonAds.h"
#include "framework/platform/ads/networks/Chartboost.h"
#include "framework/platform/ads/networks/MoPub.h"

namespace qel {

void startAdNetworks(const std::set<int>& platforms) {
    auto& amazon = AmazonAdsInterstitialMan::getInstance();
    // Set before the loops below, so the option is in place when the Amazon adapter is
    // initialised.
    if (platforms.contains(amazon.getAdPlatform()))
        amazon.enableGeoLocation(true);

    for (AdMan* adapter : std::initializer_list<AdMan*>{
             &AdMobInterstitialMan::getInstance(), &amazon, &ChartboostInterstitialMan::getInstance(),
             &ChartboostRewardedVideoMan::getInstance(), &ChartboostMoreAppsMan::getInstance(),
             &MoPubInterstitialMan::getInstance(), &MoPubRewardedVideoMan::getInstance()}) {
        if (platforms.contains(adapter->getAdPlatform()))
            (*AdMan::_supportedAdMans)[adapter->getAdPlatform()] = adapter;
    }
    // Walks the whole registry, so adapters registered earlier are initialised again by a second
    // call.
    for (const auto& [platform, adapter] : *AdMan::_supportedAdMans)
        adapter->init();
}

} // namespace qel
