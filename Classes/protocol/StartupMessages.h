#pragma once

#include "Classes/protocol/Message.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

/// Asks the gate server where the other servers are.
struct C2SGetServerList : Request<C2SGetServerList, 2> {
    std::string countryCode;

    static void fields(auto& self, auto&& field) { field("countryCode", self.countryCode); }
};

/// The addresses of the logic, resource and help servers.
struct S2CGetServerList : Reply<S2CGetServerList, 3> {
    int retcode = 0;   ///< Anything but 0 voids the addresses.
    bool quit = false; ///< Orders the client to end at once.
    std::vector<std::string> logicServers;
    std::vector<std::string> resServers;
    std::string helpDocServer;

    static void fields(auto& self, auto&& field) {
        field("retcode", self.retcode);
        field("quit", self.quit);
        field("logicServers", self.logicServers);
        field("resServers", self.resServers);
        field("helpDocServer", self.helpDocServer);
    }
};

/// Asks for the newest client version and resources.
struct C2SCheckVersion : Request<C2SCheckVersion, 4> {};

/// The newest client version, and where the newest resources are listed.
struct S2CCheckVersion : Reply<S2CCheckVersion, 5> {
    std::string version;
    std::string resMetaFileDir;
    std::string resMetaFileMD5;  ///< Empty when there is nothing to update.
    bool resForceUpdate = false; ///< Loading may not go on without the update.

    static void fields(auto& self, auto&& field) {
        field("version", self.version);
        field("resMetaFileDir", self.resMetaFileDir);
        field("resMetaFileMD5", self.resMetaFileMD5);
        field("resForceUpdate", self.resForceUpdate);
    }
};

/// Tells what the client holds and supports, and asks for the server's clock and settings.
struct C2SGetServerInfo : Request<C2SGetServerInfo, 6> {
    std::string countryCode;
    std::string lang;
    std::string configVersion;
    std::vector<int> supportedPurchasePlatforms;
    std::set<int> supportedAdPlatforms;

    static void fields(auto& self, auto&& field) {
        field("countryCode", self.countryCode);
        field("lang", self.lang);
        field("configVersion", self.configVersion);
        field("supportedPurchasePlatforms", self.supportedPurchasePlatforms);
        field("supportedAdPlatforms", self.supportedAdPlatforms);
    }
};

/// When to ask the player to rate the app, and what that earns.
struct RateParam : qel::StreamRecord<RateParam> {
    int rateReward = 0;
    int usesUntilPrompt = 0;
    int eventsUntilPrompt = 0;
    float daysUntilPrompt = 0;
    float daysUntilRemind = 0;
    bool promptAtLaunch = false;

    static void fields(auto& self, auto&& field) {
        field("rateReward", self.rateReward);
        field("usesUntilPrompt", self.usesUntilPrompt);
        field("eventsUntilPrompt", self.eventsUntilPrompt);
        field("daysUntilPrompt", self.daysUntilPrompt);
        field("daysUntilRemind", self.daysUntilRemind);
        field("promptAtLaunch", self.promptAtLaunch);
    }
};

/// The server's clock and settings.
struct S2CGetServerInfo : Reply<S2CGetServerInfo, 7> {
    bool quit = false;      ///< Orders the client to end at once.
    int64_t serverTime = 0; ///< Seconds since 1970.
    RateParam rateParam;
    std::vector<int> forbidPurchasePlatforms;

    static void fields(auto& self, auto&& field) {
        field("quit", self.quit);
        field("serverTime", self.serverTime);
        field("rateParam", self.rateParam);
        field("forbidPurchasePlatforms", self.forbidPurchasePlatforms);
    }
};

/// Hands over my profile on a social network.
struct C2SUpdateSocialInfo : Request<C2SUpdateSocialInfo, 16> {
    int socialType = 0; ///< An account type.
    std::string identity;
    std::string name;
    int gender = 0;
    std::string picture;
    std::string email;

    static void fields(auto& self, auto&& field) {
        field("socialType", self.socialType);
        field("identity", self.identity);
        field("name", self.name);
        field("gender", self.gender);
        field("picture", self.picture);
        field("email", self.email);
    }
};

/// Confirms the social profile.
struct S2CUpdateSocialInfo : Reply<S2CUpdateSocialInfo, 17> {
    int retcode = 0;

    static void fields(auto& self, auto&& field) { field("retcode", self.retcode); }
};
