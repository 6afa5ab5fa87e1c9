/*
 * Passes the tracker's facts to static methods of the Java wrapper classes through JNI. A Wrapper
 * joins a class name to the TrackHelper flags of its back-end, and each call through it reads the
 * started flag at that moment. Generic events go through logEvent, which also obeys the routing
 * flags, while named operations ignore routing and pick their back-ends by hand. TalkingData has
 * no Wrapper here: only its session start passes through, and that also opens the TalkingData kit
 * for recording.
 */
#include "framework/platform/analytics/android/AndroidTrackHelper.h"

#include "engine/jni/Jni.h"
#include "framework/platform/analytics/TalkingDataKit.h"

namespace qel {
namespace {

constexpr int kTopRating = 5;

/// The Java class of one back-end, with the tracker's flags for it.
struct Wrapper {
    const char* className;
    // A reference, so that a compile-time constant still sees the flag's present value at each
    // call.
    const bool& isStarted;
    // Read by logEvent alone; call pays no heed to it.
    const bool& isRouted;

    // Drops the call silently while the back-end is not started. The session starters come through
    // here too, so TrackHelper's flag must be true before them, or the Java side never hears of
    // the start.
    void call(const char* method, const auto&... arguments) const {
        if (isStarted)
            jni::callStatic(className, method, arguments...);
    }
};

constexpr Wrapper kFlurry{"qel/flurry/Flurry", TrackHelper::_useFlurry, TrackHelper::_eventUseFlurry};
constexpr Wrapper kFacebook{"qel/facebook/FacebookAnalytics", TrackHelper::_useFacebook,
                            TrackHelper::_eventUseFacebook};
constexpr Wrapper kAppsFlyer{"qel/appsflyer/AppsFlyer", TrackHelper::_useAppsFlyer, TrackHelper::_eventUseAppsFlyer};

// A back-end needs both flags: with _useFlurry true but _eventUseFlurry false, Flurry is skipped
// and the other two are still tried.
void logEvent(const auto&... arguments) {
    for (const Wrapper& wrapper : {kFlurry, kFacebook, kAppsFlyer}) {
        if (wrapper.isRouted)
            wrapper.call("logEvent", arguments...);
    }
}

void callFacebookAndAppsFlyer(const char* method, const auto&... arguments) {
    kFacebook.call(method, arguments...);
    kAppsFlyer.call(method, arguments...);
}

// Spreads the purchase into five arguments, whose order the Java methods must share. Start and
// completion differ in the method name alone.
void reportPurchase(const char* method, const AndroidTrackHelper::Purchase& purchase) {
    callFacebookAndAppsFlyer(method, purchase.price, purchase.currency, purchase.productType, purchase.productId,
                             purchase.numItems);
}

} // namespace

void AndroidTrackHelper::startFlurrySession(const char* apiKey) {
    kFlurry.call("startSession", apiKey);
}

void AndroidTrackHelper::startTalkingDataSession(const char* appId, const char* channelId) {
    // Called directly, so no started flag is checked here.
    jni::callStatic("qel/talkingdata/TalkingData", "startSession", appId, channelId);
    // The kit drops every record until it is given a VM, so facts sent to it before this line are
    // lost.
    TDCCTalkingDataGA::setJavaVM(jni::getJavaVM());
}

void AndroidTrackHelper::facebookAnalyticsInit() {
    kFacebook.call("init");
}

void AndroidTrackHelper::initAppsFlyer(const std::string& devKey, const std::string& defaultCurrencyCode) {
    kAppsFlyer.call("init", devKey, defaultCurrencyCode);
}

void AndroidTrackHelper::event(const char* name) {
    logEvent(name);
}

// An empty map sends nothing at all; it does not fall back to the plain event.
void AndroidTrackHelper::eventWithParams(const char* name, const TrackParams& params) {
    if (!params.empty())
        logEvent(name, params);
}

// Takes no rating from the caller: both back-ends are told the top one, 5.
void AndroidTrackHelper::rated() {
    callFacebookAndAppsFlyer("rated", "ContentTypeAppRating", "IDAppRating", kTopRating);
}

void AndroidTrackHelper::signUp(int accountType, const std::string& accountIdentity) {
    callFacebookAndAppsFlyer("signUp", accountType, accountIdentity);
}

// Goes to AppsFlyer alone, whereas signUp reaches Facebook as well.
void AndroidTrackHelper::signIn(int accountType, const std::string& accountIdentity) {
    kAppsFlyer.call("signIn", accountType, accountIdentity);
}

void AndroidTrackHelper::share(const std::string& what) {
    kAppsFlyer.call("share", what);
}

void AndroidTrackHelper::invite(const std::string& what) {
    kAppsFlyer.call("invite", what);
}

void AndroidTrackHelper::reengage(const std::string& what) {
    kAppsFlyer.call("reengage", what);
}

void AndroidTrackHelper::update(const std::string& what) {
    kAppsFlyer.call("update", what);
}

void AndroidTrackHelper::openedFromPushNotification() {
    callFacebookAndAppsFlyer("openedFromPushNotification");
}

void AndroidTrackHelper::completeTutorial(const std::string& tutorialId) {
    callFacebookAndAppsFlyer("completeTutorial", tutorialId);
}

void AndroidTrackHelper::unlockedAchievement(const std::string& achievementId) {
    callFacebookAndAppsFlyer("unlockedAchievement", achievementId);
}

void AndroidTrackHelper::purchaseStart(const Purchase& purchase) {
    reportPurchase("purchaseStart", purchase);
}

void AndroidTrackHelper::purchaseCompleted(const Purchase& purchase) {
    reportPurchase("purchaseCompleted", purchase);
}

void AndroidTrackHelper::achievedLevel(int level, int score) {
    // Facebook is given the level without the score.
    kFacebook.call("achievedLevel", level);
    kAppsFlyer.call("achievedLevel", level, score);
}

void AndroidTrackHelper::spendCredits(float credits, const std::string& itemOrService, int count) {
    callFacebookAndAppsFlyer("spendCredits", credits, itemOrService, count);
}

} // namespace qel
