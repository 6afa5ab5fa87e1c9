/*
 * Holds the screen test and the start-up of the MoPub adapters, which settles the device class
 * before any listener is added.
 */
#include "framework/platform/ads/networks/MoPub.h"

#include "engine/app/Director.h"

#include <algorithm>

namespace qel {

bool hasTabletScreen() {
    constexpr float kTabletLongSide = 1024;
    constexpr float kTabletShortSide = 768;
    const auto [width, height] = engine::Director::getInstance().getFrameSize();
    // Comparing the longer and shorter sides makes orientation irrelevant: 768 x 1024 passes like
    // 1024 x 768, while 1920 x 720 fails on its short side.
    return std::max(width, height) >= kTabletLongSide && std::min(width, height) >= kTabletShortSide;
}

void MoPubInterstitialMan::init() {
    MoPubAdapter::init();
    reportLoadsOf(bridge(), kEventTypeOnFinishLoadInterstitial);
    bridge().init();
}

void MoPubRewardedVideoMan::init() {
    MoPubAdapter::init();
    reportLoadsOf(bridge(), kEventTypeOnFinishLoadRewardedVideo);
    reportRewardsOf(bridge());
}

bool MoPubRewardedVideoMan::hasRewardedVideo(int location, const AdParam* param) const {
    return call(&MoPubHelper::hasRewardedVideo, location, param);
}

} // namespace qel
