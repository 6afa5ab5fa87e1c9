/*
 * Starts the framework from a QELConfig and checks which services come up, in which order, by
 * reading the sandbox journal. The fixture owns the configuration; a test fills in its fields and
 * then calls start, which runs the initialization and settles before anything is checked. Services
 * without settings must stay out of the journal, and a wrong store or a refusing script hook makes
 * the whole start return false. One test goes on to send key events to the running application.
 */
#include "engine/input/InputDispatcher.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/platform/device/LeaderboardHelper.h"
#include "framework/platform/social/facebook/FBConnectHelper.h"
#include "framework/platform/social/facebook/FBConnectMan.h"
#include "tests/support/SandboxTest.h"

#include <gmock/gmock.h>

namespace {

using namespace qel;
using namespace test;
using namespace testing;

// In the full, the marketing and the bare start below this is the last service to come up, so it
// also marks the end of the sequence.
constexpr char kQuitDialogInit[] =
    R"(QuitDialog.init("quitdialog.title", "quitdialog.content", "quitdialog.confirm", "quitdialog.cancel", true))";

class ChannelStartupTest : public SandboxTest {
protected:
    // One above GooglePlay is a store that passes the platform check which AppStore fails. It
    // reaches TalkingData as the channel "Amazon" in the full start below.
    ChannelStartupTest() { config.releasePlatform = ReleasePlatform::GooglePlay + 1; }

    // The result is taken before settling, and settling lets queued work finish so that the
    // journal is complete when a test reads it.
    bool start() {
        const bool started = QELConfigMan::initQELConfig(&config);
        settle();
        return started;
    }

    QELConfig config;
};

// A refusal has to leave no trace: the global configuration pointer stays null and no service has
// been called.
TEST_F(ChannelStartupTest, AStoreOfAnotherPlatformIsRefusedBeforeAnythingStarts) {
    config.releasePlatform = ReleasePlatform::AppStore;
    EXPECT_FALSE(start());
    EXPECT_EQ(*QELConfigMan::_qelConfig, nullptr);
    EXPECT_THAT(sandbox::journal(), IsEmpty());
}

// ElementsAre fixes the exact sequence, so a new service or a changed order breaks this test. The
// Facebook SDK comes before its connector and its analytics.
TEST_F(ChannelStartupTest, EveryConfiguredServiceStartsInOrder) {
    config.facebookConfig.facebookAppId = "fb";
    config.facebookConfig.enableAnalytics = true;
    config.supportSocialConnectPlatforms = {AccountType::Facebook};
    config.rateConfig.enableRate = true;
    config.enableLeaderboard = true;
    config.flurryAppKey = "flurry";
    config.talkingGameAppId = "talking";
    config.appsFlyerConfig.devKey = "flyer";
    config.appsFlyerConfig.defaultCurrencyCode = "USD";
    config.enablePushNotification = true;
    ASSERT_TRUE(start());

    EXPECT_THAT(sandbox::journal(),
                ElementsAre(R"(FacebookSDK.init("fb"))", "FacebookConnect.init()",
                            "AppRater.init(3, 5, 0.5, 0.5, false)", StartsWith("AppRater.setRateTitle"),
                            StartsWith("AppRater.setButtonLabel"), R"(Flurry.startSession("flurry"))",
                            "FacebookAnalytics.init()", R"(TalkingData.startSession("talking", "Amazon"))",
                            R"(AppsFlyer.init("flyer", "USD"))", "ParsePushHelper.init()", kQuitDialogInit));
    EXPECT_EQ(SocialConnectMan::getSocialConnectMan(AccountType::Facebook), &FBConnectMan::getInstance());
    EXPECT_TRUE(FBConnectHelper::getInstance().isFBAppInstalled());
    EXPECT_TRUE(LeaderboardHelper::getInstance().isEnabled());
}

TEST_F(ChannelStartupTest, MarketingStartsBeforePushesAndThenComeTheAdsAndTheShop) {
    config.tapjoySdkKey = config.appLovinSdkKey = config.adwordsConfig.conversionId = "key";
    config.chartboostConfig.appId = config.chartboostConfig.appSignature = "key";
    config.enablePushNotification = true;
    config.supportAdPlatforms = {6, 1};
    config.supportPurchasePlatforms = {PurchasePlatform::GooglePlay};
    ASSERT_TRUE(start());

    // Keeps the part before the first dot, so "GoogleIAB.init()" would become "GoogleIAB".
    // Repeated calls are not merged: each service listed must have written exactly one line.
    Lines started;
    for (const std::string& call : sandbox::journal())
        started.push_back(call.substr(0, call.find('.')));
    EXPECT_THAT(started, ElementsAre("TapjoyHelper", "ChartboostAd", "AdWordsHelper", "AppLovin", "ParsePushHelper",
                                     "AdMobInterstitial", "MoPubHelper", "GoogleIAB", "QuitDialog"));
}

// Facebook is listed as supported but has no app id, so no connector is registered and the lookup
// gives null.
TEST_F(ChannelStartupTest, ServicesWithoutSettingsStayOff) {
    config.supportSocialConnectPlatforms = {AccountType::Facebook};
    ASSERT_TRUE(start());

    EXPECT_THAT(sandbox::journal(), ElementsAre(kQuitDialogInit));
    EXPECT_EQ(SocialConnectMan::getSocialConnectMan(AccountType::Facebook), nullptr);
    EXPECT_FALSE(LeaderboardHelper::getInstance().isEnabled());
}

// Neither releasing another key nor pressing Back opens the dialog. Settling before the first
// check gives a wrongly queued dialog the chance to show up.
TEST_F(ChannelStartupTest, ReleasingTheBackKeyAsksWhetherToQuit) {
    ASSERT_TRUE(start());
    auto& input = engine::InputDispatcher::getInstance();
    input.keyReleased(engine::Key::Enter);
    input.keyPressed(engine::Key::Back);
    settle();
    EXPECT_THAT(sandbox::callsOf("Dialog"), IsEmpty());

    input.keyReleased(engine::Key::Back);
    settle();
    EXPECT_THAT(sandbox::callsOf("Dialog"), SizeIs(1));
    // Asking is not quitting: without a confirmed answer the device must not be told to end the
    // application.
    EXPECT_FALSE(device().wantsToQuit());
}

TEST_F(ChannelStartupTest, AScriptHookTakesOverTheShopAndHasTheLastWord) {
    config.supportPurchasePlatforms = {PurchasePlatform::GooglePlay};
    *QELConfigMan::_scriptInitCallback = [] { return false; };
    // The hook's false becomes the result of the whole start, and with a hook installed the
    // configured Google Play shop is not started by the framework.
    EXPECT_FALSE(start());
    EXPECT_THAT(sandbox::callsOf("GoogleIAB"), IsEmpty());
}

} // namespace
