#pragma once

#include "Classes/protocol/Message.h"

#include <cstdint>
#include <string>
#include <vector>

// Every "password" is a digest: the password itself never leaves the device.

/// Logs in as a guest, through a social network or by e-mail.
struct C2SUserLogin : Request<C2SUserLogin, 100000> {
    int accountType = 0;
    std::string identity; ///< The device id, the network's user id or the e-mail address.
    std::string password;

    static void fields(auto& self, auto&& field) {
        field("accountType", self.accountType);
        field("identity", self.identity);
        field("password", self.password);
    }
};

/// Changes my name.
struct C2SUserName : Request<C2SUserName, 100001> {
    std::string name;

    static void fields(auto& self, auto&& field) { field("name", self.name); }
};

/// Changes my picture.
struct C2SUserPortrait : Request<C2SUserPortrait, 100002> {
    std::vector<signed char> portrait; ///< The picture's file, byte for byte.

    static void fields(auto& self, auto&& field) { field("portrait", self.portrait); }
};

/// Changes my gender.
struct C2SUserGender : Request<C2SUserGender, 100003> {
    int gender = 0;

    static void fields(auto& self, auto&& field) { field("gender", self.gender); }
};

/// Changes my age.
struct C2SUserAge : Request<C2SUserAge, 100004> {
    int age = 0;

    static void fields(auto& self, auto&& field) { field("age", self.age); }
};

/// Asks for a player's profile.
struct C2SUserInfo : Request<C2SUserInfo, 100005> {
    int64_t userId = 0;

    static void fields(auto& self, auto&& field) { field("userId", self.userId); }
};

/// Asks for a player's statistics.
struct C2SUserStats : Request<C2SUserStats, 100006> {
    int64_t userId = 0;

    static void fields(auto& self, auto&& field) { field("userId", self.userId); }
};

/// Clears my statistics, for diamonds.
struct C2SResetStats : Request<C2SResetStats, 100007> {
    int64_t userId = 0;

    static void fields(auto& self, auto&& field) { field("userId", self.userId); }
};

/// Polls for new gifts and friend invitations.
struct C2SUserNotice : Request<C2SUserNotice, 100008> {};

/// Creates an e-mail account and logs in to it.
struct C2SSignUp : Request<C2SSignUp, 100009> {
    std::string email;
    std::string password;
    std::string name;

    static void fields(auto& self, auto&& field) {
        field("email", self.email);
        field("password", self.password);
        field("name", self.name);
    }
};

/// Gives my account an e-mail address and a password.
struct C2SEMailBind : Request<C2SEMailBind, 100010> {
    std::string email;
    std::string password;

    static void fields(auto& self, auto&& field) {
        field("email", self.email);
        field("password", self.password);
    }
};

/// Changes my password.
struct C2SUpdatePwd : Request<C2SUpdatePwd, 100011> {
    std::string password;

    static void fields(auto& self, auto&& field) { field("password", self.password); }
};

/// Tells where my pushes should go.
struct C2SDeviceToken : Request<C2SDeviceToken, 100012> {
    std::string deviceToken;

    static void fields(auto& self, auto&& field) { field("deviceToken", self.deviceToken); }
};

/// Asks for a refresh when the app returns to the foreground.
struct C2SFlushMainData : Request<C2SFlushMainData, 100013> {};

/// The login has succeeded.
struct S2CUserLogin : Reply<S2CUserLogin, 200002> {
    std::string token;             ///< Goes into the header of every later request.
    std::string localDataSavePath; ///< The account's save, relative to the documents directory.
    bool reachAdLevel = false;
    bool newUser = false;

    static void fields(auto& self, auto&& field) {
        field("token", self.token);
        field("localDataSavePath", self.localDataSavePath);
        field("reachAdLevel", self.reachAdLevel);
        field("newUser", self.newUser);
    }
};

