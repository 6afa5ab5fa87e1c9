#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace qel {

using TrackParams = std::map<std::string, std::string>;

/// The one door to analytics: it hands each fact to those of four back-ends that were started. Main thread only.
class TrackHelper {
public:
    /// The results that `rate` tells apart; any other value counts as failed.
    static constexpr int kRateFailed = 0;
    static constexpr int kRateAgreed = 1;
    static constexpr int kRateDeclined = 2;
    static constexpr int kRateRemind = 3;

    /// Whether a back-end has been started.
    static inline bool _useFlurry = false;
    static inline bool _useTalkingData = false;
    static inline bool _useFacebook = false;
    static inline bool _useAppsFlyer = false;

    /// Whether a generic event now goes to a back-end. A named operation narrows this while it runs.
    static inline bool _eventUseFlurry = true;
    static inline bool _eventUseTalkingData = true;
    static inline bool _eventUseFacebook = true;
    static inline bool _eventUseAppsFlyer = true;

    static void startFlurrySession(const char* apiKey);
    static void startTalkingDataSession(const char* appId, const char* channelId);
    static void facebookAnalyticsInit();
    static void initAppsFlyer(const std::string& devKey, const std::string& marketAppId,
                              const std::string& defaultCurrencyCode);
    /// No back-end needs to hear of this on Android.
    static void onAppBecameActive() {}
    static void setEventUseFlags(bool on);
    /// Back to the launch: no back-end started, nobody signed in, and generic events go to all.
    static void reset();

    static void event(const char* name);
    /// Sends the first ten parameters in key order. Without any, the event reaches TalkingData alone.
    static void eventWithParams(const char* name, const TrackParams& params);
    template <typename Value>
    static void eventWithParams(const char* name, const std::unordered_map<std::string, Value>& params) {
        TrackParams texts;
        for (const auto& [key, value] : params)
            texts[key] = fmt::to_string(value);
        eventWithParams(name, texts);
    }

    static void addParam(TrackParams& params, const char* key, const std::string& value);
    static void addParam(TrackParams& params, const char* key, const char* value);
    static void addParam(TrackParams& params, const char* key, int value);
    static void addParam(TrackParams& params, const char* key, int64_t value);
    /// With two decimals.
    static void addParam(TrackParams& params, const char* key, double value);

    static void rate(int result);
    /// These name the account by a digest of its identity, never the identity itself.
    static void signUp(int accountType, const std::string& accountIdentity);
    static void signIn(int accountType, const std::string& accountIdentity);
    static void share(const std::string& what);
    static void invite(const std::string& what);
    static void reengage(const std::string& what);
    static void update(const std::string& what);
    static void openedFromPushNotification();
    static void completeTutorial(const std::string& tutorialId);
    static void unlockedAchievement(const std::string& achievementId);
    static void purchaseStart(const std::string& orderId, const std::string& paymentMethod, float price,
                              const std::string& currency, const std::string& productType, const std::string& productId,
                              int numItems, float credits);
    static void purchaseCompleted(const std::string& orderId, const std::string& paymentMethod, float price,
                                  const std::string& currency, const std::string& productType,
                                  const std::string& productId, int numItems, float credits);
    static void achievedLevel(int level, int score);
    static void spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum);
    static void receiveCredits(float credits, const std::string& reason);
    static void useItemOrService(const std::string& item, int count);
    static void missionBegin(const std::string& missionId);
    static void missionCompleted(const std::string& missionId);
    static void missionFailed(const std::string& missionId, const std::string& cause);
};

} // namespace qel
