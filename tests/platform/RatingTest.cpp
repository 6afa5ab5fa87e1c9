#include "framework/core/config/QELConfigMan.h"
#include "framework/platform/device/RateHelper.h"
#include "tests/support/SandboxTest.h"

#include <gmock/gmock.h>

namespace {

using namespace qel;
using namespace std::chrono_literals;
using namespace test;
using namespace testing;

class RatingTest : public SandboxTest {
protected:
    RatingTest() {
        listenTo(RateHelper::getInstance(),
                 {kEventTypeRateConnectMarketFailed, kEventTypeRateDidAttemptToRateApp,
                  kEventTypeRateDidRequestReminderToRateApp, kEventTypeRateDidDeclineToRateApp});
    }

    static bool prompts() {
        sandbox::clearJournal();
        RateHelper::checkPrompt();
        settle();
        return !sandbox::callsOf("Dialog").empty();
    }
};

TEST_F(RatingTest, TheRaterHearsNothingBeforeInitAndGetsAStoreLinkOnlyForGooglePlay) {
    const auto useTheRater = [] {
        RateHelper::setMessage("Please");
        RateHelper::logEvent(false);
        RateHelper::checkPrompt();
        RateHelper::enablePreviewMode();
    };
    useTheRater();
    EXPECT_THAT(sandbox::journal(), IsEmpty());

    RateHelper::init(3, 5, 0.5f, 1.5f, false);
    useTheRater();
    EXPECT_THAT(sandbox::callsOf("AppRater"),
                ElementsAre("init(3, 5, 0.5, 1.5, false)", R"(setRateTitle("rate.title"))",
                            R"(setButtonLabel("rate.agree", "rate.remind", "rate.refuse"))", R"(setRateMsg("Please"))",
                            "logEvent(false)", "checkPrompt()", "enablePreviewMode()"));

    QELConfig config;
    config.releasePlatform = ReleasePlatform::GooglePlay;
    *QELConfigMan::_qelConfig = &config;
    RateHelper::init(3, 5, 0.5f, 1.5f, false);
    EXPECT_THAT(sandbox::callsOf("AppRater"),
                IsSupersetOf({R"(setRateUrl("market://details?id=com.tumblevex.dice"))", R"(setTestNetworkUrl(""))"}));
}

TEST_F(RatingTest, ThePromptWaitsForEnoughLaunchesEventsAndDays) {
    inEarlierLaunch([] {
        RateHelper::init(2, 0, 0, 0, false);
        RateHelper::init(2, 0, 0, 0, false);
        RateHelper::logEvent(false);
        EXPECT_FALSE(prompts());
    });
    RateHelper::init(2, 2, 0, 0, false);
    EXPECT_FALSE(prompts());

    RateHelper::init(2, 2, 0.5f, 1, false);
    RateHelper::logEvent(false);
    EXPECT_FALSE(prompts());
    device().passTime(13h);
    EXPECT_TRUE(prompts());

    device().passTime(23h);
    EXPECT_FALSE(prompts()) << "the player has asked for a day's rest";
    device().passTime(1h);
    EXPECT_TRUE(prompts());
}

TEST_F(RatingTest, ThePlayerIsAskedUntilTheStoreHasOpened) {
    RateHelper::init(0, 0, 0, 0, true);
    passTime(1s);

    sandbox::failNext("AppRater");
    for (int attempt = 0; attempt < 3; ++attempt) {
        sandbox::pressNext("rate.agree");
        RateHelper::logEvent(true);
        settle();
    }
    EXPECT_THAT(heard(), ElementsAre(kEventTypeRateDidRequestReminderToRateApp, kEventTypeRateConnectMarketFailed,
                                     kEventTypeRateDidAttemptToRateApp));
}

TEST_F(RatingTest, ARefusalIsFinalExceptInPreviewMode) {
    RateHelper::init(0, 0, 0, 0, false);
    sandbox::pressNext("rate.refuse");
    EXPECT_TRUE(prompts());
    EXPECT_FALSE(prompts());
    EXPECT_THAT(heard(), ElementsAre(kEventTypeRateDidDeclineToRateApp));

    RateHelper::enablePreviewMode();
    EXPECT_TRUE(prompts());
}

} // namespace
