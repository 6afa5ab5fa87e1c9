/*
 * Logs clients in to a live server in various ways and checks whose account each one ends up in,
 * what it may change and what it may see. Every step is a message sent with ask, whose Answer is
 * read either for an error or for the messages in it. A successful login also rewrites the id,
 * name and token held by the client that sent it, so the tests turn bob into ann simply by logging
 * him in to her account. Steps within a test therefore build on one another and cannot be
 * reordered freely.
 */
#include "BuildSettings.h"
#include "Classes/protocol/ShopMessages.h"
#include "Classes/protocol/StartupMessages.h"
#include "framework/core/config/Platforms.h"
#include "framework/core/crypto/MD5.h"
#include "tests/server/ServerTest.h"

namespace test {
namespace {

using Accounts = ServerTest;
using qel::AccountType;

const std::string kDigest = qel::MD5::hexDigest("secret");
const std::string kOtherDigest = qel::MD5::hexDigest("other");

TEST_F(Accounts, AGuestKeepsTheAccountAndOnlyTheNewestLoginCounts) {
    // The login goes through a copy, so ann still holds her earlier session and can show that the
    // server now turns it away.
    RemotePlayer again = ann;
    const Answer login = again.ask<C2SUserLogin>(AccountType::Android, "ann");
    EXPECT_THAT(login, (isBatch<S2CUserLogin, S2CUserInfo, S2CShareBonusTime, S2CGooglePlayShopConfig>()));
    EXPECT_FALSE(login.get<S2CUserLogin>().newUser);
    EXPECT_EQ(again.id, ann.id);
    EXPECT_EQ(again.profile().age, -1);
    EXPECT_EQ(ann.ask<C2SFriendList>().error(), ServerError::LoginElsewhere);

    // Each call logs Bob in afresh under the given device name, so a path that matches Ann's
    // depends on the device and not on the client.
    const auto savePathOf = [&](const char* device) {
        return bob.ask<C2SUserLogin>(AccountType::Android, device).get<S2CUserLogin>().localDataSavePath;
    };
    EXPECT_EQ(savePathOf("ann"), login.get<S2CUserLogin>().localDataSavePath);
    EXPECT_NE(savePathOf("bob"), savePathOf("ann"));
}

TEST_F(Accounts, AnEmailAccountNeedsItsPasswordWhichIsNeverStoredOrShown) {
    EXPECT_TRUE(ann.ask<C2SSignUp>("ann@example.com", kDigest, "Ann'); DROP--").get<S2CUserLogin>().newUser);
    EXPECT_EQ(bob.ask<C2SUserInfo>(ann.id).get<S2CUserInfo>().email, "");
    EXPECT_EQ(bob.ask<C2SSignUp>("ANN@example.com", kDigest, "Bob").error(), ServerError::UserEmailExist);
    EXPECT_EQ(bob.ask<C2SEMailBind>("ann@example.com", kDigest).error(), ServerError::UserEmailExist);
    EXPECT_EQ(bob.ask<C2SUserLogin>(AccountType::Email, "", "").error(), ServerError::UserNotExist);

    // From here the old digest must fail and the new one must work. Bob's second login puts him in
    // Ann's account, where the name with its quote and bracket must come back unaltered.
    ann.ask<C2SUpdatePwd>(kOtherDigest);
    EXPECT_EQ(bob.ask<C2SUserLogin>(AccountType::Email, "ann@example.com", kDigest).error(),
              ServerError::UserPasswordError);
    bob.ask<C2SUserLogin>(AccountType::Email, "ann@example.com", kOtherDigest);
    EXPECT_EQ(bob.name, "Ann'); DROP--");

    // SQLite may keep recent writes in the write-ahead log until a checkpoint, so both files are
    // searched.
    const std::string stored = readFile(folder().path() / "server.db") + readFile(folder().path() / "server.db-wal");
    // Finding the address proves that the search reads real account data; without this the checks
    // for absent secrets would also pass on files that hold nothing relevant.
    ASSERT_NE(stored.find("ann@example.com"), std::string::npos);
    for (const std::string& secret : {kDigest, kOtherDigest, bob.token})
        EXPECT_EQ(stored.find(secret), std::string::npos);
}

TEST_F(Accounts, AGuestWhoBindsAnAddressCanLogInWithIt) {
    ann.ask<C2SEMailBind>("ann@example.com", kDigest);
    bob.ask<C2SUserLogin>(AccountType::Email, "ann@example.com", kDigest);
    EXPECT_EQ(bob.id, ann.id);
}

TEST_F(Accounts, BadProfileChangesAreRefused) {
    for (const char* name : {"", " Ann", "A\nB", "twenty-one characters"})
        EXPECT_EQ(ann.ask<C2SUserName>(name).error(), ServerError::UserNameError) << name;
    EXPECT_EQ(ann.ask<C2SUserName>("rosa").error(), ServerError::UserNameExist);
    EXPECT_EQ(ann.ask<C2SUserAge>(101).error(), ServerError::OperateIllegal);
    EXPECT_EQ(ann.ask<C2SUserGender>(3).error(), ServerError::OperateIllegal);
    EXPECT_EQ(ann.ask<C2SUserPortrait>(std::vector<signed char>{'<', 'h'}).error(), ServerError::UserPortraitError);
    EXPECT_EQ(ann.ask<C2SResetStats>(bob.id).error(), ServerError::OperateIllegal);
    // One check after all the refusals is enough: had any of them been stored, the server's name
    // would differ from the one the client remembers.
    EXPECT_EQ(ann.profile().name, ann.name);

    // The limit counts characters, not bytes: these 20 letters take 40 bytes in UTF-8 and pass,
    // while 21 ASCII characters were refused above.
    ann.ask<C2SUserName>("ääääääääääääääääääää");
    EXPECT_EQ(ann.profile().name, "ääääääääääääääääääää");
}

TEST_F(Accounts, ASocialProfileIsTakenOnlyFromItsOwnAccount) {
    ann.ask<C2SUserLogin>(AccountType::Facebook, "77");
    const auto update = [](RemotePlayer& player) {
        return player.ask<C2SUpdateSocialInfo>(AccountType::Facebook, "77", "Ann Lee", 0, "file:///etc/passwd");
    };
    EXPECT_EQ(update(bob).error(), ServerError::UserPidError);
    const auto profile = update(ann).get<S2CUserInfo>();
    EXPECT_EQ(profile.name, "Ann Lee");
    EXPECT_EQ(profile.portraitUrl, "");
}

TEST_F(Accounts, TheSampleAccountHasAPastThatPagesAndExistsOnlyWithASeed) {
    const auto logIn = [](RemotePlayer& player) {
        return player.ask<C2SUserLogin>(AccountType::Email, settings::kSampleEmail,
                                        qel::MD5::hexDigest(settings::kSamplePassword));
    };
    logIn(ann);
    int64_t last = kToday;
    // Each page starts from the last tournament id seen, so 25 records arrive as 10, 10 and 5, and
    // then nothing. The exchange compares every id with its predecessor, also across pages, so a
    // repeated record fails.
    for (const std::size_t size : {10, 10, 5, 0}) {
        const auto page = ann.ask<C2STournamentRecord>(last).get<S2CTournamentRecord>().tournamentRecords;
        EXPECT_THAT(page, SizeIs(size));
        for (const TournamentRecordItem& record : page)
            EXPECT_GT(std::exchange(last, record.tournamentId), record.tournamentId);
    }
    EXPECT_THAT(ann.ask<C2SGiftReceivedList>(ann.id, 20).get<S2CGiftReceivedList>().giftList, SizeIs(5));

    EXPECT_THAT(ann.ask<C2SResetStats>(ann.id), (isBatch<S2CUserGold, S2CUserDiamond, S2CResetStats>()));
    EXPECT_EQ(ann.ask<C2SUserStats>(ann.id).get<S2CUserStats>().gamePlayed, 0);

    // Declared before the server that uses it, so the directory is removed only after that server
    // is gone.
    const TempDir other;
    const server::LocalServer unseeded({.dataDir = other.path()});
    RemotePlayer stranger(unseeded.port(), "stranger");
    EXPECT_EQ(logIn(stranger).error(), ServerError::UserNotExist);
}

} // namespace
} // namespace test
