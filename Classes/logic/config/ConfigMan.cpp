/*
 * Holds one GameConfig, fills it from a file or from the server's reply, and answers lookups by
 * index, id, rank, date or bet. A reply overwrites the parts that it carries and is then saved to
 * the cache, which loadFile tries before the packaged file. Whatever replaces the gifts must call
 * onLoadConfigData afterwards, because the map by id points into that list.
 */
#include "Classes/logic/config/ConfigMan.h"

#include "BuildSettings.h"
#include "Classes/logic/model/Lookup.h"
#include "engine/files/FileUtils.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"

namespace {

constexpr auto kFile = "cfg/data.xml";

std::string cachePath() {
    return qel::ClientUtils::getInternalDocumentDirectory() + "/" + kFile;
}

// Both ends of a band belong to it: with bands 1 to 1 and 2 to 10, rank 10 finds the second and
// rank 11 finds none.
const TournamentPrizeConfigItem* bandOf(const std::vector<TournamentPrizeConfigItem>& bands, int rank) {
    return firstItem(bands, [&](const auto& band) { return band.rankBegin <= rank && rank <= band.rankEnd; });
}

std::string textOf(const std::map<int, std::string>& texts, int key) {
    const std::string* text = valueOf(texts, key);
    return text ? *text : "";
}

} // namespace

ConfigMan& ConfigMan::getInstance() {
    static engine::Renewable<ConfigMan> s_instance;
    return *s_instance;
}

bool ConfigMan::loadFile() {
    return loadFrom(cachePath()) || loadFrom(engine::FileUtils::getInstance().fullPathForFilename(kFile));
}

bool ConfigMan::loadFrom(const std::string& path) {
    // Loading goes into a local object, so a file that fails halfway cannot leave m_config partly
    // overwritten.
    GameConfig loaded;
    if (path.empty() ||
        !qel::CommonUtils::loadObjectFromFile(path, loaded, settings::kGameConfigKey, settings::kGameConfigOffset,
                                              settings::kGameConfigMask, true))
        return false;
    m_config = std::move(loaded);
    onLoadConfigData();
    return true;
}

bool ConfigMan::saveFile() const {
    return qel::CommonUtils::saveObjectToFile(cachePath(), m_config, settings::kGameConfigKey,
                                              settings::kGameConfigOffset, settings::kGameConfigMask, true);
}

// The prizes of the global ranking are not part of the message: only the file supplies them.
void ConfigMan::onPrtcConfigData(const S2CGameConfig& reply) {
    m_config.globalConfig = reply.globalConfig;
    m_config.gifts = reply.giftConfig;
    m_config.lotterySectors = reply.lotteryConfig;
    m_config.tournamentPrizes = reply.tournamentPrizeConfig;
    // The loop only adds or overwrites days, so without this a day that the reply no longer lists
    // would keep its old name.
    m_config.tournamentNames.clear();
    for (const TournamentNameConfigItem& day : reply.tournamentNameConfig)
        m_config.tournamentNames[day.id] = day.name;
    m_config.liveMatchCities = reply.liveMatchCities;
    m_config.luckCards = reply.luckCardConfig;
    // Assigning the gifts may have moved or destroyed the items that the map by id points to, so
    // it is rebuilt before the next lookup.
    onLoadConfigData();
    saveFile();
}

void ConfigMan::onLoadConfigData() {
    m_giftsById.clear();
    // The loop must go by reference, since the address of a copy would dangle. If two gifts share
    // an id, the later one wins.
    for (const GiftConfigItem& gift : m_config.gifts)
        m_giftsById[gift.id] = &gift;
}

const GiftConfigItem* ConfigMan::getGift(int index) const {
    return itemAt(m_config.gifts, index);
}

const GiftConfigItem* ConfigMan::getGiftByID(int64_t id) const {
    // The map's values are pointers themselves, so this is a pointer to a pointer, and null when
    // the id is unknown.
    const auto* gift = valueOf(m_giftsById, id);
    return gift ? *gift : nullptr;
}

const LotteryConfigItem* ConfigMan::getLottery(int index) const {
    return itemAt(m_config.lotterySectors, index);
}

const TournamentPrizeConfigItem* ConfigMan::getTournamentPrize(int index) const {
    return itemAt(m_config.tournamentPrizes, index);
}

const TournamentPrizeConfigItem* ConfigMan::getTournamentPrizeByRank(int rank) const {
    return bandOf(m_config.tournamentPrizes, rank);
}

const TournamentPrizeConfigItem* ConfigMan::getGlobalRankPrize(int index) const {
    return itemAt(m_config.globalRankPrizes, index);
}

const TournamentPrizeConfigItem* ConfigMan::getGlobalRankPrizeByRank(int rank) const {
    return bandOf(m_config.globalRankPrizes, rank);
}

std::string ConfigMan::getTournamentName(int month, int day) const {
    // The limits keep keys unique: month 3, day 15 gives 315, and so would month 2, day 115. Zero
    // is accepted for both parts.
    const bool isDate = month >= 0 && month <= 12 && day >= 0 && day <= 31;
    return isDate ? textOf(m_config.tournamentNames, month * 100 + day) : "";
}

std::string ConfigMan::getLiveMatchCity(int bet) const {
    return textOf(m_config.liveMatchCities, bet);
}

bool ConfigMan::isLuckCardPrecious(LuckCardPrize type, int count) const {
    // Type and count must both match one entry. A prize that is not in the list counts as not
    // precious.
    const auto* prize = firstItem(m_config.luckCards, [&](const LuckCardConfigItem& card) {
        return LuckCardPrize{card.type} == type && card.count == count;
    });
    return prize && prize->precious;
}
