#pragma once

#include "framework/core/events/WEvent.h"

namespace qel {

inline constexpr std::string_view kEventTypeOnFinishLoadAd = "kEventTypeOnFinishLoadAd";
inline constexpr std::string_view kEventTypeOnCompleteRewardedVideo = "kEventTypeOnCompleteRewardedVideo";

/// A network's answer to a load.
struct AdLoadEvent : WEvent {
    static constexpr int kLoaded = 0;

    AdLoadEvent(std::string_view eventType, int code, int location)
        : WEvent(eventType), result(code), adLocation(location) {}

    int result;
    int adLocation;
};

/// The answer of a network that knows its ads by unit.
template <const std::string_view& Type>
struct AdUnitLoadEvent : AdLoadEvent {
    AdUnitLoadEvent(int code, int location, std::string unit)
        : AdLoadEvent(Type, code, location), adUnitId(std::move(unit)) {}

    std::string adUnitId;
};

/// A network's report that a video was watched to its end.
struct AdRewardEvent : WEvent {
    AdRewardEvent(int location, int reward)
        : WEvent(kEventTypeOnCompleteRewardedVideo), adLocation(location), amount(reward) {}

    int adLocation;
    int amount;
};

} // namespace qel
