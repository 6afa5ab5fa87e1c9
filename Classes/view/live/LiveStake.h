#pragma once

#include "Classes/logic/events/Events.h"

/// A chosen bet, split into what goes into the pot and what the house keeps.
struct LiveStake {
    int stake = 0;
    int entryFee = 0;

    /// The bet is an amount, or `kAllInBet` for all of `gold`.
    [[nodiscard]] static LiveStake split(int bet, int gold, int feePercent);
    /// The same with the player's gold and the configured fee.
    [[nodiscard]] static LiveStake ofMyBet(int bet);

    [[nodiscard]] LivePairing against(const Opponent& opponent) const {
        return {.opponent = opponent, .bet = stake, .entryFee = entryFee};
    }

    bool operator==(const LiveStake&) const = default;
};
