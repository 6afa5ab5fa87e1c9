/*
 * Builds the catalog from two JSON files, catalog.json for the server's own settings and game.json
 * for the game's, and joins them into one object. A file that cannot be read ends the loading with
 * an exception that names it.
 */
#include "server/base/Catalog.h"

#include "framework/core/streams/JsonText.h"
#include "server/base/ServedFiles.h"

#include <fmt/format.h>

namespace server {
namespace {

/// The source of the configuration file that is packaged with the app.
struct GameFile : qel::Record<GameFile> {
    S2CGameConfig game;
    std::vector<TournamentPrizeConfigItem> allTimePrizes;
    // Ordered by its key, so the names are later added to the configuration by ascending day.
    std::map<int, std::string> tournamentNames;

    static void fields(auto& self, auto&& field) {
        field("m_globalConfig", self.game.globalConfig);
        field("m_GiftList", self.game.giftConfig);
        field("m_LotteryList", self.game.lotteryConfig);
        field("m_TournamentPrizeList", self.game.tournamentPrizeConfig);
        field("m_GlobalRankPrizeList", self.allTimePrizes);
        field("m_TournamentName", self.tournamentNames);
        field("m_LiveMatchCity", self.game.liveMatchCities);
        field("m_LuckCardList", self.game.luckCardConfig);
    }
};

template <typename Record>
Record read(std::string_view path) {
    Record record;
    // A file that is not found is decoded as empty text, which is not valid JSON, so it shares the
    // error of a malformed one.
    if (!qel::decodeJson(findServedFile(path).value_or(""), record))
        throw std::runtime_error(fmt::format("{} cannot be read", path));
    return record;
}

} // namespace

Catalog Catalog::load(const std::filesystem::path& resourceDir) {
    // Catalog::fields leaves out game, allTimePrizes and resourceDir, so this read does not fill
    // them and the lines below must.
    auto catalog = read<Catalog>("catalog.json");
    const auto file = read<GameFile>("game.json");
    catalog.resourceDir = resourceDir;
    catalog.game = file.game;
    catalog.allTimePrizes = file.allTimePrizes;
    // Must follow the assignment of game, which would overwrite the added items. An entry 3 with
    // the name "X" becomes an item with id 3 and name "X".
    for (const auto& [day, name] : file.tournamentNames) {
        TournamentNameConfigItem& item = catalog.game.tournamentNameConfig.emplace_back();
        item.id = day;
        item.name = name;
    }
    return catalog;
}

} // namespace server
