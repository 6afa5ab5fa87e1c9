#pragma once

#include "framework/core/config/Platforms.h"
#include "framework/core/streams/Record.h"

namespace qel {

/// A login identity of the player.
class Account : public Record<Account> {
public:
    /// An id of `AccountType`.
    int type = AccountType::None;
    /// The device id of a guest, the user id on a social network, or an e-mail address.
    std::string identity;
    /// The digest of an e-mail account's password; empty for the others.
    std::string password;
    /// The account's save file on the device.
    std::string dataPath;

    static void fields(auto& self, auto&& field) {
        field("type", self.type);
        field("identity", self.identity);
        field("password", self.password);
    }

    /// Password and data path do not count.
    bool operator==(const Account& other) const { return type == other.type && identity == other.identity; }

    /// Also makes the data path when `AccountMan::perAccountDataPath` is on.
    void setAccount(int newType, const std::string& newIdentity, const std::string& newPassword);
    void clear();
    /// Derives the data path from type and identity.
    void genDataPath();

    bool saveToLastLoginAccount() const;
    /// A failed read changes nothing. After a logout the read succeeds with no type.
    [[nodiscard]] bool loadFromLastLoginAccount();
};

} // namespace qel
