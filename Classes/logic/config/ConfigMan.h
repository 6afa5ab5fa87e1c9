#pragma once

#include "Classes/logic/config/GameConfig.h"
#include "Classes/logic/rules/Codes.h"
#include "engine/base/Renewable.h"

/// The game configuration: packaged with the app, replaced by the server and cached on the device.
/// Lookups answer with null or an empty text when there is no such entry.
class ConfigMan {
public:
    static ConfigMan& getInstance();

    /// Reads the cached configuration, else the packaged one. When neither can be read, nothing changes.
    bool loadFile();
    bool saveFile() const;
    void onPrtcConfigData(const S2CGameConfig& reply);

    const GlobalConfigItem& getGlobalConfig() const { return m_config.globalConfig; }

    const std::vector<GiftConfigItem>& getGifts() const { return m_config.gifts; }
    const GiftConfigItem* getGift(int index) const;
    const GiftConfigItem* getGiftByID(int64_t id) const;
    const LotteryConfigItem* getLottery(int index) const;
    const TournamentPrizeConfigItem* getTournamentPrize(int index) const;
    const TournamentPrizeConfigItem* getTournamentPrizeByRank(int rank) const;
    const TournamentPrizeConfigItem* getGlobalRankPrize(int index) const;
    const TournamentPrizeConfigItem* getGlobalRankPrizeByRank(int rank) const;
    /// A localization key.
    std::string getTournamentName(int month, int day) const;
    /// A localization key.
    std::string getLiveMatchCity(int bet) const;
    bool isLuckCardPrecious(LuckCardPrize type, int count) const;

    /// What rating the app earns. The server tells at every start, so it is not stored.
    int getRateReward() const { return m_rateReward; }
    void setRateReward(int reward) { m_rateReward = reward; }

private:
    friend engine::Renewable<ConfigMan>;

    ConfigMan() = default;

    bool loadFrom(const std::string& path);
    void onLoadConfigData();

    GameConfig m_config;
    std::map<int64_t, const GiftConfigItem*> m_giftsById;
    int m_rateReward = 0;
};
