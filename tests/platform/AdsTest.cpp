/*
 * Drives the advertising code against a sandbox that writes each native call into a journal and
 * answers it later. AdsTest works on AdMan directly: networks are started, a location is given its
 * ranked networks, then an ad is loaded and shown. AdPolicyTest adds AdLogicMan, which decides
 * whether and when a location may show, from level, play, purchases and elapsed time. Answers
 * arrive only once settle or passTime runs, so the place of those calls decides what a test sees.
 * failNext and cancelNext change the outcome of a single coming call.
 */
#include "engine/app/Director.h"
#include "framework/platform/ads/AdLocationMan.h"
#include "framework/platform/ads/AdLogicMan.h"
#include "framework/platform/ads/AdNetworks.h"
#include "framework/platform/ads/Marketing.h"
#include "framework/platform/ads/networks/AdMob.h"
#include "framework/platform/ads/networks/AmazonAds.h"
#include "tests/support/SandboxTest.h"

#include <gmock/gmock.h>

namespace {

using namespace qel;
using namespace std::chrono_literals;
using namespace test::sandbox;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kVideo = AdLogicMan::kRewardedVideoLocation;
const std::string kAdMob = "AdMobInterstitial";
// The closing bracket is missing because this is compared with the start of a journal line,
// whatever arguments follow.
const std::string kShownAd = R"(Dialog.ask("Advertisement")";

class AdsTest : public test::SandboxTest {
protected:
    // The ranks map a platform to a number, which is a priority or a weight depending on the
    // algorithm.
    static void addLocation(int location, const std::map<int, int>& ranks,
                            int algorithm = AdLocationConfig::kChooseByPriority) {
        AdLocationConfig config;
        config.adLocation = location;
        config.adChooseAlgo = algorithm;
        config.algoParams = ranks;
        // Each platform gets the same parameters, which hold the keys of all networks, and each
        // network picks out its own.
        for (const auto& [platform, rank] : ranks)
            config.adParams[platform] =
                R"({"adUnitId": "unit", "cbLocation": "spot", "adUnitIdForPhone": "phone", "adUnitIdForTablet": "tablet"})";
        AdMan::addAdLocationConfig(config);
    }

    // Settles before counting, so calls still to come are included. This also delivers outstanding
    // answers, which matters to a test that checks events afterwards.
    static long countInJournal(const std::string& start) {
        settle();
        return std::ranges::count_if(journal(), [&](const std::string& line) { return line.starts_with(start); });
    }
};

TEST_F(AdsTest, EveryKindOfAdLoadsAndShows) {
    // No network has the number 99, and it must be passed over. Chartboost is missing from the
    // journal because it is not initialised before it has its settings.
    startAdNetworks({1, 2, 3, 4, 5, 6, 7, 99});
    EXPECT_THAT(journal(), ElementsAre("AmazonAdsInterstitial.enableGeoLocation(true)", "AdMobInterstitial.init()",
                                       "MoPubHelper.init()"));
    listenTo(*AdMan::_ed, {kEventTypeAdLocationLoadAdSuccess, kEventTypeAdLocationCompleteRewardedVideo});

    const struct {
        int platform;
        const char *sandbox, *load, *show;
        bool rewards = false;
    } kinds[] = {{1, "AdMobInterstitial", R"(loadAd(1, "unit"))", R"(showAd(1, "unit"))"},
                 {2, "AmazonAdsInterstitial", "loadAd(2)", "showAd(2)"},
                 {3, "ChartboostAd", R"(cacheInterstitial(3, "spot"))", R"(showInterstitial(3, "spot"))"},
                 {4, "ChartboostAd", R"(cacheRewardedVideo(4, "spot"))", R"(showRewardedVideo(4, "spot"))", true},
                 {5, "ChartboostAd", R"(cacheMoreApps(5, "spot"))", R"(showMoreApps(5, "spot"))"},
                 {6, "MoPubHelper", R"(loadInterstitial(6, "phone"))", R"(showInterstitial(6, "phone"))"},
                 {7, "MoPubHelper", R"(loadRewardedVideo(7, "phone"))", R"(showRewardedVideo(7, "phone"))", true}};
    // Kept outside the loop because heard() also goes on growing from one kind to the next.
    test::Lines events;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.load);
        const int location = kind.platform;
        clearJournal();
        addLocation(location, {{kind.platform, 1}});
        AdMan::loadAd(location);
        settle();
        // The ad is already there, so this second load must not reach the network. The exact list
        // of calls below would show it.
        AdMan::loadAd(location);
        EXPECT_EQ(AdMan::hasRewardedVideo(location), kind.rewards);
        AdMan::showAd(location);

