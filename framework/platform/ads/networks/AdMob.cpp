/*
 * Binds the AdMob adapter to its bridge and drops requests whose parameter record belongs to
 * another network.
 */
#include "framework/platform/ads/networks/AdMob.h"

namespace qel {

void AdMobInterstitialMan::init() {
    // Listening comes before the start, so that no early answer is missed.
    reportLoadsOf(bridge(), kEventTypeOnFinishLoadAd);
    bridge().init();
}

void AdMobInterstitialMan::loadAd(int location, const AdParam* param) {
    if (const auto* unit = ownParam(param))
        bridge().loadAd(location, unit->adUnitId);
}

void AdMobInterstitialMan::showAd(int location, const AdParam* param) {
    if (const auto* unit = ownParam(param))
        bridge().showAd(location, unit->adUnitId);
}

} // namespace qel
