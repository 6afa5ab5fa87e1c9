/*
 * Checks how the account manager stores, restores and forgets the login, and how it picks the
 * social network that belongs to an account. The tests share the AccountMan singleton, whose key
 * and file name for the last login are set by the fixture before anything is read or written.
 * GameData and Network stand in for the game's save data and for a social network, and they record
 * what is asked of them. Tests on stored logins read the file back through Account, or write a bad
 * one in its place.
 */
#include "BuildSettings.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/platform/accounts/AccountMan.h"
#include "tests/support/SandboxTest.h"

#include <gmock/gmock.h>

namespace {

using namespace qel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Notes each step in order instead of touching a file, so a test can check both what was done and
// when.
struct GameData final : IAccountData {
    test::Lines steps;

    bool load(const std::string& path) override { return note("load " + path); }
    bool save(const std::string& path) override { return note("save " + path); }
    void reset() override { note("reset"); }
    // Reports success every time, so load and save can pass the result straight on.
    bool note(const std::string& step) {
        steps.push_back(step);
        return true;
    }
};

// A network that answers at once and without a server. It enters itself in the shared registry by
// address, so the tests can compare the returned pointers with their own objects.
struct Network final : SocialConnectMan {
    int accountType;
    bool invites = true;
    SocialInfo profile;

    explicit Network(int type) : accountType(type) { addSocialConnectMan(this); }

    // The caller gets the address of the member and not a copy, which lets a test tell whose
    // profile was given.
    void getSocialInfo(ProfileCallback callback, bool) override { callback(&profile); }
    // The emptied identity is the sign by which a test sees that the logout got here.
    void socialLogout() override { profile.identity.clear(); }
    int getAccountType() const override { return accountType; }
    bool canAppInvites() const override { return invites; }
    void appInvites(ResultCallback) override {}
    bool canShare() const override { return true; }
    void share(const std::string&, const std::string&, const std::string&, const std::string&,
               ResultCallback) override {}
};

Account account(int type, const std::string& identity, const std::string& password = "") {
    Account made;
    made.setAccount(type, identity, password);
    return made;
}

class AccountTest : public test::SandboxTest {
protected:
    AccountTest() {
        accounts.lastLoginKey = "a key of the test";
        accounts.lastLoginFileName = "last-login";
    }