        EXPECT_EQ(countInJournal(kShownAd), 1);
        EXPECT_THAT(callsOf(kind.sandbox), ElementsAre(kind.load, kind.show));
        events.emplace_back(kEventTypeAdLocationLoadAdSuccess);
        if (kind.rewards)
            events.emplace_back(kEventTypeAdLocationCompleteRewardedVideo);
        EXPECT_EQ(heard(), events);
    }
}

TEST_F(AdsTest, AFailingNetworkFallsBackToTheNextUntilNoneIsLeft) {
    // A screen of this size counts as a tablet, so MoPub is asked for the tablet's ad unit and not
    // the phone's as in the test before.
    engine::Director::getInstance().setFrameSize({768, 1024});
    startAdNetworks({1, 2, 3, 6});
    // Platform 5 has the highest rank but was not started, and rank 0 keeps platform 2 out. That
    // leaves 1 and 3, equal at 5 and asked in the order of their numbers, then 6 at rank 2.
    addLocation(1, {{1, 5}, {2, 0}, {3, 5}, {5, 9}, {6, 2}});
    // A location keeps its first configuration. If this one replaced it, Amazon would be asked.
    addLocation(1, {{2, 1}});
    listenTo(AdMan::getAdLocationMan(1)->dispatcher(),
             {kEventTypeAdLocationLoadAdSuccess, kEventTypeAdLocationLoadAdFailed});
    clearJournal();
    for (const char* network : {"AdMobInterstitial", "ChartboostAd", "MoPubHelper"})
        failNext(network);

    AdMan::loadAd(1);
    settle();
    EXPECT_THAT(journal(),
                ElementsAre(R"(AdMobInterstitial.loadAd(1, "unit"))", R"(ChartboostAd.cacheInterstitial(1, "spot"))",
                            R"(MoPubHelper.loadInterstitial(1, "tablet"))"));
    // The failures of single networks are not announced, just the one after the last network has
    // failed.
    EXPECT_THAT(heard(), ElementsAre(kEventTypeAdLocationLoadAdFailed));

    // A new load begins again at the top of the ranks, where AdMob now answers.
    AdMan::loadAd(1);
    settle();
    EXPECT_EQ(callsOf(kAdMob).size(), 2);
    EXPECT_EQ(heard().back(), kEventTypeAdLocationLoadAdSuccess);
}

