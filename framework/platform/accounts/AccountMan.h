#pragma once

#include "engine/base/Renewable.h"
#include "framework/platform/accounts/Account.h"
#include "framework/platform/accounts/IAccountData.h"
#include "framework/platform/social/SocialConnectMan.h"

namespace qel {

/// The account that is logged in now, which has no type until a login. Main thread only.
class AccountMan : public Account {
public:
    /// Whether accounts derive their data path from type and identity, or have it assigned.
    bool perAccountDataPath = false;
    /// The key and the file name of the last-login record. The game sets them before the record is first used.
    std::string lastLoginKey;
    std::string lastLoginFileName;

    static AccountMan& getInstance();

    /// The account that is bound to this device.
    [[nodiscard]] const Account& getGuestAccount() const;
    /// The only form in which a password is stored or sent; empty for an empty password.
    [[nodiscard]] std::string digestPassword(const std::string& clearPassword) const;

    /// Makes the account the current one and, unless it has no type, the last-login record.
    void setLoginAccount(const Account& account);
    /// Leaves the social network, saves and resets the data, and empties the last-login record.
    void logout(IAccountData& data);

    // All four are false for an account without a data path.
    [[nodiscard]] bool existGameData(const Account& account) const;
    bool loadGameData(const Account& account, IAccountData& data) const;
    bool saveGameData(const Account& account, IAccountData& data) const;
    bool deleteGameData(const Account& account) const;

    /// Null unless the current account is a social one.
    [[nodiscard]] SocialConnectMan* getCurrentSocialConnect() const;
    [[nodiscard]] bool isSocialAccount(const Account& account) const;
    /// Gets the account's profile without a login dialog; null when its network has nobody or somebody else logged in.
    void fastGetSocialInfo(const Account& account, SocialConnectMan::ProfileCallback callback) const;

private:
    friend engine::Renewable<AccountMan>;

    AccountMan() = default;
};

} // namespace qel
