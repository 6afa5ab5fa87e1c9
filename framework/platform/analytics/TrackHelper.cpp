/*
 * Spreads the game's analytics over Flurry, TalkingData, Facebook and AppsFlyer. TalkingData's
 * events go straight to its kit, and the rest goes through AndroidTrackHelper. Two sets of flags
 * decide who gets what: one records which back-ends were started, the other which of them may
 * receive generic events at the moment. A named operation narrows the second set with a Routing,
 * sends its generic event, and then makes the dedicated calls, which the narrowing does not stop.
 */
#include "framework/platform/analytics/TrackHelper.h"

#include "engine/base/Log.h"
#include "framework/core/crypto/MD5.h"
#include "framework/platform/analytics/TalkingDataKit.h"
#include "framework/platform/analytics/android/AndroidTrackHelper.h"

namespace qel {
namespace {

// Upper limit for the parameters of one event; eventWithParams() cuts off the rest.
constexpr int kMaxParams = 10;
// Added to the game's account types before they go to TalkingData: type 0 becomes 11 and type 2
// becomes 13. The generic event keeps the plain number.
constexpr int kFirstCustomAccountType = 11;

// Null until an account is tracked with TalkingData running, and again after reset(). The kit owns
// the object, so it is never deleted here.
TDCCAccount* s_talkingDataAccount = nullptr;

// The back-ends that receive an operation's generic event. Members left out of an initializer stay
// false, so kFlurryOnly closes the other three.
struct Route {
    bool flurry = false;
    bool talkingData = false;
    bool facebook = false;
    bool appsFlyer = false;
};

constexpr Route kNowhere;
constexpr Route kFlurryOnly{.flurry = true};
constexpr Route kFlurryAndFacebook{.flurry = true, .facebook = true};
constexpr Route kFlurryAndTalkingData{.flurry = true, .talkingData = true};
constexpr Route kAllButTalkingData{.flurry = true, .facebook = true, .appsFlyer = true};
constexpr Route kAllButAppsFlyer{.flurry = true, .talkingData = true, .facebook = true};
constexpr Route kEverywhere{.flurry = true, .talkingData = true, .facebook = true, .appsFlyer = true};

/// For the length of a named operation, sends generic events only to back-ends without a call of their own for it.
class Routing {
public:
    explicit Routing(const Route& route) {
        TrackHelper::_eventUseFlurry = route.flurry;
        TrackHelper::_eventUseTalkingData = route.talkingData;
        TrackHelper::_eventUseFacebook = route.facebook;
        TrackHelper::_eventUseAppsFlyer = route.appsFlyer;
    }
    // A copy would open all the flags again when destroyed, while the operation might still be
    // running.
    Routing(const Routing&) = delete;
    Routing& operator=(const Routing&) = delete;
    // Opens every flag instead of restoring the earlier values. Operations must therefore not
    // nest: the end of an inner one would lift the outer one's limits too.
    ~Routing() { TrackHelper::setEventUseFlags(true); }
};

// Rounds as well as pads: 1.5 becomes "1.50" and 0.999 becomes "1.00".
std::string withTwoDecimals(double value) {
    return fmt::format("{:.2f}", value);
}

const char* nameOfRateResult(int result) {
    switch (result) {
    case TrackHelper::kRateAgreed: return "agree";
    case TrackHelper::kRateDeclined: return "decline";
    case TrackHelper::kRateRemind: return "remind";
    // Any code outside the three known answers is reported as a failure.
    default: return "failed";
    }
}

/// What the analytics know an account by: a guest logs in by its identity alone, which must not leave the device.
std::string digestAccount(const std::string& accountIdentity) {
    // The same identity always gives the same digest, so signing up and signing in lead to the
    // same account.
    return MD5::hexDigest(accountIdentity);
}

// Expects an identity that is already digested, and a Routing set up by the caller for the generic
// event.
void trackAccount(const char* eventName, int accountType, const std::string& accountIdentity) {
    TrackHelper::eventWithParams(eventName,
                                 {{"accountType", std::to_string(accountType)}, {"accountIdentity", accountIdentity}});
    // Tests only whether TalkingData was started, not its event flag: signing up and in close that
    // flag, yet the account must still be set.
    if (!TrackHelper::_useTalkingData)
        return;
    s_talkingDataAccount = TDCCAccount::setAccount(accountIdentity.c_str());
    s_talkingDataAccount->setAccountType(accountType + kFirstCustomAccountType);
}

void trackPurchase(const char* eventName, const std::string& orderId, const std::string& paymentMethod, float credits,
                   const AndroidTrackHelper::Purchase& purchase) {
    // Eight parameters, which stays within kMaxParams; more than two additions would make
    // eventWithParams() drop some.
    TrackHelper::eventWithParams(eventName, {{"orderId", orderId},
                                             {"paymentMethod", paymentMethod},
                                             {"price", withTwoDecimals(purchase.price)},
                                             {"currency", purchase.currency},
                                             {"productType", purchase.productType},
                                             {"productId", purchase.productId},
                                             {"numItems", std::to_string(purchase.numItems)},
                                             {"credits", withTwoDecimals(credits)}});
}

} // namespace

void TrackHelper::startFlurrySession(const char* apiKey) {
    _useFlurry = true;
    AndroidTrackHelper::startFlurrySession(apiKey);
}

void TrackHelper::startTalkingDataSession(const char* appId, const char* channelId) {
    // Without this flag every direct call to TalkingData's kit in this code is skipped.
    _useTalkingData = true;
    AndroidTrackHelper::startTalkingDataSession(appId, channelId);
}

void TrackHelper::facebookAnalyticsInit() {
    _useFacebook = true;
    AndroidTrackHelper::facebookAnalyticsInit();
}

void TrackHelper::initAppsFlyer(const std::string& devKey, const std::string& /*marketAppId*/,
                                const std::string& defaultCurrencyCode) {
    _useAppsFlyer = true;
    AndroidTrackHelper::initAppsFlyer(devKey, defaultCurrencyCode);
}

// Changes only the permission for generic events; a back-end that was never started stays off.
void TrackHelper::setEventUseFlags(bool on) {
    _eventUseFlurry = _eventUseTalkingData = _eventUseFacebook = _eventUseAppsFlyer = on;
}

// Returns the flags to their state before any session and forgets the account. It calls no
// back-end, so it ends no session there.
void TrackHelper::reset() {
    _useFlurry = _useTalkingData = _useFacebook = _useAppsFlyer = false;
    s_talkingDataAccount = nullptr;
    setEventUseFlags(true);
}

void TrackHelper::event(const char* name) {
    if (_useTalkingData && _eventUseTalkingData)
        TDCCTalkingDataGA::onEvent(name, nullptr);
    // Called whatever the flags say; only the direct TalkingData call is filtered here.
    AndroidTrackHelper::event(name);
}

void TrackHelper::eventWithParams(const char* name, const TrackParams& params) {
    if (params.size() > kMaxParams) {
        engine::log("error:TrackHelper event {} param count {} exceeds {}", name, params.size(), kMaxParams);
        // Keeps the first ten entries in the map's key order, not in the order they were added: of
        // twelve, the last two by key are lost. The second call has exactly ten and so cannot
        // recurse again.
        return eventWithParams(name, TrackParams(params.begin(), std::next(params.begin(), kMaxParams)));
    }
    if (_useTalkingData && _eventUseTalkingData)
        TDCCTalkingDataGA::onEvent(name, &params);
    AndroidTrackHelper::eventWithParams(name, params);
}

void TrackHelper::addParam(TrackParams& params, const char* key, const std::string& value) {
    // An existing key is overwritten, here and in the other overloads.
    params[key] = value;
}

void TrackHelper::addParam(TrackParams& params, const char* key, const char* value) {
    // The value must not be null, since the string assignment reads up to the terminator.
    params[key] = value;
}

void TrackHelper::addParam(TrackParams& params, const char* key, int value) {
    params[key] = std::to_string(value);
}

void TrackHelper::addParam(TrackParams& params, const char* key, int64_t value) {
    params[key] = std::to_string(value);
}

void TrackHelper::addParam(TrackParams& params, const char* key, double value) {
    // Floats arrive here too, by promotion to double, and are rounded to two decimals.
    params[key] = withTwoDecimals(value);
}

void TrackHelper::rate(int result) {
    // The Routing needs a name: an unnamed temporary would be destroyed at the end of this
    // statement and open the flags before the event is sent.
    const Routing routing(kEverywhere);
    eventWithParams("Rate", {{"result", nameOfRateResult(result)}});
    // Only an agreement counts as a rating; declining or postponing leaves just the generic event.
    if (result == kRateAgreed)
        AndroidTrackHelper::rated();
}

void TrackHelper::signUp(int accountType, const std::string& accountIdentity) {
    const Routing routing(kFlurryOnly);
    // Digested once and used for both calls below, so that neither receives the raw identity.
    const std::string digest = digestAccount(accountIdentity);
    trackAccount("signUp", accountType, digest);
    AndroidTrackHelper::signUp(accountType, digest);
}

void TrackHelper::signIn(int accountType, const std::string& accountIdentity) {
    // Unlike signUp(), this lets the generic event through to Facebook as well.
    const Routing routing(kFlurryAndFacebook);
    const std::string digest = digestAccount(accountIdentity);
    trackAccount("signIn", accountType, digest);
    AndroidTrackHelper::signIn(accountType, digest);
}

void TrackHelper::share(const std::string& what) {
    // With every flag off, the operation reaches the back-ends only as the named call below. The
    // next three methods work alike.
    const Routing routing(kNowhere);
    AndroidTrackHelper::share(what);
}

void TrackHelper::invite(const std::string& what) {
    const Routing routing(kNowhere);
    AndroidTrackHelper::invite(what);
}

void TrackHelper::reengage(const std::string& what) {
    const Routing routing(kNowhere);
    AndroidTrackHelper::reengage(what);
}

void TrackHelper::update(const std::string& what) {
    const Routing routing(kNowhere);
    AndroidTrackHelper::update(what);
}

void TrackHelper::openedFromPushNotification() {
    // TalkingData has no dedicated call here, so it learns of the opening through the generic
    // event.
    const Routing routing(kAllButAppsFlyer);
    event("openedFromPushNotification");
    AndroidTrackHelper::openedFromPushNotification();
}

void TrackHelper::completeTutorial(const std::string& tutorialId) {
    // TalkingData is left open because the generic event is its only news of the tutorial; the
    // same holds for achievements below.
    const Routing routing(kFlurryAndTalkingData);
    eventWithParams("CompleteTutorial", {{"tutorialId", tutorialId}});
    AndroidTrackHelper::completeTutorial(tutorialId);
}

void TrackHelper::unlockedAchievement(const std::string& achievementId) {
    const Routing routing(kFlurryAndTalkingData);
    eventWithParams("UnlockedAchievement", {{"achievementId", achievementId}});
    AndroidTrackHelper::unlockedAchievement(achievementId);
}

void TrackHelper::purchaseStart(const std::string& orderId, const std::string& paymentMethod, float price,
                                const std::string& currency, const std::string& productType,
                                const std::string& productId, int numItems, float credits) {
    const Routing routing(kFlurryOnly);
    const AndroidTrackHelper::Purchase purchase{price, currency, productType, productId, numItems};
    trackPurchase("PurchaseStart", orderId, paymentMethod, credits, purchase);
    // TalkingData gets the price as the real amount and the credits as the virtual one. The order
    // id matters most, since purchaseCompleted() refers back to it.
    if (_useTalkingData)
        TDCCVirtualCurrency::onChargeRequest(orderId.c_str(), productId.c_str(), price, currency.c_str(), credits,
                                             paymentMethod.c_str());
    AndroidTrackHelper::purchaseStart(purchase);
}

void TrackHelper::purchaseCompleted(const std::string& orderId, const std::string& paymentMethod, float price,
                                    const std::string& currency, const std::string& productType,
                                    const std::string& productId, int numItems, float credits) {
    const Routing routing(kFlurryOnly);
    const AndroidTrackHelper::Purchase purchase{price, currency, productType, productId, numItems};
    trackPurchase("PurchaseCompleted", orderId, paymentMethod, credits, purchase);
    // Passes the order id alone, so TalkingData knows the price and credits only from a
    // purchaseStart() with the same id.
    if (_useTalkingData)
        TDCCVirtualCurrency::onChargeSuccess(orderId.c_str());
    AndroidTrackHelper::purchaseCompleted(purchase);
}

void TrackHelper::achievedLevel(int level, int score) {
    const Routing routing(kFlurryOnly);
    eventWithParams("AchievedLevel", {{"level", std::to_string(level)}, {"score", std::to_string(score)}});
    // The level belongs to an account, so the handle is tested and not the session flag. Before
    // the first sign-up or sign-in TalkingData gets no level, while the other calls still go out.
    if (s_talkingDataAccount)
        s_talkingDataAccount->setLevel(level);
    AndroidTrackHelper::achievedLevel(level, score);
}

void TrackHelper::spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum) {
    const Routing routing(kFlurryOnly);
    eventWithParams("SpendCredits", {{"credits", withTwoDecimals(credits)},
                                     {"itemOrService", itemOrService},
                                     {"itemOrServiceNum", std::to_string(itemOrServiceNum)}});
    // The credits serve as the price here. For 2.5 credits and 3 items the kit gets 3 and 2.5,
    // while the generic event carries "3" and "2.50".
    if (_useTalkingData)
        TDCCItem::onPurchase(itemOrService.c_str(), itemOrServiceNum, credits);
    AndroidTrackHelper::spendCredits(credits, itemOrService, itemOrServiceNum);
}

