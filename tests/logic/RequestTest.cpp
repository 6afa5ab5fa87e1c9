/*
 * Sends requests through the shared MsgMan to a scripted server and checks how each one ends, what
 * its replies change and how often the server was asked. A reply goes through the processor for
 * its type, which updates the player or raises an event, while the request's own callbacks put an
 * entry into outcomes. Callbacks run as events are delivered, so tests call settle or passTime, or
 * run one update, before they look. Scripted answers and losses must be set before the request
 * they are meant for.
 */
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/protocol/ErrorCode.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/protocol/ShopMessages.h"
#include "framework/core/config/Platforms.h"
#include "framework/core/events/WEventDispatchQueue.h"
#include "framework/platform/accounts/AccountMan.h"
#include "framework/platform/shop/ShopMan.h"
#include "framework/platform/shop/googleplay/GooglePlayStore.h"
#include "tests/support/EventLoop.h"
#include "tests/support/LogicTest.h"

#include <random>

namespace test {
namespace {

using testing::ElementsAre;

/// Notes how the requests end.
class Requests : public LoggedInTest {
protected:
    // A reply is noted as its type number, a failure as "lost". The listener is the key by which
    // callbacks can be detached later. The callbacks capture the fixture, so it must outlive the
    // requests.
    ReplyCallbacks noting(const void* listener = nullptr) {
        return {[this](const qel::Protocol& reply) { outcomes.push_back(std::to_string(reply.type)); }, listener,
                [this] { outcomes.emplace_back("lost"); }};
    }

