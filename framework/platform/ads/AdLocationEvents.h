#pragma once

#include "framework/core/events/WEvent.h"

namespace qel {

class AdMan;
struct AdParam;

inline constexpr std::string_view kEventTypeAdLocationLoadAdSuccess = "kEventTypeAdLocationLoadAdSuccess";
inline constexpr std::string_view kEventTypeAdLocationLoadAdFailed = "kEventTypeAdLocationLoadAdFailed";
inline constexpr std::string_view kEventTypeAdLocationCompleteRewardedVideo =
    "kEventTypeAdLocationCompleteRewardedVideo";

/// A location has an ad to show.
struct AdLocationLoadAdSuccessEvent : WEvent {
    AdLocationLoadAdSuccessEvent(int location, AdMan* adapter, const AdParam* param)
        : WEvent(kEventTypeAdLocationLoadAdSuccess), adLocation(location), adMan(adapter), adParam(param) {}

    int adLocation;
    AdMan* adMan;
    const AdParam* adParam;
};

/// None of a location's networks had an ad.
struct AdLocationLoadAdFailedEvent : WEvent {
    explicit AdLocationLoadAdFailedEvent(int location)
        : WEvent(kEventTypeAdLocationLoadAdFailed), adLocation(location) {}

    int adLocation;
};

/// The player watched a location's video to its end.
struct AdLocationCompleteRewardedVideoEvent : WEvent {
    AdLocationCompleteRewardedVideoEvent(int location, const AdParam* param, int reward)
        : WEvent(kEventTypeAdLocationCompleteRewardedVideo), adLocation(location), adParam(param), amount(reward) {}

    int adLocation;
    const AdParam* adParam;
    int amount;
};

} // namespace qel
