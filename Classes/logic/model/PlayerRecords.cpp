/*
 * Works out shares of games played as percentages, and packs each luck card's type and count into
 * one 64-bit number.
 */
#include "Classes/logic/model/PlayerRecords.h"

namespace {

constexpr int kHalfBits = 32;

} // namespace

// The zero check avoids dividing by zero for a new player; 3 wins in 8 games give 37.5.
float PlayerStats::percentOfGames(int count) const {
    return gamesPlayed == 0 ? 0 : static_cast<float>(count) / static_cast<float>(gamesPlayed) * 100;
}

// Type 2 with count 5 is stored as 8589934597. The count must not be negative, or its sign bits
// would overwrite the type.
void LuckCardDraw::addCard(LuckCardPrize type, int count) {
    m_cards.push_back((static_cast<int64_t>(type) << kHalfBits) | count);
}

LuckCardPrize LuckCardDraw::getRewardType(std::size_t index) const {
    return static_cast<LuckCardPrize>(m_cards.at(index) >> kHalfBits);
}

int LuckCardDraw::getRewardCount(std::size_t index) const {
    // The narrowing drops the high half, and with it the type.
    return static_cast<int>(m_cards.at(index));
}
