/*
 * Divides a chosen bet into a stake and a fee, taking the fee out of the bet rather than adding it
 * on top.
 */
#include "Classes/view/live/LiveStake.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"

namespace {

constexpr int kWhole = 100;

int percentOf(int amount, int percent) {
    // Multiplied in 64 bits, since a large bet times a percentage can exceed an int.
    return static_cast<int>(int64_t{amount} * percent / kWhole);
}

} // namespace

LiveStake LiveStake::split(int bet, int gold, int feePercent) {
    if (bet != kAllInBet)
        return {percentOf(bet, kWhole - feePercent), percentOf(bet, feePercent)};
    // Subtracting keeps both parts adding up to all the gold: 999 at 5 percent gives a fee of 49
    // and a stake of 950.
    const int fee = percentOf(gold, feePercent);
    return {gold - fee, fee};
}

LiveStake LiveStake::ofMyBet(int bet) {
    return split(bet, LogicMan::getInstance().getPlayer().gold,
                 ConfigMan::getInstance().getGlobalConfig().liveGamblingEntryFee);
}
