#pragma once

#include "engine/base/Renewable.h"
#include "framework/core/events/WEventDispatcher.h"

namespace qel {

inline constexpr char kEventTypeRateConnectMarketFailed[] = "kEventTypeRateConnectMarketFailed";
inline constexpr char kEventTypeRateDidAttemptToRateApp[] = "kEventTypeRateDidAttemptToRateApp";
inline constexpr char kEventTypeRateDidRequestReminderToRateApp[] = "kEventTypeRateDidRequestReminderToRateApp";
inline constexpr char kEventTypeRateDidDeclineToRateApp[] = "kEventTypeRateDidDeclineToRateApp";

/// The prompt to rate the app. The Java part counts and asks; the player's answer is raised here as an event.
class RateHelper : public WEventDispatcher {
public:
    static RateHelper& getInstance();

    /// Switches the prompt on, or gives it new conditions. Until then the other static operations do nothing.
    static void init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
                     bool promptAtLaunch);
    static void setMessage(const std::string& message);
    /// Counts a significant event; with `prompt`, goes on as `checkPrompt`.
    static void logEvent(bool prompt);
    /// Shows the prompt if its conditions are met.
    static void checkPrompt();
    /// Makes the conditions count as met.
    static void enablePreviewMode();

    void onConnectMarketFailed() { dispatchEvent(kEventTypeRateConnectMarketFailed); }
    void onAttemptToRateApp() { dispatchEvent(kEventTypeRateDidAttemptToRateApp); }
    void onReminerToRateApp() { dispatchEvent(kEventTypeRateDidRequestReminderToRateApp); }
    void onDeclineToRateApp() { dispatchEvent(kEventTypeRateDidDeclineToRateApp); }

private:
    static inline engine::Renewable<bool> rateEnabled;
};

} // namespace qel