    MsgMan& requests = MsgMan::getInstance();
    Lines outcomes;
};

S2CUserGold goldOf(int amount) {
    S2CUserGold reply;
    reply.gold = amount;
    return reply;
}

S2CUserDiamond diamondsOf(int amount) {
    S2CUserDiamond reply;
    reply.diamond = amount;
    return reply;
}

/// A picture that deflates too little to be sent.
std::vector<signed char> noisyPhoto() {
    // Random bytes hardly compress, and the fixed seed gives the same picture on each run. The
    // cast keeps the low eight bits of each number.
    std::mt19937 noise(1);
    std::vector<signed char> photo(70000);
    std::ranges::generate(photo, [&] { return static_cast<signed char>(noise()); });
    return photo;
}

TEST_F(Requests, EveryReplyHasAProcessorUnlessItsSenderReadsIt) {
    for (int type = 200000; type <= 200064; ++type)
        EXPECT_NE(qel::Processor::getProcessor(type), nullptr) << type;
    for (const int type : {8, 9, 10, 11, 14, 15})
        EXPECT_NE(qel::Processor::getProcessor(type), nullptr) << type;

    // Two replies answer one request: the gold reaches the player through its processor, yet the
    // callback is called once, not once per reply.
    server.answer<C2SUserNotice>(goldOf(5), S2CUpdateSocialInfo());
    requests.getUserNotice(noting());
    settle();
    EXPECT_EQ(player().gold, 5);
    EXPECT_THAT(outcomes, ElementsAre("17"));
}

TEST_F(Requests, ARestartOfTheChainReplacesEachProcessorWithoutLeavingTheOldOne) {
    // A weak pointer, so that the test itself does not keep the old processor alive and hide a
    // leak.
    const std::weak_ptr<const qel::Processor> old = qel::Processor::getProcessor(S2CVoid::kType);
    requests.init(server.host());
    EXPECT_TRUE(old.expired());

    listenTo({kEventTypeProtocolVoid});
    // Two replies must give two events. If the old processor were still in the chain, four would
    // be heard.
    server.answer<C2SUserNotice>(S2CVoid(), S2CVoid());
    requests.getUserNotice();
    settle();
    EXPECT_THAT(heard(), ElementsAre(kEventTypeProtocolVoid, kEventTypeProtocolVoid));
}

TEST_F(Requests, ALostRollIsReportedAndNeverSentAgain) {
    server.lose(C2SGamblingRoll::kType, 1);
    // The id needs more than 32 bits, so a cut anywhere on its way to the server would show. The
    // mixed flags show that each die keeps its own place.
    requests.rollDice(int64_t{1} << 40, {true, false, true, false, false}, noting());
    // Long enough for the loss to be noticed and for a repeat to show up in the count below.
    passTime(20s);

    EXPECT_THAT(outcomes, ElementsAre("lost"));
    EXPECT_EQ(server.countOf(C2SGamblingRoll::kType), 1);
    const Json::Value roll = server.last(C2SGamblingRoll::kType);
    EXPECT_EQ(roll["gamblingId"].asInt64(), int64_t{1} << 40);
    EXPECT_EQ(roll["thirdFixed"], true);
    EXPECT_EQ(roll["fourthFixed"], false);
}

TEST_F(Requests, OneTooLargeToSendFailsOnALaterFrame) {
    requests.uploadPortrait(noisyPhoto(), noting());
    // The failure must not be reported from inside the call, where the sender may not be ready for
    // it.
    EXPECT_THAT(outcomes, testing::IsEmpty());
    settle();
    EXPECT_THAT(outcomes, ElementsAre("lost"));
    EXPECT_EQ(server.countOf(C2SUserPortrait::kType), 0);
}

TEST_F(Requests, OneTooLargeToSendFailsAtTheNextFrameWhileEveryWorkerWaitsForASlowAnswer) {
    server.http().pause();
    // Must match the number of requests the client can have under way at once: with a lower number
    // a worker would stay free and the test would prove nothing.
    constexpr size_t kWorkers = 4;
    // Requests from the login are already in the server's record, so arrivals are counted from
    // here.
    const size_t arrived = server.http().requests().size();
    for (size_t slow = 0; slow < kWorkers; ++slow)
        requests.getUserNotice({.onEnd = [this] { outcomes.emplace_back("slow one ended"); }});
    // All four must have reached the paused server before the upload is tried, or a worker might
    // still be free.
    ASSERT_TRUE(deliverEventsUntil([&] { return server.http().requests().size() == arrived + kWorkers; }));

    requests.uploadPortrait(noisyPhoto(), noting());
    // A single update and not settle, since the slow answers cannot arrive until the server
    // resumes.
    qel::WEventDispatchQueue::getInstance().update();
    EXPECT_THAT(outcomes, ElementsAre("lost"));
    server.http().resume();
    settle();
    // The upload's one failure and the four slow requests: 1 + 4 = 5.
    EXPECT_EQ(outcomes.size(), 1u + kWorkers);
    EXPECT_EQ(server.countOf(C2SUserPortrait::kType), 0);
}

TEST_F(Requests, ABalanceThatAnswersAnotherLoginLeavesTheAccountNowLoggedInAlone) {
    server.answer<C2SUserNotice>(goldOf(5), diamondsOf(6));
    // Goes out under the first login. Its answer is delivered by the settle further down, when the
    // second account is in.
    ASSERT_TRUE(requests.getUserNotice());
    logic().logout(false);
    S2CUserLogin other = ScriptedServer::loginReply();
    other.token = "token-of-bea";
    other.localDataSavePath = "saves/bea";
    // Another account's login is answered before the notice is: its reply is handed over at once, and the request that
    // went out is lost, so that it is answered once.
    server.lose(C2SUserLogin::kType, 1);
    logic().login(qel::AccountMan::getInstance().getGuestAccount());
    receive(other);
    settle();
    ASSERT_TRUE(logic().isLogin());
    ASSERT_EQ(Game::getInstance().token, other.token);
    // Zero is the new account's own balance: 5 and 6 belonged to the login that asked for them.
    EXPECT_EQ(player().gold, 0);
    EXPECT_EQ(player().diamond, 0);

    // The same kind of request made under the new login does count, so it is the login that
    // decides and not the kind of reply.
    server.answer<C2SUserNotice>(goldOf(7), diamondsOf(8));
    ASSERT_TRUE(requests.getUserNotice());
    settle();
    EXPECT_EQ(player().gold, 7);
    EXPECT_EQ(player().diamond, 8);
}

TEST_F(Requests, ADetachedListenersRepliesGoNowhere) {
    server.answer<C2SUserNotice>(goldOf(5), S2CUpdateSocialInfo());
    server.answer<C2SCheckVersion>(server.currentVersion());
    requests.getUserNotice(noting(this));
    requests.getUserNotice(noting(this));
    requests.checkVersion(noting(&server));
    requests.removeAllCallbacksForListener(this);
    settle();
    // The balance from the login stays: detaching a listener also keeps its replies from the
    // processors, or the gold would be 5.
    EXPECT_EQ(player().gold, 1000);
    // The version check was registered under another listener, so it alone is still reported.
    EXPECT_THAT(outcomes, ElementsAre("5"));
}

TEST_F(Requests, AnOrderWhoseVerificationMetAServerErrorIsSentAgainLater) {
    S2CGooglePlayShopConfig offer;
    offer.config.products.resize(1);
    offer.config.products[0].productId = "gems";
    offer.config.products[0].skuType = qel::kSkuTypeInApp;
    receive(offer);
    S2CError error;
    error.errorCode = static_cast<int>(ServerError::ServerException);
    server.answer<C2SGooglePlayVerifyPurchase>(error);

    qel::ShopMan& shop = *qel::ShopMan::getActiveShopMan(qel::PurchasePlatform::GooglePlay);
    shop.buyProduct(shop.getProduct("gems"));
    passTime(1s);
    ASSERT_EQ(server.countOf(C2SGooglePlayVerifyPurchase::kType), 1);
    // The server error left the order unfinished, so this check finds it and has it verified
    // again, making two requests.
    qel::ShopMan::checkUnfinishedPurchases();
    passTime(1s);
    EXPECT_EQ(server.countOf(C2SGooglePlayVerifyPurchase::kType), 2);
}

} // namespace
} // namespace test
