/*
 * Runs TrackHelper's static calls in a sandbox that journals what the analytics back ends receive,
 * and compares the journal with expected lines. sentBy clears the journal, runs one tracking
 * lambda and returns what it wrote; linesOf expands a compact expectation into the same text form.
 * A back end gets nothing until it has been started, so the table test starts all four first,
 * while the second test starts them step by step to show the difference. The last test covers the
 * limit on event parameters.
 */
#include "framework/platform/analytics/TrackHelper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SandboxTest.h"

#include <gmock/gmock.h>

namespace {

/// The MD5 of "me": an account is named by the digest of its identity.
const std::string kMe = "AB86A1E1EF70DFF97959067B723C5C24";

using namespace test;
using namespace testing;
using qel::TrackHelper;

class AnalyticsTest : public SandboxTest {
protected:
    // The journal lines that starting causes do not disturb the expectations, because sentBy
    // clears the journal before it tracks.
    static void startAll() {
        TrackHelper::startFlurrySession("key");
        TrackHelper::startTalkingDataSession("id", "channel");
        TrackHelper::facebookAnalyticsInit();
        TrackHelper::initAppsFlyer("key", "market", "USD");
    }

    // Nothing settles between the call and the reading of the journal, so a tracking call has to
    // reach its back ends synchronously to be seen here.
    static Lines sentBy(const std::function<void()>& track) {
        sandbox::clearJournal();
        track();
        return sandbox::journal();
    }
};

/// Where a call is expected: in Flurry, TalkingData's Kit, FaceBook or AppsFlyer.
struct Expected {
    // One letter per back end, in the order in which the lines must appear: "FBA" expects the same
    // call in Flurry, then FacebookAnalytics, then AppsFlyer.
    std::string backEnds;
    std::string call;
};

// Turns {"BA", "x()"} into "FacebookAnalytics.x()" and "AppsFlyer.x()". A letter that is not in
// the map makes at() throw, so a typing error in the table fails the test instead of dropping an
// expectation.
Lines linesOf(const std::vector<Expected>& expected) {
    const std::map<char, std::string> names = {
        {'F', "Flurry."}, {'K', "TalkingDataKit."}, {'B', "FacebookAnalytics."}, {'A', "AppsFlyer."}};
    Lines lines;
    for (const auto& [backEnds, call] : expected) {
        for (const char backEnd : backEnds)
            lines.push_back(names.at(backEnd) + call);
    }
    return lines;
}

// Whole journals are compared, so an extra call, an absent call or a changed order between back
// ends fails a case. Note the conversions: rate(1) sends "agree" plus a rating of 5, while rate(5)
// sends just "failed"; account types 2 and 7 reach TalkingData as "13" and "18", which is 11 more;
// and an event with an empty parameter map goes to TalkingData alone.
TEST_F(AnalyticsTest, EachFactReachesEachBackEndInTheFormThatItTakes) {
    // The tail of both Flurry purchase lines, closing brace and parenthesis included, so a case
    // adds just the event name in front. The credits argument 50 is written "50.00" here, whereas
    // TalkingData gets "50".
    const std::string purchase =
        R"({"credits": "50.00", "currency": "USD", "numItems": "1", "orderId": "o", "paymentMethod": "store", )"
        R"("price": "0.99", "productId": "gems", "productType": "t"}))";
    const std::vector<std::pair<std::function<void()>, std::vector<Expected>>> cases = {
        {[] { TrackHelper::rate(1); },
         {{"K", R"(onEvent("Rate", "result=agree"))"},
          {"FBA", R"(logEvent("Rate", {"result": "agree"}))"},
          {"BA", R"(rated("ContentTypeAppRating", "IDAppRating", 5))"}}},
        {[] { TrackHelper::rate(5); },
         {{"K", R"(onEvent("Rate", "result=failed"))"}, {"FBA", R"(logEvent("Rate", {"result": "failed"}))"}}},
        {[] { TrackHelper::signUp(2, "me"); },
         {{"F", R"(logEvent("signUp", {"accountIdentity": ")" + kMe + R"(", "accountType": "2"}))"},
          {"K", R"(setAccount(")" + kMe + R"("))"},
          {"K", R"(setAccountType("13"))"},
          {"BA", R"(signUp(2, ")" + kMe + R"("))"}}},
        {[] { TrackHelper::signIn(7, "me"); },
         {{"FB", R"(logEvent("signIn", {"accountIdentity": ")" + kMe + R"(", "accountType": "7"}))"},
          {"K", R"(setAccount(")" + kMe + R"("))"},
          {"K", R"(setAccountType("18"))"},
          {"A", R"(signIn(7, ")" + kMe + R"("))"}}},
        {[] { TrackHelper::share("x"); }, {{"A", R"(share("x"))"}}},
        {[] { TrackHelper::invite("x"); }, {{"A", R"(invite("x"))"}}},
        {[] { TrackHelper::reengage("x"); }, {{"A", R"(reengage("x"))"}}},
        {[] { TrackHelper::update("x"); }, {{"A", R"(update("x"))"}}},
        {[] { TrackHelper::openedFromPushNotification(); },
         {{"K", R"(onEvent("openedFromPushNotification"))"},
          {"FB", R"(logEvent("openedFromPushNotification"))"},
          {"BA", "openedFromPushNotification()"}}},
        {[] { TrackHelper::completeTutorial("t"); },
         {{"K", R"(onEvent("CompleteTutorial", "tutorialId=t"))"},
          {"F", R"(logEvent("CompleteTutorial", {"tutorialId": "t"}))"},
          {"BA", R"(completeTutorial("t"))"}}},
        {[] { TrackHelper::unlockedAchievement("a"); },
         {{"K", R"(onEvent("UnlockedAchievement", "achievementId=a"))"},
          {"F", R"(logEvent("UnlockedAchievement", {"achievementId": "a"}))"},
          {"BA", R"(unlockedAchievement("a"))"}}},
        {[] { TrackHelper::purchaseStart("o", "store", 0.99f, "USD", "t", "gems", 1, 50); },
         {{"F", R"(logEvent("PurchaseStart", )" + purchase},
          {"K", R"(onChargeRequest("o", "gems", "0.99", "USD", "50", "store"))"},
          {"BA", R"(purchaseStart(0.99, "USD", "t", "gems", 1))"}}},
        {[] { TrackHelper::purchaseCompleted("o", "store", 0.99f, "USD", "t", "gems", 1, 50); },
         {{"F", R"(logEvent("PurchaseCompleted", )" + purchase},
          {"K", R"(onChargeSuccess("o"))"},
          {"BA", R"(purchaseCompleted(0.99, "USD", "t", "gems", 1))"}}},
        {[] { TrackHelper::achievedLevel(3, 90); },
         {{"F", R"(logEvent("AchievedLevel", {"level": "3", "score": "90"}))"},
          {"K", R"(setLevel("3"))"},
          {"B", "achievedLevel(3)"},
          {"A", "achievedLevel(3, 90)"}}},
        {[] { TrackHelper::spendCredits(1.5f, "roll", 2); },
         {{"F", R"(logEvent("SpendCredits", {"credits": "1.50", "itemOrService": "roll", "itemOrServiceNum": "2"}))"},
          {"K", R"(onPurchase("roll", "2", "1.5"))"},
          {"BA", R"(spendCredits(1.5, "roll", 2))"}}},
        {[] { TrackHelper::receiveCredits(4, "gift"); }, {{"K", R"(onReward("4", "gift"))"}}},
        {[] { TrackHelper::useItemOrService("roll", 2); }, {{"K", R"(onUse("roll", "2"))"}}},
        {[] { TrackHelper::missionBegin("m"); },
         {{"FBA", R"(logEvent("MissionBegin", {"missionId": "m"}))"}, {"K", R"(onBegin("m"))"}}},
        {[] { TrackHelper::missionCompleted("m"); },
         {{"FBA", R"(logEvent("MissionCompleted", {"missionId": "m"}))"}, {"K", R"(onCompleted("m"))"}}},
        {[] { TrackHelper::missionFailed("m", "why"); },
         {{"FBA", R"(logEvent("MissionFailed", {"missionId": "m"}))"}, {"K", R"(onFailed("m", "why"))"}}},
        {[] { TrackHelper::event("Own"); }, {{"K", R"(onEvent("Own"))"}, {"FBA", R"(logEvent("Own"))"}}},
        {[] { TrackHelper::eventWithParams("Empty", {}); }, {{"K", R"(onEvent("Empty"))"}}}};

    // The cases share one started session, so what one leaves behind, such as the account set by
    // signUp and signIn, is still there for those after it.
    startAll();
    for (const auto& [track, expected] : cases)
        EXPECT_EQ(sentBy(track), linesOf(expected));
}

// The same sign-in is tracked before and after AppsFlyer starts: first the journal stays empty,
// then it holds exactly one line.
TEST_F(AnalyticsTest, OnlyBackEndsThatWereStartedHearAnything) {
    EXPECT_THAT(sentBy([] { TrackHelper::signIn(2, "me"); }), IsEmpty());

    TrackHelper::initAppsFlyer("key", "market", "USD");
    EXPECT_THAT(sentBy([] { TrackHelper::signIn(2, "me"); }), ElementsAre(R"(AppsFlyer.signIn(2, ")" + kMe + R"("))"));

    // TalkingData is running now, yet the level goes to AppsFlyer alone. In the table above
    // setLevel follows cases that set an account; here the one sign-in came before this session,
    // so TalkingData was given no account.
    TrackHelper::startTalkingDataSession("id", "channel");
    EXPECT_THAT(sentBy([] { TrackHelper::achievedLevel(1, 2); }), ElementsAre("AppsFlyer.achievedLevel(1, 2)"));
}

// The keys 'a' to 'k' make eleven parameters, one over the limit. Each of the four back ends must
// still get the event, with "j" and without "k".
TEST_F(AnalyticsTest, AnEventKeepsItsFirstTenParameters) {
    startAll();
    // The map has no order of its own, so dropping exactly "k" shows that the first ten are chosen
    // by sorted key and not by iteration order.
    std::unordered_map<std::string, int> params;
    for (char key = 'a'; key <= 'k'; ++key)
        params[{key}] = 1;
    const LogCapture log;

    EXPECT_THAT(sentBy([&] { TrackHelper::eventWithParams("Many", params); }),
                AllOf(SizeIs(4), Each(AllOf(HasSubstr("\"j"), Not(HasSubstr("\"k"))))));
    // The excess is logged once for the event, not once for each back end that receives it.
    EXPECT_EQ(log.text(), "error:TrackHelper event Many param count 11 exceeds 10\n");
}

} // namespace
