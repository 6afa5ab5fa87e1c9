/*
 * Declares the bridge that both MoPub adapters share, and the events by which it answers. Each
 * kind of ad has its own load event, so an adapter hears only about its own loads. Whether a
 * rewarded video is ready is asked directly and needs no event.
 */
#pragma once

#include "framework/core/events/WEventDispatcher.h"
#include "framework/platform/ads/networks/AdNetworkEvents.h"

namespace qel {

inline constexpr std::string_view kEventTypeOnFinishLoadInterstitial = "kEventTypeOnFinishLoadInterstitial";
inline constexpr std::string_view kEventTypeOnFinishLoadRewardedVideo = "kEventTypeOnFinishLoadRewardedVideo";

using MoPubOnFinishLoadInterstitialEvent = AdUnitLoadEvent<kEventTypeOnFinishLoadInterstitial>;
using MoPubOnFinishLoadRewardedVideoEvent = AdUnitLoadEvent<kEventTypeOnFinishLoadRewardedVideo>;

/// A MoPub video was watched to its end.
struct MoPubOnCompleteRewardedVideoEvent : AdRewardEvent {
    MoPubOnCompleteRewardedVideoEvent(int location, std::string unit, int reward)
        : AdRewardEvent(location, reward), adUnitId(std::move(unit)) {}

    // The adapter reports only the location and amount to the registry; the unit is for listeners
    // that take this type.
    std::string adUnitId;
};

/// The bridge to MoPub's wrapper, whose answers it raises as events.
class MoPubHelper : public WEventDispatcher {
public:
    static MoPubHelper& getInstance();

    void init();
    void loadInterstitial(int location, const std::string& adUnitId);
    void showInterstitial(int location, const std::string& adUnitId);
    void loadRewardedVideo(int location, const std::string& adUnitId);
    void showRewardedVideo(int location, const std::string& adUnitId);
    // Non-const like the other operations, because MoPubAdapter::call() takes no pointers to const
    // members.
    [[nodiscard]] bool hasRewardedVideo(int location, const std::string& adUnitId);

    void onFinishLoadInterstitial(int result, int location, const std::string& adUnitId);
    void onFinishLoadRewardedVideo(int result, int location, const std::string& adUnitId);
    void onCompleteRewardedVideo(int location, const std::string& adUnitId, int amount);
};

} // namespace qel
