/*
 * Declares the bridge that all Chartboost adapters share, and the events by which it answers.
 * Every request carries a location number for the registry and a location name for Chartboost.
 * Loads and finished videos are answered later by events, while hasRewardedVideo() returns its
 * answer at once.
 */
#pragma once

#include "framework/core/events/WEventDispatcher.h"
#include "framework/platform/ads/networks/AdNetworkEvents.h"

namespace qel {

// These names serve as template arguments by reference. Being inline, each is one object across
// the program, so an event type built on it is the same type in every source file.
inline constexpr std::string_view kEventTypeOnFinishCacheInterstitial = "kEventTypeOnFinishCacheInterstitial";
inline constexpr std::string_view kEventTypeOnFinishCacheRewardedVideo = "kEventTypeOnFinishCacheRewardedVideo";
inline constexpr std::string_view kEventTypeOnFinishCacheMoreApps = "kEventTypeOnFinishCacheMoreApps";

/// Chartboost's answer to a load.
template <const std::string_view& Type>
struct ChartboostCacheEvent : AdLoadEvent {
    ChartboostCacheEvent(int code, int location, std::string name)
        : AdLoadEvent(Type, code, location), cbLocation(std::move(name)) {}

    // The adapters listen for the base event and read only its result and location number; the
    // name is there for listeners that take the full type.
    std::string cbLocation;
};

using ChartboostOnFinishCacheInterstitialEvent = ChartboostCacheEvent<kEventTypeOnFinishCacheInterstitial>;
using ChartboostOnFinishCacheRewardedVideoEvent = ChartboostCacheEvent<kEventTypeOnFinishCacheRewardedVideo>;
using ChartboostOnFinishCacheMoreAppsEvent = ChartboostCacheEvent<kEventTypeOnFinishCacheMoreApps>;

/// A Chartboost video was watched to its end.
struct ChartboostOnCompleteRewardedVideoEvent : AdRewardEvent {
    ChartboostOnCompleteRewardedVideoEvent(int location, std::string name, int reward)
        : AdRewardEvent(location, reward), cbLocation(std::move(name)) {}

    std::string cbLocation;
};

/// The bridge to Chartboost's wrapper, whose answers it raises as events.
class ChartboostHelper : public WEventDispatcher {
public:
    static ChartboostHelper& getInstance();

    /// Starts Chartboost, once at most.
    void init(const std::string& appId, const std::string& appSignature);

    // The operations share one parameter list, so that ChartboostAdapter::call() can take any of
    // them as a member pointer.
    void cacheInterstitial(int location, const std::string& cbLocation);
    void cacheRewardedVideo(int location, const std::string& cbLocation);
    void cacheMoreApps(int location, const std::string& cbLocation);
    void showInterstitial(int location, const std::string& cbLocation);
    void showRewardedVideo(int location, const std::string& cbLocation);
    void showMoreApps(int location, const std::string& cbLocation);
    // Must stay non-const: call() accepts pointers to non-const members only.
    [[nodiscard]] bool hasRewardedVideo(int location, const std::string& cbLocation);

    // The adapters take an event's result of 0 for loaded and any other code for a failure.
    void onFinishCacheInterstitial(int result, int location, const std::string& cbLocation);
    void onFinishCacheRewardedVideo(int result, int location, const std::string& cbLocation);
    void onFinishCacheMoreApps(int result, int location, const std::string& cbLocation);
    void onCompleteRewardedVideo(int location, const std::string& cbLocation, int amount);

private:
    std::string m_appId;
    std::string m_appSignature;
};

} // namespace qel
