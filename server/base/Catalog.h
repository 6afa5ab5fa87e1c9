#pragma once

#include "Classes/protocol/ConfigMessages.h"
#include "Classes/protocol/RewardMessages.h"
#include "Classes/protocol/ShopMessages.h"
#include "Classes/protocol/StartupMessages.h"
#include "server/base/Columns.h"

#include <filesystem>

namespace server {

/// A player whom the server plays itself.
struct HousePlayer : qel::Record<HousePlayer> {
    std::string name;
    int gender = 0;
    int age = 0;
    int bestScore = 0; ///< No tournament run of theirs goes higher.

    static void fields(auto& self, auto&& field) {
        field("name", self.name);
        field("gender", self.gender);
        field("age", self.age);
        field("bestScore", self.bestScore);
    }
};

/// Everything that the server is tuned with: the game's configuration, which the app also carries, and its own.
struct Catalog : qel::Record<Catalog> {
    S2CGameConfig game;
    std::vector<TournamentPrizeConfigItem> allTimePrizes;
    /// The folder from which resource updates are served.
    std::filesystem::path resourceDir;

    int startingGold = 0;
    int startingDiamonds = 0;
    Seconds shareCoolDown = 0;
    RateParam rating;
    qel::GooglePlayShopConfig shop;
    std::vector<qel::AdLocationConfig> adLocations;
    qel::AdLogicConfig adPolicy;
    std::vector<AnnouncementItem> announcements;
    std::vector<HousePlayer> housePlayers;
    std::vector<std::string> smallTalk;

    [[nodiscard]] static Catalog load(const std::filesystem::path& resourceDir);

    static void fields(auto& self, auto&& field) {
        field("startingGold", self.startingGold);
        field("startingDiamonds", self.startingDiamonds);
        field("shareCoolDown", self.shareCoolDown);
        field("rating", self.rating);
        field("shop", self.shop);
        field("adLocations", self.adLocations);
        field("adPolicy", self.adPolicy);
        field("announcements", self.announcements);
        field("housePlayers", self.housePlayers);
        field("smallTalk", self.smallTalk);
    }
};

} // namespace server