TEST_F(AdsTest, WeightsShareTheLoadsAndLateAnswersAreIgnored) {
    startAdNetworks({1, 2});
    addLocation(1, {{1, 1}, {2, 3}}, AdLocationConfig::kChooseByWeight);
    listenTo(*AdMan::_ed, {kEventTypeAdLocationLoadAdSuccess});
    for (int round = 0; round < 400; ++round) {
        // The ad is asked for and shown before any answer can land, so each round gives up its
        // load and the next one chooses afresh.
        AdMan::loadAd(1);
        AdMan::showAd(1);
    }
    // A weight of 1 out of 4 makes about 100 of 400 loads. The tolerance is more than five
    // standard deviations, each about 8.7, so chance will hardly break the test. Counting also
    // settles, so the late answers have landed before heard() is read.
    EXPECT_NEAR(static_cast<double>(countInJournal("AdMobInterstitial.loadAd")), 100, 50);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(AdsTest, SettingsReachTheirNetworks) {
    startAdNetworks({2, 3, 5});
    clearJournal();
    AmazonAdsInterstitialConfig amazon;
    amazon.appKey = "key";
    ChartboostConfig chartboost;
    chartboost.appId = "id";
    chartboost.appSignature = "signature";
    // Each platform is offered both configurations and must take the one of its own type.
    // Platforms 3 and 5 are both Chartboost, yet it is initialised once, and 7 was not started and
    // takes nothing.
    for (const int platform : {2, 3, 5, 7}) {
        AdMan::setAdPlatformConfig(platform, &amazon);
        AdMan::setAdPlatformConfig(platform, &chartboost);
    }
    AmazonAdsInterstitialMan::getInstance().enableDebug(true);
    AmazonAdsInterstitialMan::getInstance().setFloorPrice(0.5f);
    AmazonAdsInterstitialMan::getInstance().setAdvancedOption("age", "30");
    AdMobInterstitialMan::getInstance().addTestDeviceId("device");
    AdWordsHelper::reportConversion("id", "label", "1.00", true);
    AppLovinHelper::init();

    EXPECT_THAT(journal(),
                ElementsAre(R"(AmazonAdsInterstitial.init("key"))", R"(ChartboostAd.init("id", "signature"))",
                            "AmazonAdsInterstitial.enableDebug(true)", "AmazonAdsInterstitial.setFloorPrice(0.5)",
                            R"(AmazonAdsInterstitial.setAdvancedOption("age", "30"))",
                            R"(AdMobInterstitial.addTestDeviceId("device"))",
                            R"(AdWordsHelper.reportConversion("id", "label", "1.00", true))", "AppLovin.init()"));
}

TEST_F(AdsTest, TapjoyStaysConnectedAfterALaterFailure) {
    auto& tapjoy = TapjoyHelper::getInstance();
    listenTo(tapjoy, {kEventTypeTapjoyConnectSuccess, kEventTypeTapjoyConnectFailed});
    tapjoy.connect("key");
    // Set after the first connect, so the failure strikes the second.
    failNext("TapjoyHelper");
    tapjoy.connect("key");
    settle();
    EXPECT_THAT(heard(), ElementsAre(kEventTypeTapjoyConnectSuccess, kEventTypeTapjoyConnectFailed));
    // A failed attempt does not undo the connection that an earlier one made.
    EXPECT_TRUE(tapjoy.isConnected());
}

/// Interstitials at locations 1 and 2, the first of them scheduled, and a rewarded video.
class AdPolicyTest : public AdsTest {
protected:
    AdPolicyTest() {
        startAdNetworks({1, 4});
        addLocation(1, {{1, 1}});
        addLocation(2, {{1, 1}});
        addLocation(kVideo, {{4, 1}});
        config.showAdWhenLaunch = true;
        config.scheduleAdLocation = 1;
    }

    // The configuration is handed over here, so a test has to change config before calling this.
    // The final settle lets the first loads land, so ads are ready to show.
    void start(int level = 1) {
        ads.onLaunch();
        ads.setConfig(config);
        ads.onFinishLoading(level, 0);
        settle();
    }

    static ScheduleAdInterval between(int low, int high) {
        ScheduleAdInterval interval;
        interval.minInterval = low;
        interval.maxInterval = high;
        return interval;
    }

    // Looks for AdMob calls, so it fits the two interstitial locations but not the video.
    static long showsAt(int location) { return countInJournal(kAdMob + ".showAd(" + std::to_string(location)); }

    AdLogicMan& ads = AdLogicMan::getInstance();
    AdLogicConfig config;
};

TEST_F(AdPolicyTest, AdsFollowLevelPlayAndPurchases) {
    config.enableAdAtLevel = 5;
    config.disableAdWhenPlaying = true;
    config.purchaseVirtualCurrencyToDisableAd = 100;
    start(4);
    // A second configuration is ignored: the level, the pause during play and the purchase limit
    // of the first one still hold below.
    ads.setConfig({});
    ads.showAd(2, false, true);
    EXPECT_EQ(showsAt(2), 0);
    // The second argument forces the ad through although level 4 is below the required 5.
    ads.showAd(2, true, true);
    EXPECT_EQ(showsAt(2), 1);

    ads.onLevelUp(5);
    EXPECT_TRUE(ads.isAdLocationEnabled(2));
    ads.onEnterPlaying();
    EXPECT_FALSE(ads.isAdLocationEnabled(2));
    ads.onExitPlaying();
    // A purchase of 99 stays under the limit of 100. The next one reaches it and ends the ads for
    // good.
    ads.onPurchase(99);
    EXPECT_TRUE(ads.isAdLocationEnabled(2));
    ads.onPurchase(100);
    EXPECT_FALSE(ads.isAdLocationEnabled(2));
    EXPECT_TRUE(ads.isAdPermanentDisabled());
}

TEST_F(AdPolicyTest, DelayedShowsMergeAndAMatchCancelsThem) {
    config.maxDelayWhenShowAd = 10;
    config.disableAdWhenPlaying = true;
    config.showAdWhenEnterForeground = true;
    start();
    ads.showAd(2, false, false);
    // Location 2 is still waiting to be shown, so the ad for the return to the foreground joins it
    // and location 1 shows nothing. Once nothing is waiting, the same call does show location 1.
    ads.onAppEnterForeground();
    EXPECT_EQ(showsAt(2), 0);
    passTime(2s);
    EXPECT_EQ(showsAt(2), 1);
    EXPECT_EQ(showsAt(1), 0);

    ads.onAppEnterForeground();
    passTime(2s);
    EXPECT_EQ(showsAt(1), 1);

    ads.showAd(2, false, false);
    // Entering a match drops the waiting ad, so the count for location 2 stays at 1 afterwards.
    ads.onEnterPlaying();
    passTime(2s);
    EXPECT_EQ(showsAt(2), 1);
}

TEST_F(AdPolicyTest, TheScheduleMovesThroughItsStagesAndEndsAtAnEmptyOne) {
    // The first ad comes at 20 seconds. The next stage has its bounds the wrong way round and
    // counts as 5 seconds, so the second ad comes at 25, between the checks at 24 and 26. The
    // empty stage ends the schedule.
    config.scheduleAdIntervals = {{between(20, 20)}, {between(5, 1)}, {}};
    start();
    passTime(19s);
    EXPECT_EQ(showsAt(1), 0);
    passTime(2s);
    EXPECT_EQ(showsAt(1), 1);
    passTime(3s);
    EXPECT_EQ(showsAt(1), 1);
    passTime(2s);
    EXPECT_EQ(showsAt(1), 2);
    passTime(60s);
    EXPECT_EQ(showsAt(1), 2);
}

TEST_F(AdPolicyTest, AnIntervalBelowASecondRunsNoSchedule) {
    // An interval of zero or less would be due again at once and without end, so no schedule may
    // start from it.
    config.scheduleAdIntervals = {{between(-5, 0)}};
    start();
    passTime(5s);
    EXPECT_EQ(showsAt(1), 0);
}

TEST_F(AdPolicyTest, ALocationThatFailedIsTriedAgain) {
    // Two failures are lined up, one for each interstitial location that loads at the start.
    for (int load = 0; load < 2; ++load)
        failNext(kAdMob);
    start();
    // Long enough for the failed loads to be repeated, so that location 2 has an ad to show right
    // away.
    passTime(11s);
    ads.showAd(2, false, true);
    EXPECT_EQ(countInJournal(kShownAd), 1);
    // This policy sets no reward, so the video is not even loaded.
    EXPECT_THAT(callsOf("ChartboostAd"), IsEmpty());
}

TEST_F(AdPolicyTest, RewardedVideosAreOfferedAtThePaceOfThePolicy) {
    config.rewardedVideoReward = 1;
    config.rewardedVideoLaunchDelay = 2;
    config.rewardedVideoInterval = 5;
    listenTo(ads, {kEventTypeEnableRewardedVideo, kEventTypeWatchRewardedVideo, kEventTypeCompleteRewardedVideo});
    start();
    EXPECT_FALSE(ads.isRewardedVideoReady());
    // The launch delay of 2 seconds is over, so the video is on offer and can be shown.
    passTime(3s);
    ads.showAd(kVideo, false, true);
    // Of the 5 seconds between videos 4 have passed here, and 6 after the next step, which is when
    // the offer returns.
    passTime(4s);
    EXPECT_THAT(heard(), ElementsAre(kEventTypeEnableRewardedVideo, kEventTypeWatchRewardedVideo,
                                     kEventTypeCompleteRewardedVideo));
    EXPECT_FALSE(ads.isRewardedVideoReady());
    passTime(2s);
    EXPECT_TRUE(ads.isRewardedVideoReady());

    // A video broken off counts as watched but not as completed, so no completion may follow the
    // last event.
    cancelNext("ChartboostAd");
    ads.showAd(kVideo, false, true);
    settle();
    EXPECT_EQ(heard().back(), kEventTypeWatchRewardedVideo);
}

} // namespace
