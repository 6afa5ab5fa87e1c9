#pragma once

#include "Classes/logic/model/Player.h"
#include "engine/base/Renewable.h"
#include "framework/platform/accounts/IAccountData.h"

#include <set>
#include <string>

/// What the client knows about the logged-in account; the part under `fields` is the account's save.
class Game final : public qel::Record<Game>, public qel::IAccountData {
public:
    static Game& getInstance();

    Player player;
    std::string email;
    int lastAnnounceId = -1;
    std::string token;
    std::set<std::string> boughtProducts;

    // These belong to the session and not to an account, so a reset keeps them.
    int64_t clockOffset = 0; ///< Server time minus the device's up-time, in seconds.
    bool returnedFromMatch = false;
    std::string helpUrl;

    /// A save that cannot be read leaves the game reset.
    bool load(const std::string& path) override;
    bool save(const std::string& path) override;
    void reset() override;

    void setHelpDocServer(const std::string& server);

    static void fields(auto& self, auto&& field) {
        field("email", self.email);
        field("player", self.player);
        field("lastAnnounceId", self.lastAnnounceId);
    }

private:
    friend engine::Renewable<Game>;

    Game() = default;
};