void TrackHelper::receiveCredits(float credits, const std::string& reason) {
    const Routing routing(kNowhere);
    // TalkingData is the only receiver, so without its session the call has no effect;
    // useItemOrService() behaves the same way.
    if (_useTalkingData)
        TDCCVirtualCurrency::onReward(credits, reason.c_str());
}

void TrackHelper::useItemOrService(const std::string& item, int count) {
    const Routing routing(kNowhere);
    if (_useTalkingData)
        TDCCItem::onUse(item.c_str(), count);
}

void TrackHelper::missionBegin(const std::string& missionId) {
    // TalkingData has mission calls of its own, and leaving its flag on would report each step to
    // it twice.
    const Routing routing(kAllButTalkingData);
    eventWithParams("MissionBegin", {{"missionId", missionId}});
    if (_useTalkingData)
        TDCCMission::onBegin(missionId.c_str());
}

void TrackHelper::missionCompleted(const std::string& missionId) {
    const Routing routing(kAllButTalkingData);
    eventWithParams("MissionCompleted", {{"missionId", missionId}});
    if (_useTalkingData)
        TDCCMission::onCompleted(missionId.c_str());
}

void TrackHelper::missionFailed(const std::string& missionId, const std::string& cause) {
    const Routing routing(kAllButTalkingData);
    // The cause is not part of the generic event; only TalkingData receives it, through the call
    // below.
    eventWithParams("MissionFailed", {{"missionId", missionId}});
    if (_useTalkingData)
        TDCCMission::onFailed(missionId.c_str(), cause.c_str());
}

} // namespace qel
