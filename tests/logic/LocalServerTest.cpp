/*
 * Plays through logins, matches, purchases and saves with the client talking to a server that runs
 * inside the test. The fixture owns the server, points the device and the launch at its port, and
 * logs in as a guest before a test body begins. Requests go out through MsgMan; settle() or
 * passTime() lets the answers arrive, and results are read from the logic, the player or the
 * sandbox's record of platform calls. Since the opponent moves in its own time, match tests wait
 * on a condition instead of a fixed delay.
 */
#include "server/LocalServer.h"
#include "BuildSettings.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/text/BadWordsFilter.h"
#include "Classes/logic/text/Localize.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/platform/accounts/AccountMan.h"
#include "framework/platform/ads/AdLogicMan.h"
#include "framework/platform/shop/ShopMan.h"
#include "tests/support/LogicTest.h"
#include "tools/packer/Outputs.h"

#include <fmt/format.h>

namespace test {
namespace {

using testing::ElementsAre;

/// The real client logic and the real server, with nothing scripted between them.
class WithTheLocalServer : public LogicTest {
protected:
    void SetUp() override { start(); }

    // Kept apart from SetUp() so that a derived fixture can prepare the server's files before the
    // client connects.
    void start() {
        const std::string gate = fmt::format("127.0.0.1:{}", m_server.port());
        device().setGate(gate);
        launch(gate);
        ASSERT_TRUE(logic().isLogin());
    }

    // Applies to every test of this fixture and of those derived from it: a toast shown at any
    // point makes the test fail, even when its own checks hold.
    void TearDown() override { EXPECT_THAT(screens.toasts, testing::IsEmpty()); }

    // Gives the condition up to 30 steps of one second. The check after the loop tells a condition
    // that ended from one that ran out of time.
    static void waitWhile(const std::function<bool()>& condition) {
        for (int second = 0; second < 30 && condition(); ++second)
            passTime(1s);
        ASSERT_FALSE(condition());
    }

