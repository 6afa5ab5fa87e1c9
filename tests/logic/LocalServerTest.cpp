#include "server/LocalServer.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/text/Localize.h"
#include "framework/platform/shop/ShopMan.h"
#include "tests/support/LogicTest.h"

namespace test {
namespace {

using testing::ElementsAre;

/// The real client logic and the real server, with nothing scripted between them.
class WithTheLocalServer : public LogicTest {
protected:
    void SetUp() override {
        const std::string gate = fmt::format("127.0.0.1:{}", m_server.port());
        device().setGate(gate);
        launch(gate);
        ASSERT_TRUE(logic().isLogin());
    }

    void TearDown() override { EXPECT_THAT(screens.toasts, testing::IsEmpty()); }

    static void waitWhile(const std::function<bool()>& condition) {
        for (int second = 0; second < 30 && condition(); ++second)
            passTime(1s);
        ASSERT_FALSE(condition());
    }

    MsgMan& requests = MsgMan::getInstance();

private:
    server::LocalServer m_server{{.dataDir = dataDir() / "server", .seed = 1}};
};

TEST_F(WithTheLocalServer, AGuestLogsInAndPlaysAMatchThatBothSidesScoreAlike) {
    EXPECT_THAT(screens.scenes, ElementsAre("start", "hub"));
    const int gold = player().gold;
    requests.matchMe(100);
    settle();
    const GameMatchPtr match = logic().getCurMatch();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(player().gold, gold - 100);

    for (const Box box : kAllBoxes) {
        requests.rollDice(match->id, {});
        settle();
        const int expected = GameUtil::calculateScore(*match, box);
        requests.sendGamblingResult(match->id, box);
        settle();
        ASSERT_EQ(match->myData[box], expected);
        waitWhile([&] { return match->isOppTurn(); });
    }
    EXPECT_EQ(logic().getCompletedMatch(), match);
}

TEST_F(WithTheLocalServer, PushesAloneCarryALiveMatchToItsEnd) {
    listenTo({kEventTypeLiveMatchStartGame});
    EventMan::getInstance().addEventListener(kEventTypeLiveMatchMeOK, this, [this](const LiveMatchMeOKEvent& event) {
        requests.liveGamblingData(event.liveMatchId);
    });
    const LiveGameMatch& match = *logic().getLiveMatch();
    requests.liveMatchMe(100);
    waitWhile([&] { return match.id == 0; });

    for (const Box box : kAllBoxes) {
        waitWhile([&] { return match.isOppTurn(); });
        requests.liveGamblingRoll(match.id, {});
        settle();
        requests.liveSendGamblingResult(match.id, box);
        settle();
    }
    waitWhile([&] { return !match.isOver(); });
    EXPECT_THAT(heard(), ElementsAre(kEventTypeLiveMatchStartGame));
    EXPECT_TRUE(match.myData.isFull() && match.oppData.isFull());
    EXPECT_EQ(isWin(match.getStatus()), match.getTotalScore(Side::Mine) > match.getTotalScore(Side::Opponent));
}

TEST_F(WithTheLocalServer, APurchaseIsVerifiedAndCredited) {
    listenTo({kEventTypeBoughtProduct});
    qel::ShopMan* shop = qel::ShopMan::getActiveShopMan(qel::PurchasePlatform::GooglePlay);
    ASSERT_NE(shop, nullptr);
    const auto product = shop->getProducts().front();
    const int diamonds = player().diamond;

    shop->buyProduct(product);
    EXPECT_EQ(screens.busy, localize("purchase.process"));
    passTime(1s);
    EXPECT_EQ(screens.busy, localize("purchase.success"));
    EXPECT_THAT(heard(), ElementsAre(kEventTypeBoughtProduct));
    EXPECT_THAT(Game::getInstance().boughtProducts, ElementsAre(product->productId));
    EXPECT_GT(player().diamond, diamonds);
}

} // namespace
} // namespace test