    AccountMan& accounts = AccountMan::getInstance();
};

TEST_F(AccountTest, TheLastLoginSurvivesARestartAndIsUnreadableOnDisk) {
    inEarlierLaunch([&] {
        accounts.setLoginAccount(account(AccountType::Email, "ann@example.com", accounts.digestPassword("abc")));
        // Setting an empty account does not overwrite the stored login, so Ann's record is the one
        // found after the restart.
        accounts.setLoginAccount(Account());
    });

    Account last;
    ASSERT_TRUE(last.loadFromLastLoginAccount());
    EXPECT_TRUE(last == account(AccountType::Email, "ann@example.com"));
    // Comparing accounts leaves the password out, as the line above shows, so it is checked by
    // itself. What is kept is the MD5 digest in capital hex digits, here that of "abc".
    EXPECT_EQ(last.password, "90DAD17FCFF9DC007EECF3757E79146E");
    EXPECT_THAT(*CommonUtils::readFile(ClientUtils::getInternalDocumentDirectory() + "/last-login"),
                Not(HasSubstr("ann@")));
    EXPECT_EQ(accounts.digestPassword(""), "");
}

TEST_F(AccountTest, ARecordThatCannotBeReadLeavesTheAccountAlone) {
    const std::string path = ClientUtils::getInternalDocumentDirectory() + "/last-login";
    Account kept = account(AccountType::Android, "device");
    // No file exists yet, which is the first of three ways to fail. Next comes a file that cannot
    // be decoded, then files that decode to the wrong content.
    EXPECT_FALSE(kept.loadFromLastLoginAccount());

    CommonUtils::writeFile(path, "damaged");
    EXPECT_FALSE(kept.loadFromLastLoginAccount());

    // The last text has a usable type before an identity of the wrong shape. All fields must be
    // checked before any is taken over, or the account would be left half changed.
    for (const char* text : {"no JSON", "[1]", R"({"type": 7, "identity": {"of": "the wrong shape"}})"}) {
        // Key, offset and mask are the ones the reader uses, so decoding succeeds and the refusal
        // has to come from the content.
        ASSERT_TRUE(CommonUtils::saveDataToFile(path, text, accounts.lastLoginKey, settings::kLastLoginOffset,
                                                settings::kLastLoginMask, true));
        EXPECT_FALSE(kept.loadFromLastLoginAccount()) << text;
    }
    EXPECT_TRUE(kept == account(AccountType::Android, "device"));
}

TEST_F(AccountTest, LoggingOutLeavesTheNetworkSavesTheGameAndForgetsTheAccount) {
    Network facebook(AccountType::Facebook);
    facebook.profile.identity = "42";
    Account player = account(AccountType::Facebook, "42");
    player.dataPath = "save-42";
    accounts.setLoginAccount(player);

    GameData data;
    accounts.logout(data);
    // The second logout finds nobody logged in and must neither save nor reset again.
    accounts.logout(data);

    EXPECT_THAT(data.steps, ElementsAre("save save-42", "reset"));
    EXPECT_THAT(facebook.profile.identity, IsEmpty());
    EXPECT_FALSE(accounts.loadGameData(accounts, data));
    // The record can still be read after a logout, but it holds no account, so loading it turns
    // the Facebook account into type None.
    ASSERT_TRUE(player.loadFromLastLoginAccount());
    EXPECT_EQ(player.type, AccountType::None);
}

TEST_F(AccountTest, TheGuestIsTheDeviceAndAccountsCanHaveSaveFilesOfTheirOwn) {
    EXPECT_TRUE(accounts.getGuestAccount() == account(AccountType::Android, ClientUtils::getUDID()));

    // Must be set before the account is made, since setAccount works out the data path at that
    // moment.
    accounts.perAccountDataPath = true;
    const Account player = account(AccountType::Facebook, "42");
    EXPECT_EQ(player.dataPath, ClientUtils::getInternalDocumentDirectory() + "/68834D570E33AD06558DEE9460276BC1");
    CommonUtils::writeFile(player.dataPath, "save");
    EXPECT_TRUE(accounts.existGameData(player));
    EXPECT_TRUE(accounts.deleteGameData(player));
    EXPECT_FALSE(accounts.existGameData(player));
}

TEST_F(AccountTest, AQuickProfileIsGivenOnlyForThePersonWhoIsLoggedIn) {
    Network facebook(AccountType::Facebook);
    facebook.profile.identity = "42";
    std::vector<const SocialInfo*> answers;
    // The first account matches the network's profile, the second is another person on the same
    // network, and the third has a type for which no network is registered. The callback is called
    // in each case, with null for a refusal.
    for (const Account& asked : {account(AccountType::Facebook, "42"), account(AccountType::Facebook, "43"),
                                 account(AccountType::Email, "42")})
        accounts.fastGetSocialInfo(asked, [&](const SocialInfo* profile) { answers.push_back(profile); });

    EXPECT_THAT(answers, ElementsAre(&facebook.profile, nullptr, nullptr));
}

TEST_F(AccountTest, TheCurrentAccountsNetworkIsOfferedFirst) {
    Network facebook(AccountType::Facebook);
    Network qq(AccountType::QQ);
    Network weiXin(AccountType::WeiXin);
    accounts.setLoginAccount(account(AccountType::WeiXin, "42"));
    // The current account's network moves to the front, and the others keep the order in which
    // they were registered.
    EXPECT_THAT(SocialConnectMan::getSharableSocialPlatforms(false), ElementsAre(&weiXin, &facebook, &qq));
    EXPECT_THAT(SocialConnectMan::getSharableSocialPlatforms(true), ElementsAre(&weiXin));

    // With these two unable to invite, QQ is the first that remains. The flag therefore means the
    // first suitable network, not the current account's.
    weiXin.invites = facebook.invites = false;
    EXPECT_THAT(SocialConnectMan::getAppInvitableSocialPlatforms(true), ElementsAre(&qq));
}

} // namespace