    MsgMan& requests = MsgMan::getInstance();

private:
    // Built with the fixture, so its port is known before SetUp() runs. Its files lie in a folder
    // below dataDir(), and the fixed seed keeps its random choices repeatable.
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
        // Worked out before the move is sent, because an answered move resets the roll that the
        // score depends on. The box is later filled from the server's answer, so the comparison
        // sets the client's rules against the server's.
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
    // Asks for the match data once, when the server confirms the pairing. The test requests no
    // data after that, so the opponent's moves have to come as pushes.
    EventMan::getInstance().addEventListener(kEventTypeLiveMatchMeOK, this, [this](const LiveMatchMeOKEvent& event) {
        requests.liveGamblingData(event.liveMatchId);
    });
    // The reference is taken before there is a match and stays in use to the end: the logic fills
    // this same object, whose id is 0 until the match begins.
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
    // Holds for a draw as well: with equal totals both sides are false.
    EXPECT_EQ(isWin(match.getStatus()), match.getTotalScore(Side::Mine) > match.getTotalScore(Side::Opponent));
}

TEST_F(WithTheLocalServer, APurchaseIsVerifiedAndCredited) {
    listenTo({kEventTypeBoughtProduct});
    qel::ShopMan* shop = qel::ShopMan::getActiveShopMan(qel::PurchasePlatform::GooglePlay);
    ASSERT_NE(shop, nullptr);
    const auto product = shop->getProducts().front();
    const int diamonds = player().diamond;

    shop->buyProduct(product);
    // Checked before any time passes, so the notice has to appear within the call that starts the
    // purchase.
    EXPECT_EQ(screens.busy, localize("purchase.process"));
    passTime(1s);
    EXPECT_EQ(screens.busy, localize("purchase.success"));
    EXPECT_THAT(heard(), ElementsAre(kEventTypeBoughtProduct));
    EXPECT_THAT(Game::getInstance().boughtProducts, ElementsAre(product->productId));
    EXPECT_GT(player().diamond, diamonds);
}

TEST_F(WithTheLocalServer, APurchaseThatEndsAfterALogoutIsCreditedToItsBuyerAtTheirNextLoginAndToNobodyElse) {
    qel::ShopMan* shop = qel::ShopMan::getActiveShopMan(qel::PurchasePlatform::GooglePlay);
    const int diamonds = player().diamond;
    shop->buyProduct(shop->getProducts().front());
    // Logs out while the purchase is still under way, so that its outcome arrives with no buyer
    // logged in.
    logic().logout(true);
    passTime(1s);

    listenTo({kEventTypeBoughtProduct});
    qel::Account veteran;
    veteran.setAccount(qel::AccountType::Email, settings::kSampleEmail,
                       qel::AccountMan::getInstance().digestPassword(settings::kSamplePassword));
    logic().login(veteran);
    passTime(1s);
    ASSERT_EQ(Game::getInstance().email, settings::kSampleEmail);
    // The other account hears of no purchase, although the order is still open at this point.
    EXPECT_THAT(heard(), testing::IsEmpty());

    logic().logout(false);
    logic().login(qel::AccountMan::getInstance().getGuestAccount());
    passTime(1s);
    EXPECT_THAT(heard(), ElementsAre(kEventTypeBoughtProduct));
    // The first purchase of a product gives double, hence twice the quantity.
    EXPECT_EQ(player().diamond, diamonds + 2 * shop->getProducts().front()->quantity);
}

TEST_F(WithTheLocalServer, TheSaveHoldsEachRollAndMoveAsSoonAsItIsAnswered) {
    // Reads the save from disk over the running game and puts the session's token back, so that
    // the requests after it still carry it. The match returned is the one from the file; the
    // caller's pointer still holds the earlier object to compare with.
    const auto reloaded = [](int64_t id) {
        const std::string token = Game::getInstance().token;
        EXPECT_TRUE(Game::getInstance().load(qel::AccountMan::getInstance().dataPath));
        Game::getInstance().token = token;
        return player().getMatchByID(id);
    };
    requests.matchMe(100);
    settle();
    const GameMatchPtr match = logic().getCurMatch();
    requests.rollDice(match->id, {});
    settle();
    const GameMatchPtr rolled = reloaded(match->id);
    ASSERT_NE(rolled, nullptr);
    EXPECT_EQ(rolled->roll.dice, match->roll.dice);
    EXPECT_EQ(rolled->roll.rollCount, 1);

    requests.sendGamblingResult(match->id, Box::Chance);
    settle();
    // The answered move has cleared the roll in the file too, without the game having gone to the
    // background.
    EXPECT_EQ(reloaded(match->id)->roll.rollCount, 0);
}

TEST_F(WithTheLocalServer, OnlyASeasonedPlayerIsShownAnAdAfterAMatch) {
    const auto adsShown = [] {
        qel::AdLogicMan::getInstance().showAd(1, /*force=*/false, /*noDelay=*/true);
        passTime(1s);
        // The comma after the 1 keeps a call such as showAd(12, ...) from counting. The record
        // goes on growing, so the later result of 1 is the total for the guest and the veteran
        // together.
        return std::ranges::count_if(sandbox::callsOf("AdMobInterstitial"),
                                     [](const std::string& call) { return call.starts_with("showAd(1,"); });
    };
    EXPECT_EQ(adsShown(), 0);

    qel::Account veteran;
    veteran.setAccount(qel::AccountType::Email, settings::kSampleEmail,
                       qel::AccountMan::getInstance().digestPassword(settings::kSamplePassword));
    logic().login(veteran);
    passTime(1s);
    EXPECT_EQ(adsShown(), 1);
}

TEST_F(WithTheLocalServer, NoFileOfTheDeviceHoldsAGuestsIdentityOrTokenInTheClear) {
    const std::string identity = qel::ClientUtils::getUDID();
    const std::string token = Game::getInstance().token;
    // An empty token would be found at position 0 of every file, and the search below would say
    // nothing about the real one.
    ASSERT_FALSE(token.empty());
    app().onEnterBackground();
    settle();
    // The walk starts at dataDir(), so it takes in the server's folder as well as the client's
    // files.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir())) {
        if (!entry.is_regular_file())
            continue;
        const std::string content = readFile(entry.path());
        EXPECT_EQ(content.find(identity), std::string::npos) << entry.path();
        EXPECT_EQ(content.find(token), std::string::npos) << entry.path();
    }
}

/// The server has a newer set of resources than the app was packaged with.
class WithAPublishedUpdate : public WithTheLocalServer {
protected:
    // The order matters: the set has to lie in the server's folder before start(), since the
    // client loads its resources during launch. The base SetUp() is not called, as it would launch
    // first.
    void SetUp() override {
        const packer::Tree files = {{"cfg/bad_words.txt", "fiddlesticks\n"}};
        packer::writeUpdateSet(packer::ResourceSet(files), dataDir() / "server/resources");
        start();
    }
};

TEST_F(WithAPublishedUpdate, LoadingFetchesItBeforeTheConfigurationIsRead) {
    // The word comes from the published list, so it is found only if the fetched file was in place
    // when the filter read its words.
    EXPECT_TRUE(BadWordsFilter::getInstance().hasBadWords("Oh, fiddlesticks"));
}

} // namespace
} // namespace test
