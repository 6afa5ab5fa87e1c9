// QELConfigMan::initQELConfig lies in this layer because the services that it starts do.

#include "engine/input/InputDispatcher.h"
#include "framework/core/android/AndroidUtils.h"
#include "framework/core/config/Localization.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/platform/ads/AdNetworks.h"
#include "framework/platform/ads/Marketing.h"
#include "framework/platform/ads/networks/ChartboostHelper.h"
#include "framework/platform/analytics/TrackHelper.h"
#include "framework/platform/device/LeaderboardHelper.h"
#include "framework/platform/device/RateHelper.h"
#include "framework/platform/notifications/PushNotification.h"
#include "framework/platform/shop/ShopChannels.h"
#include "framework/platform/social/facebook/FBConnectHelper.h"
#include "framework/platform/social/facebook/FBConnectMan.h"

namespace qel {
namespace {

constexpr int kBackKeyPriority = -999;

void startFacebook(const QELConfig& config) {
    if (config.facebookConfig.facebookAppId.empty())
        return;
    FBConnectHelper::initFBSDK(config.facebookConfig.facebookAppId.c_str());
    if (config.supportSocialConnectPlatforms.contains(AccountType::Facebook)) {
        FBConnectMan::getInstance().init();
        SocialConnectMan::addSocialConnectMan(&FBConnectMan::getInstance());
    }
}

void startRating(const RateConfig& rate) {
    if (rate.enableRate)
        RateHelper::init(rate.usesUntilPrompt, rate.eventsUntilPrompt, rate.daysUntilPrompt, rate.daysUntilRemind,
                         rate.promptAtLaunch);
}

void startAnalytics(const QELConfig& config) {
    if (!config.flurryAppKey.empty())
        TrackHelper::startFlurrySession(config.flurryAppKey.c_str());
    if (config.facebookConfig.enableAnalytics)
        TrackHelper::facebookAnalyticsInit();
    if (!config.talkingGameAppId.empty())
        TrackHelper::startTalkingDataSession(config.talkingGameAppId.c_str(),
                                             ReleasePlatform::getReleasePlatformName(config.releasePlatform).c_str());
    if (const AppsFlyerConfig& appsFlyer = config.appsFlyerConfig; !appsFlyer.devKey.empty())
        TrackHelper::initAppsFlyer(appsFlyer.devKey, appsFlyer.marketAppId, appsFlyer.defaultCurrencyCode);
}

void startMarketing(const QELConfig& config) {
    if (!config.tapjoySdkKey.empty())
        TapjoyHelper::getInstance().connect(config.tapjoySdkKey);
    if (const auto& chartboost = config.chartboostConfig; !chartboost.appId.empty() && !chartboost.appSignature.empty())
        ChartboostHelper::getInstance().init(chartboost.appId, chartboost.appSignature);
    if (const auto& adwords = config.adwordsConfig; !adwords.conversionId.empty())
        AdWordsHelper::reportConversion(adwords.conversionId, adwords.label, adwords.value, adwords.repeatable);
    if (!config.appLovinSdkKey.empty())
        AppLovinHelper::init();
}

void askBeforeQuittingOnBackKey() {
    const Localization& texts = Localization::getInstance();
    AndroidUtils::initQuitDialogText(
        texts.getLocalizedString("quitdialog.title"), texts.getLocalizedString("quitdialog.content"),
        texts.getLocalizedString("quitdialog.confirm"), texts.getLocalizedString("quitdialog.cancel"), true);
    engine::InputDispatcher::getInstance().addKeyReleaseListener(kBackKeyPriority, [](engine::Key key) {
        if (key == engine::Key::Back)
            AndroidUtils::showQuitDialog();
    });
}

} // namespace

bool QELConfigMan::initQELConfig(const QELConfig* config) {
    if (!ReleasePlatform::isValidReleasePlatform(_targetPlatform, config->releasePlatform))
        return false;
    *_qelConfig = config;
    initLocalization();

    startFacebook(*config);
    startRating(config->rateConfig);
    if (config->enableLeaderboard)
        LeaderboardHelper::enable(true);
    startAnalytics(*config);
    startMarketing(*config);
    if (config->enablePushNotification)
        PushNotification::getInstance().init();
    startAdNetworks(config->supportAdPlatforms);
    if (!*_scriptInitCallback)
        startShopChannels(config->supportPurchasePlatforms);
    askBeforeQuittingOnBackKey();

    return !*_scriptInitCallback || (*_scriptInitCallback)();
}

} // namespace qel
