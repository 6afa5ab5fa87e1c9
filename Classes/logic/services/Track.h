/*
 * Gives the game one typed entry point for analytics. The declared methods take enums and plain
 * values and put them into words in the source file, while the constants at the end forward
 * straight to the framework's helper. Nothing is stored here, so calls need no set-up of this
 * class and no particular order among themselves.
 */
#pragma once

#include "Classes/logic/rules/Codes.h"
#include "framework/platform/analytics/TrackHelper.h"

#include <cstdint>
#include <string>

/// The game's vocabulary of analytics events.
class Track {
public:
    // The order matters: the number of each enumerator is the index into the list of names in
    // startGame(). Insert or move one here and the list must change with it.
    enum class GameKind { SearchUser, RandomMatch, PlayWithFriends, LocalGame };
    // Indexes the names in startTournament() in this order.
    enum class TournamentEntry { Free, WithDiamonds };
    // Indexes the names in newbieGuide() in this order.
    enum class GuideStep { Started, SkippedAtStart, SkippedDuring, Completed };

    Track() = delete;

    static void startGame(GameKind kind);
    static void startTournament(TournamentEntry entry);
    static void newbieGuide(GuideStep step);
    static void lotteryResult(LotteryPrize type, int amount);
    static void luckCardResult(LuckCardPrize type, int amount);
    /// Records nothing for a gift that the configuration does not hold.
    static void giftSend(int64_t giftId);
    static void outOfCoin();
    static void outOfDiamond();
    /// The player's answer when offered the shop.
    static void openShop(bool agree);
    // Sends the target platform along with the answer.
    static void openRewardedVideo(bool watch);
    /// A match screen has met the server error of that name.
    static void netTimeout(const std::string& error);

    // The events that the framework knows by itself.
    static constexpr auto applicationDidBecomeActive = qel::TrackHelper::onAppBecameActive;
    // These constants bind framework functions by name. Such a binding carries no default
    // arguments, so callers pass every argument, and auto could not choose among overloads.
    static constexpr auto rate = qel::TrackHelper::rate;
    static constexpr auto signUp = qel::TrackHelper::signUp;
    static constexpr auto signIn = qel::TrackHelper::signIn;
    static constexpr auto share = qel::TrackHelper::share;
    static constexpr auto invite = qel::TrackHelper::invite;
    static constexpr auto completeTutorial = qel::TrackHelper::completeTutorial;
    static constexpr auto purchaseStart = qel::TrackHelper::purchaseStart;
    static constexpr auto purchaseCompleted = qel::TrackHelper::purchaseCompleted;
    static constexpr auto reengage = qel::TrackHelper::reengage;
    static constexpr auto update = qel::TrackHelper::update;
    static constexpr auto openedFromPushNotification = qel::TrackHelper::openedFromPushNotification;
    static constexpr auto unlockedAchievement = qel::TrackHelper::unlockedAchievement;
    static constexpr auto achievedLevel = qel::TrackHelper::achievedLevel;
    static constexpr auto missionBegin = qel::TrackHelper::missionBegin;
    static constexpr auto missionCompleted = qel::TrackHelper::missionCompleted;
    static constexpr auto missionFailed = qel::TrackHelper::missionFailed;
};
