#pragma once

#include "Classes/protocol/AccountMessages.h"
#include "server/players/User.h"

namespace server {

/// A device or a social-network account that logs in as a user.
struct Identity {
    static constexpr auto kTable = "identities";
    Id id = 0;
    int accountType = 0;
    /// The identity's digest, from `secrets::digestIdentity`.
    std::string name;
    Id userId = 0;

    static void fields(auto& self, auto&& field) {
        field("accountType", self.accountType);
        field("name", self.name);
        field("userId", self.userId);
    }
};

/// A login. Only a user's newest counts; the one before is kept so that its device can be told why it is refused.
struct Session {
    static constexpr auto kTable = "sessions";
    Id id = 0;
    Id userId = 0;
    std::string tokenHash;
    std::string origin;
    bool superseded = false;

    static void fields(auto& self, auto&& field) {
        field("userId", self.userId);
        field("tokenHash", self.tokenHash);
        field("origin", self.origin);
        field("superseded", self.superseded);
    }
};

namespace accounts {

/// The user who is logged in with that token; refuses the request when there is none.
[[nodiscard]] Id authenticate(World& world, const std::string& token);
/// The server's address as that user's device knows it.
[[nodiscard]] std::string originOf(World& world, Id userId);

void logIn(Call& call, const C2SUserLogin& request);
void signUp(Call& call, const C2SSignUp& request);
void bindEmail(Call& call, const C2SEMailBind& request);
void changePassword(Call& call, const C2SUpdatePwd& request);

} // namespace accounts
} // namespace server