/// My profile, or another player's.
struct S2CUserInfo : Reply<S2CUserInfo, 200003> {
    int64_t userId = 0;
    std::string email;
    std::string name;
    std::string portraitUrl;
    int diamond = 0;
    int gold = 0;
    int gender = 0;
    int age = 0;
    int nextLotteryTime = 0; ///< Seconds until the next free spin.

    static void fields(auto& self, auto&& field) {
        field("userId", self.userId);
        field("email", self.email);
        field("name", self.name);
        field("portraitUrl", self.portraitUrl);
        field("diamond", self.diamond);
        field("gold", self.gold);
        field("gender", self.gender);
        field("age", self.age);
        field("nextLotteryTime", self.nextLotteryTime);
    }
};

/// My name as stored.
struct S2CUserName : Reply<S2CUserName, 200004> {
    std::string name;

    static void fields(auto& self, auto&& field) { field("name", self.name); }
};

/// The address of my new picture.
struct S2CUserPortrait : Reply<S2CUserPortrait, 200005> {
    std::string portraitUrl;

    static void fields(auto& self, auto&& field) { field("portraitUrl", self.portraitUrl); }
};

/// My gender as stored.
struct S2CUserGender : Reply<S2CUserGender, 200006> {
    int gender = 0;

    static void fields(auto& self, auto&& field) { field("gender", self.gender); }
};

/// My age as stored.
struct S2CUserAge : Reply<S2CUserAge, 200007> {
    int age = 0;

    static void fields(auto& self, auto&& field) { field("age", self.age); }
};

/// A player's statistics.
struct S2CUserStats : Reply<S2CUserStats, 200008> {
    int64_t userId = 0;
    int gamePlayed = 0;
    int wins = 0;
    int losses = 0;
    int ties = 0;
    int forfeits = 0;
    int highestScore = 0;
    int lowestScore = 0;
    int averageScore = 0;

    static void fields(auto& self, auto&& field) {
        field("userId", self.userId);
        field("gamePlayed", self.gamePlayed);
        field("wins", self.wins);
        field("losses", self.losses);
        field("ties", self.ties);
        field("forfeits", self.forfeits);
        field("highestScore", self.highestScore);
        field("lowestScore", self.lowestScore);
        field("averageScore", self.averageScore);
    }
};

/// My statistics have been cleared.
struct S2CResetStats : Reply<S2CResetStats, 200009> {};

/// My gold now.
struct S2CUserGold : Reply<S2CUserGold, 200010> {
    int gold = 0;

    static void fields(auto& self, auto&& field) { field("gold", self.gold); }
};

/// My diamonds now.
struct S2CUserDiamond : Reply<S2CUserDiamond, 200011> {
    int diamond = 0;

    static void fields(auto& self, auto&& field) { field("diamond", self.diamond); }
};

/// Whether gifts or friend invitations are waiting.
struct S2CUserNotice : Reply<S2CUserNotice, 200012> {
    bool newGift = false;
    bool newInvitation = false;

    static void fields(auto& self, auto&& field) {
        field("newGift", self.newGift);
        field("newInvitation", self.newInvitation);
    }
};

/// The e-mail address is bound to my account.
struct S2CEMailBind : Reply<S2CEMailBind, 200013> {
    std::string email;
    std::string password;

    static void fields(auto& self, auto&& field) {
        field("email", self.email);
        field("password", self.password);
    }
};

/// My password has been changed.
struct S2CUpdatePwd : Reply<S2CUpdatePwd, 200014> {
    std::string password;

    static void fields(auto& self, auto&& field) { field("password", self.password); }
};

/// The device token is registered.
struct S2CDeviceToken : Reply<S2CDeviceToken, 200015> {
    std::string deviceToken;

    static void fields(auto& self, auto&& field) { field("deviceToken", self.deviceToken); }
};

/// The refresh is done.
struct S2CFlushMainData : Reply<S2CFlushMainData, 200016> {};
