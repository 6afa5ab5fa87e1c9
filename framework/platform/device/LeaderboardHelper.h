/*
 * Declares the single leaderboard object, which is also the dispatcher of the two sign-in results.
 * Requests go out through its methods, and the outcome of a sign-in is reported back through
 * onAuthSuccess or onAuthFailed, which turn it into an event for the listeners.
 */
#pragma once

#include "engine/base/Renewable.h"
#include "framework/core/events/WEventDispatcher.h"

#include <cstdint>

namespace qel {

inline constexpr char kEventTypeLeaderboardAuthSuccess[] = "kEventTypeLeaderboardAuthSuccess";
inline constexpr char kEventTypeLeaderboardAuthFailed[] = "kEventTypeLeaderboardAuthFailed";

/// The operating system's leaderboards and achievements. It does nothing until it is enabled.
class LeaderboardHelper : public WEventDispatcher {
public:
    static LeaderboardHelper& getInstance();

    /// It stays off where the platform has no leaderboard.
    static void enable(bool on);
    // Tells whether the switch is on, not whether the player has signed in.
    [[nodiscard]] bool isEnabled() const { return *leaderboardEnabled; }
    [[nodiscard]] static bool isLeaderboardAvailable();

    void authenticateLocalPlayer();
    void submitScore(const std::string& category, int64_t score);
    void reportAchievement(const std::string& id, float percent);
    void resetAchievements();
    void showLeaderboard();
    void showLeaderboardWithCategory(const std::string& category, int scope);
    void showAchievements();

    void onAuthSuccess() { dispatchEvent(kEventTypeLeaderboardAuthSuccess); }
    void onAuthFailed() { dispatchEvent(kEventTypeLeaderboardAuthFailed); }

private:
    // Needed because the constructor is private and Renewable has to build the object.
    friend engine::Renewable<LeaderboardHelper>;

    LeaderboardHelper() = default;

    // Static, so that enable can set it without an instance.
    static inline engine::Renewable<bool> leaderboardEnabled;
};

} // namespace qel
