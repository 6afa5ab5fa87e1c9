/*
 * Declares the static calls by which tracker facts reach the Java side. The class holds no state
 * of its own: whether a call goes through depends on the flags in TrackHelper, which must be set
 * before the call.
 */
#pragma once

#include "framework/platform/analytics/TrackHelper.h"

namespace qel {

/// The tracker's calls to the Java wrappers. Each reaches those that offer it and have been started.
class AndroidTrackHelper {
public:
    // What the back-ends are told of a purchase. The order, payment method and credits that
    // TrackHelper also takes have no place here.
    struct Purchase {
        float price = 0;
        std::string currency;
        std::string productType;
        std::string productId;
        int numItems = 0;
    };

    // Does nothing unless TrackHelper::_useFlurry is already true.
    static void startFlurrySession(const char* apiKey);
    // Unlike the other starters, this one runs whatever the flags say.
    static void startTalkingDataSession(const char* appId, const char* channelId);
    static void facebookAnalyticsInit();
    static void initAppsFlyer(const std::string& devKey, const std::string& defaultCurrencyCode);

    static void event(const char* name);
    // Sends nothing when the map is empty.
    static void eventWithParams(const char* name, const TrackParams& params);

    static void rated();
    static void signUp(int accountType, const std::string& accountIdentity);
    static void signIn(int accountType, const std::string& accountIdentity);
    static void share(const std::string& what);
    static void invite(const std::string& what);
    static void reengage(const std::string& what);
    static void update(const std::string& what);
    static void openedFromPushNotification();
    static void completeTutorial(const std::string& tutorialId);
    static void unlockedAchievement(const std::string& achievementId);
    static void purchaseStart(const Purchase& purchase);
    static void purchaseCompleted(const Purchase& purchase);
    static void achievedLevel(int level, int score);
    static void spendCredits(float credits, const std::string& itemOrService, int count);
};

} // namespace qel
