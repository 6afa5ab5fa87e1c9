#pragma once

#include "Classes/protocol/Message.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The constants of the game.
struct GlobalConfigItem : qel::StreamRecord<GlobalConfigItem> {
    int freeRollMaxCount = 0;
    int resetStatsPrice = 0; ///< In diamonds.
    int lotteryCycle = 0;    ///< Seconds between free spins.
    int standingsCount = 0;
    int tournamentEntryFee = 0;      ///< In diamonds.
    int shareBonus = 0;              ///< In diamonds.
    int luckCardPrice = 0;           ///< In diamonds.
    int rollIntervalMaxTime = 0;     ///< Hours for a move of a turn-based match.
    int liveGamblingEntryFee = 0;    ///< Per cent of the bet.
    int liveRollIntervalMaxTime = 0; ///< Seconds for a move of a live match.
    int betAllInMin = 0;             ///< The least gold for betting all in.
    int liveWaitMaxTime = 0;         ///< Seconds to wait for a live opponent.
    int gemRollMaxTimesInMatch = 0;  ///< Bought rolls per turn.
    int gemRollMaxTimesInLiveMatch = 0;
    int gemRollMaxTimesInTournament = 0;
    std::string gameConfigVersion;

    static void fields(auto& self, auto&& field) {
        field("freeRollMaxCount", self.freeRollMaxCount);
        field("resetStatsPrice", self.resetStatsPrice);
        field("lotteryCycle", self.lotteryCycle);
        field("standingsCount", self.standingsCount);
        field("tournamentEntryFee", self.tournamentEntryFee);
        field("shareBonus", self.shareBonus);
        field("luckCardPrice", self.luckCardPrice);
        field("rollIntervalMaxTime", self.rollIntervalMaxTime);
        field("liveGamblingEntryFee", self.liveGamblingEntryFee);
        field("liveRollIntervalMaxTime", self.liveRollIntervalMaxTime);
        field("betAllInMin", self.betAllInMin);
        field("liveWaitMaxTime", self.liveWaitMaxTime);
        field("gemRollMaxTimesInMatch", self.gemRollMaxTimesInMatch);
        field("gemRollMaxTimesInLiveMatch", self.gemRollMaxTimesInLiveMatch);
        field("gemRollMaxTimesInTournament", self.gemRollMaxTimesInTournament);
        field("gameConfigVersion", self.gameConfigVersion);
    }
};

/// A gift of the gift shop.
struct GiftConfigItem : qel::StreamRecord<GiftConfigItem> {
    int64_t id = 0;
    std::string icon;
    std::string name;
    std::string desc;
    bool diamond = false; ///< The price is in diamonds, not in gold.
    int price = 0;
    bool hot = false;
    std::string animation;
    std::string sfx;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("icon", self.icon);
        field("name", self.name);
        field("desc", self.desc);
        field("diamond", self.diamond);
        field("price", self.price);
        field("hot", self.hot);
        field("animation", self.animation);
        field("sfx", self.sfx);
    }
};

/// A sector of the lottery wheel.
struct LotteryConfigItem : qel::StreamRecord<LotteryConfigItem> {
    int type = 0; ///< A LotteryPrize.
    int count = 0;
    int angleStart = 0;
    int angleEnd = 0;
    bool precious = false;

    static void fields(auto& self, auto&& field) {
        field("type", self.type);
        field("count", self.count);
        field("angleStart", self.angleStart);
        field("angleEnd", self.angleEnd);
        field("precious", self.precious);
    }
};

/// A prize that luck cards can show.
struct LuckCardConfigItem : qel::StreamRecord<LuckCardConfigItem> {
    int type = 0; ///< A LuckCardPrize.
    int count = 0;
    bool precious = false;

    static void fields(auto& self, auto&& field) {
        field("type", self.type);
        field("count", self.count);
        field("precious", self.precious);
    }
};

/// The name of the tournament of one day of the year.
struct TournamentNameConfigItem : qel::StreamRecord<TournamentNameConfigItem> {
    int id = 0;       ///< The month times 100 plus the day.
    std::string name; ///< A localization key.

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
    }
};

/// The prize for a band of ranks, both ends included.
struct TournamentPrizeConfigItem : qel::StreamRecord<TournamentPrizeConfigItem> {
    int rankBegin = 0;
    int rankEnd = 0;
    int prize = 0;
    bool precious = false;

    static void fields(auto& self, auto&& field) {
        field("rankBegin", self.rankBegin);
        field("rankEnd", self.rankEnd);
        field("prize", self.prize);
        field("precious", self.precious);
    }
};

/// Everything about the game that the server tunes.
struct S2CGameConfig : Reply<S2CGameConfig, 200058> {
    std::vector<GiftConfigItem> giftConfig;
    std::vector<LotteryConfigItem> lotteryConfig;
    std::vector<TournamentPrizeConfigItem> tournamentPrizeConfig;
    std::vector<TournamentNameConfigItem> tournamentNameConfig;
    std::vector<LuckCardConfigItem> luckCardConfig;
    std::map<int, std::string> liveMatchCities; ///< A localization key for each bet.
    GlobalConfigItem globalConfig;

    static void fields(auto& self, auto&& field) {
        field("giftConfig", self.giftConfig);
        field("lotteryConfig", self.lotteryConfig);
        field("tournamentPrizeConfig", self.tournamentPrizeConfig);
        field("tournamentNameConfig", self.tournamentNameConfig);
        field("luckCardConfig", self.luckCardConfig);
        field("liveMatchCities", self.liveMatchCities);
        field("globalConfig", self.globalConfig);
    }
};
