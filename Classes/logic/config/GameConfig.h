/*
 * Groups the tunable game data into one record, which ConfigMan loads and saves whole, and pairs
 * each member with its name in the file.
 */
#pragma once

#include "Classes/protocol/ConfigMessages.h"
#include "framework/core/streams/Record.h"

#include <map>
#include <string>
#include <vector>

/// What the server can tune, in the form of the configuration file.
struct GameConfig : qel::Record<GameConfig> {
    GlobalConfigItem globalConfig;
    std::vector<GiftConfigItem> gifts;
    std::vector<LotteryConfigItem> lotterySectors;
    std::vector<TournamentPrizeConfigItem> tournamentPrizes;
    std::vector<TournamentPrizeConfigItem> globalRankPrizes;
    std::map<int, std::string> tournamentNames; ///< By month * 100 + day.
    std::map<int, std::string> liveMatchCities; ///< By bet.
    std::vector<LuckCardConfigItem> luckCards;

    // The type of self is left open, so that one list serves both a const record and one that can
    // be changed.
    static void fields(auto& self, auto&& field) {
        // These strings belong to the file format, so renaming a member must leave its string
        // alone.
        field("m_globalConfig", self.globalConfig);
        field("m_GiftList", self.gifts);
        field("m_LotteryList", self.lotterySectors);
        field("m_TournamentPrizeList", self.tournamentPrizes);
        field("m_GlobalRankPrizeList", self.globalRankPrizes);
        field("m_TournamentName", self.tournamentNames);
        field("m_LiveMatchCity", self.liveMatchCities);
        field("m_LuckCardList", self.luckCards);
    }
};
