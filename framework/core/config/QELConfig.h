/*
 * Describes a build's channel configuration as a tree of records, with QELConfig at the top and
 * the smaller structs as its members. Each struct has a static fields template that passes a
 * visitor one name and one member at a time, so code that walks a record needs no list of its own.
 * A new member must be added to fields as well, or the visitor will not see it. Members that
 * nothing fills keep the defaults given here.
 */
#pragma once

#include "framework/core/streams/Record.h"

#include <set>
#include <string>
#include <vector>

namespace qel {

/// The languages that a build offers.
struct LocalizationConfig : Record<LocalizationConfig> {
    /// Codes of kLanguageCodes.
    std::set<std::string> supportedLangs;
    // Used when the device's language is not in supportedLangs. Localization::init takes it as it
    // is, without checking that it is in the set.
    std::string defaultLanguage;
    /// Without the language, as in "Localized.strings".
    std::string localizedStringFile;

    // self is a template parameter, so one list serves both a const record and one that is being
    // changed. The quoted names are separate from the member names: renaming a member does not
    // change what the visitor is told.
    static void fields(auto& self, auto&& field) {
        field("supportedLangs", self.supportedLangs);
        field("defaultLanguage", self.defaultLanguage);
        field("localizedStringFile", self.localizedStringFile);
    }
};

/// The app as Facebook knows it.
struct FacebookConfig : Record<FacebookConfig> {
    std::string facebookAppId;
    bool enableAnalytics = false;
    std::string appLinkUrl;
    // A vector keeps the order and any repeats, unlike the sets elsewhere in this configuration.
    std::vector<std::string> appInvitePreviewImageUrls;

    // field is called by name several times and is not forwarded, so a visitor passed as a
    // temporary remains usable for each call.
    static void fields(auto& self, auto&& field) {
        field("facebookAppId", self.facebookAppId);
        field("enableAnalytics", self.enableAnalytics);
        field("appLinkUrl", self.appLinkUrl);
        field("appInvitePreviewImageUrls", self.appInvitePreviewImageUrls);
    }
};

/// What AppsFlyer is started with.
struct AppsFlyerConfig : Record<AppsFlyerConfig> {
    std::string devKey;
    std::string marketAppId;
    std::string defaultCurrencyCode;

    static void fields(auto& self, auto&& field) {
        field("devKey", self.devKey);
        field("marketAppId", self.marketAppId);
        field("defaultCurrencyCode", self.defaultCurrencyCode);
    }
};

/// When the player is asked to rate the app.
struct RateConfig : Record<RateConfig> {
    // Off by default, so the thresholds below have values even in a build that does not turn
    // rating on.
    bool enableRate = false;
    int usesUntilPrompt = 3;
    int eventsUntilPrompt = 5;
    // A float, so that parts of a day can be given: 0.5 is twelve hours.
    float daysUntilPrompt = 0.5f;
    float daysUntilRemind = 0.5f;
    bool promptAtLaunch = false;

    static void fields(auto& self, auto&& field) {
        field("enableRate", self.enableRate);
        field("usesUntilPrompt", self.usesUntilPrompt);
        field("eventsUntilPrompt", self.eventsUntilPrompt);
        field("daysUntilPrompt", self.daysUntilPrompt);
        field("daysUntilRemind", self.daysUntilRemind);
        field("promptAtLaunch", self.promptAtLaunch);
    }
};

/// What Chartboost is started with.
struct ChartboostInitConfig : Record<ChartboostInitConfig> {
    std::string appId;
    std::string appSignature;

    static void fields(auto& self, auto&& field) {
        field("appId", self.appId);
        field("appSignature", self.appSignature);
    }
};

/// The conversion that is reported at start-up.
struct AdWordsConfig : Record<AdWordsConfig> {
    std::string conversionId;
    std::string label;
    // Held as text, so it keeps the digits exactly as they were written.
    std::string value;
    bool repeatable = false;

    static void fields(auto& self, auto&& field) {
        field("conversionId", self.conversionId);
        field("label", self.label);
        field("value", self.value);
        field("repeatable", self.repeatable);
    }
};

/// What sets the build for one store apart, packaged as "channel.cfg". A service without its key is not started.
struct QELConfig : Record<QELConfig> {
    /// The app's id at the game servers.
    int appId = 0;
    /// A ReleasePlatform id.
    int releasePlatform = 0;
    /// The app's id in that store.
    std::string marketAppId;
    // QELConfigMan::initLocalization reads this and does nothing if any of its three members is
    // empty.
    LocalizationConfig localizationConfig;
    // Plain ints rather than an enum, so an id without a constant can be held too. A set keeps
    // each id once and iterates in ascending order.
    std::set<int> supportPurchasePlatforms;
    std::set<int> supportAdPlatforms;
    /// AccountType ids.
    std::set<int> supportSocialConnectPlatforms;
    std::string flurryAppKey;
    FacebookConfig facebookConfig;
    std::string talkingGameAppId;
    AppsFlyerConfig appsFlyerConfig;
    RateConfig rateConfig;
    std::string tapjoySdkKey;
    ChartboostInitConfig chartboostConfig;
    AdWordsConfig adwordsConfig;
    std::string appLovinSdkKey;
    bool enableLeaderboard = false;
    bool enablePushNotification = false;

    // A visitor must accept ints, bools, strings, sets of ints and nested records here, and
    // further types inside those records, such as float and vector.
    static void fields(auto& self, auto&& field) {
        field("appId", self.appId);
        // Left at 0 it names no store, because store ids start at 1 and 1000, so
        // isValidReleasePlatform refuses it for either system.
        field("releasePlatform", self.releasePlatform);
        field("marketAppId", self.marketAppId);
        // A nested record is handed over whole; the visitor has to call that record's own fields
        // to reach its members.
        field("localizationConfig", self.localizationConfig);
        field("supportPurchasePlatforms", self.supportPurchasePlatforms);
        field("supportAdPlatforms", self.supportAdPlatforms);
        field("supportSocialConnectPlatforms", self.supportSocialConnectPlatforms);
        field("flurryAppKey", self.flurryAppKey);
        field("facebookConfig", self.facebookConfig);
        field("talkingGameAppId", self.talkingGameAppId);
        field("appsFlyerConfig", self.appsFlyerConfig);
        field("rateConfig", self.rateConfig);
        field("tapjoySdkKey", self.tapjoySdkKey);
        field("chartboostConfig", self.chartboostConfig);
        field("adwordsConfig", self.adwordsConfig);
        field("appLovinSdkKey", self.appLovinSdkKey);
        field("enableLeaderboard", self.enableLeaderboard);
        field("enablePushNotification", self.enablePushNotification);
    }
};

} // namespace qel
