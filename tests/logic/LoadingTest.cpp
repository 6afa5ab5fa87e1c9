/*
 * Runs the start of the game against a scripted server and checks how loading proceeds or
 * recovers. The steps follow one another: server list, version, server info, then login. A step
 * that fails sends the chain back to the server list after a pause, so tests count requests by
 * type to see how far it came and how often it began. Replies set with answer() stay in force
 * until replaced, which lets a test mend the server and wait for the next attempt. The later tests
 * look at what loading leaves behind: cached configuration, the rating prompt and the word filter.
 */
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/text/BadWordsFilter.h"
#include "Classes/protocol/RewardMessages.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/platform/device/RateHelper.h"
#include "tests/support/LogicTest.h"

namespace test {
namespace {

using testing::ElementsAre;

using Loading = LogicTest;

TEST_F(Loading, ALostRequestStartsTheChainAgainWithoutDoublingTheConfiguration) {
    server.lose(C2SGetServerInfo::kType, 1);
    launch();

    EXPECT_EQ(server.countOf(C2SGetServerList::kType), 2);
    EXPECT_THAT(screens.scenes, ElementsAre("start", "hub"));
    // Lottery 11 is found and 12 is not, so entries that the second pass added behind the first
    // would show here.
    EXPECT_NE(ConfigMan::getInstance().getLottery(11), nullptr);
    EXPECT_EQ(ConfigMan::getInstance().getLottery(12), nullptr);
}

TEST_F(Loading, AVoidServerListIsAskedForAgain) {
    S2CGetServerList refusal = server.serverList();
    refusal.retcode = 1;
    server.answer<C2SGetServerList>(refusal);
    launch();
    // Nothing but list requests has arrived, so a list with a non-zero retcode does not let the
    // version step begin.
    EXPECT_THAT(server.received(), testing::Each(C2SGetServerList::kType));

    server.answer<C2SGetServerList>(server.serverList());
    passTime(2s);
    EXPECT_TRUE(logic().isLogin());
}

TEST_F(Loading, AStepTakesTheFirstReplyOfItsKindAndFailsWithoutOne) {
    server.answer<C2SCheckVersion>(S2CUpdateSocialInfo());
    launch();
    EXPECT_GT(server.countOf(C2SGetServerList::kType), 1);
    EXPECT_EQ(server.countOf(C2SGetServerInfo::kType), 0);

    // The reply of another type is passed over and the first version is taken. The second version
    // must not move the chain on again, hence one server info request and one login.
    server.answer<C2SCheckVersion>(S2CUpdateSocialInfo(), server.currentVersion(), server.currentVersion());
    passTime(2s);
    EXPECT_EQ(server.countOf(C2SGetServerInfo::kType), 1);
    EXPECT_EQ(server.countOf(C2SUserLogin::kType), 1);
}

TEST_F(Loading, AnyOtherVersionWaitsForThePromptToClose) {
    S2CCheckVersion older;
    older.version = "0.9.0";
    server.answer<C2SCheckVersion>(older);
    launch();
    ASSERT_THAT(screens.dialogs, ElementsAre("update"));
    EXPECT_FALSE(logic().isLogin());

    screens.closeUpdatePrompt();
    // A second close must not continue loading twice; a second "hub" among the scenes would give
    // it away.
    screens.closeUpdatePrompt();
    passTime(2s);
    EXPECT_THAT(screens.scenes, ElementsAre("start", "hub"));
}

TEST_F(Loading, OnlyAForcedResourceUpdateThatFailsHoldsTheGameUp) {
    S2CCheckVersion version = server.currentVersion();
    version.resMetaFileMD5 = std::string(32, 'A');
    version.resForceUpdate = true;
    server.answer<C2SCheckVersion>(version);
    launch();
    EXPECT_GT(server.countOf(C2SGetServerList::kType), 1);
    EXPECT_FALSE(logic().isLogin());

    // The checksum stays the same and the flag alone changes, so the login that follows shows that
    // the flag decides whether a failed update stops loading.
    version.resForceUpdate = false;
    server.answer<C2SCheckVersion>(version);
    passTime(2s);
    EXPECT_TRUE(logic().isLogin());
}

TEST_F(Loading, AQuitOrderEndsTheProcess) {
    inEarlierLaunch([this] {
        S2CGetServerInfo order;
        order.quit = true;
        server.answer<C2SGetServerInfo>(order);
        launch();
        // Reached only if launch() returns, that is, if the order did not end the process.
        FAIL() << "the game went on";
    });
}

TEST_F(Loading, TheServersConfigurationIsCachedAndADamagedCacheGivesWayToThePackage) {
    launch();
    ConfigMan& config = ConfigMan::getInstance();
    const std::string packagedVersion = config.getGlobalConfig().gameConfigVersion;
    EXPECT_EQ(server.last(C2SGetServerInfo::kType)["configVersion"], packagedVersion);

    S2CGameConfig update;
    update.globalConfig.gameConfigVersion = "next";
    // The update carries one gift and no rank prizes. Gift 77 therefore replaces the packaged
    // gifts, so that gift 1 is gone, while the absent prize list leaves the packaged prizes in
    // place.
    update.giftConfig.emplace_back().id = 77;
    receive(update);
    ASSERT_TRUE(config.loadFile());
    EXPECT_EQ(config.getGlobalConfig().gameConfigVersion, "next");
    EXPECT_NE(config.getGiftByID(77), nullptr);
    EXPECT_EQ(config.getGiftByID(1), nullptr);
    EXPECT_NE(config.getGlobalRankPrizeByRank(1), nullptr);

    qel::CommonUtils::writeFile(qel::ClientUtils::getInternalDocumentDirectory() + "/cfg/data.xml", "damaged");
    // Loading still succeeds with an unreadable cache, and the version falls back from "next" to
    // the packaged one.
    ASSERT_TRUE(config.loadFile());
    EXPECT_EQ(config.getGlobalConfig().gameConfigVersion, packagedVersion);
}

TEST_F(Loading, TheRatingPromptNamesItsRewardAndARatingClaimsIt) {
    S2CGetServerInfo info;
    info.serverTime = ScriptedServer::kTime;
    info.rateParam.rateReward = 5;
    server.answer<C2SGetServerInfo>(info);
    launch();
    EXPECT_THAT(sandbox::callsOf("AppRater"), testing::Contains(testing::HasSubstr("take 5 diamonds")));

    // Declining claims nothing: after both calls a single reward request has been sent.
    qel::RateHelper::getInstance().onDeclineToRateApp();
    qel::RateHelper::getInstance().onAttemptToRateApp();
    settle();
    EXPECT_EQ(server.countOf(C2SReceiveReward::kType), 1);
    EXPECT_EQ(server.last(C2SReceiveReward::kType)["rewardType"], 1);
}

TEST_F(Loading, ThePackagedBadWordsAreMaskedInAnyCase) {
    launch();
    std::string line = "MoRon, moronmoron!";
    EXPECT_TRUE(BadWordsFilter::getInstance().hasBadWords(line));
    BadWordsFilter::getInstance().filterString(line);
    // Each masked letter becomes one star, so the length is kept: five for the first word and ten
    // for the two written together. Commas, spaces and the exclamation mark stay.
    EXPECT_EQ(line, "*****, **********!");
    EXPECT_FALSE(BadWordsFilter::getInstance().hasBadWords("Good game"));
}

} // namespace
} // namespace test
