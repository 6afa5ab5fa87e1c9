/*
 * Guards the Android leaderboard calls with one shared switch. Sign-in, scores, achievements and
 * the views all test leaderboardEnabled first and do nothing while it is off, so enable(true) must
 * come before them; a score submitted earlier is dropped, not kept for later.
 */
#include "framework/platform/device/LeaderboardHelper.h"

#include "framework/platform/device/android/AndroidLeaderboardHelper.h"

namespace qel {

LeaderboardHelper& LeaderboardHelper::getInstance() {
    static engine::Renewable<LeaderboardHelper> instance;
    return *instance;
}

void LeaderboardHelper::enable(bool on) {
    // Asked once, at the first call, and remembered for the later ones. With the answer true, the
    // switch simply follows the argument; with false, enable(true) would still leave it off.
    static const bool leaderboardAvailable = isLeaderboardAvailable();
    *leaderboardEnabled = on && leaderboardAvailable;
}

// Does not look at the switch, so it can be asked before enable.
bool LeaderboardHelper::isLeaderboardAvailable() {
    return AndroidLeaderboardHelper::isLeaderboardAvailable();
}

void LeaderboardHelper::authenticateLocalPlayer() {
    if (*leaderboardEnabled)
        AndroidLeaderboardHelper::authenticateLocalPlayer();
}

void LeaderboardHelper::submitScore(const std::string& category, int64_t score) {
    if (*leaderboardEnabled)
        AndroidLeaderboardHelper::submitScore(category, score);
}

void LeaderboardHelper::reportAchievement(const std::string& id, float percent) {
    if (*leaderboardEnabled)
        AndroidLeaderboardHelper::reportAchievement(id, percent);
}

void LeaderboardHelper::resetAchievements() {
    if (*leaderboardEnabled)
        AndroidLeaderboardHelper::resetAchievements();
}

void LeaderboardHelper::showLeaderboard() {
    if (*leaderboardEnabled)
        AndroidLeaderboardHelper::showLeaderboard();
}

void LeaderboardHelper::showLeaderboardWithCategory(const std::string& category, int scope) {
    if (*leaderboardEnabled)
        AndroidLeaderboardHelper::showLeaderboardWithCategory(category, scope);
}

void LeaderboardHelper::showAchievements() {
    if (*leaderboardEnabled)
        AndroidLeaderboardHelper::showAchievements();
}

} // namespace qel
