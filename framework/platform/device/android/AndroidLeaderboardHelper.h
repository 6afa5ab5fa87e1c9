#pragma once

#include <cstdint>
#include <string>

namespace qel {

/// Android's leaderboard back end, which accepts everything and shows nothing.
class AndroidLeaderboardHelper {
public:
    [[nodiscard]] static bool isLeaderboardAvailable() { return true; }
    static void authenticateLocalPlayer() {}
    static void submitScore(const std::string& /*category*/, int64_t /*score*/) {}
    static void reportAchievement(const std::string& /*id*/, float /*percent*/) {}
    static void resetAchievements() {}
    static void showLeaderboard() {}
    static void showLeaderboardWithCategory(const std::string& /*category*/, int /*scope*/) {}
    static void showAchievements() {}
};

} // namespace qel
