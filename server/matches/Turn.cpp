/*
 * Carries a turn from its first roll to the box it is written into: the checks come first, then
 * the payment, then the dice, and the caller saves the changed turn afterwards.
 */
#include "server/matches/Turn.h"

#include "Classes/logic/rules/Scoring.h"
#include "server/players/Wallet.h"

#include <algorithm>

namespace server {

void Turn::throwDice(Chance& chance, const Holds& held) {
    for (std::size_t i = 0; i < kDiceCount; ++i) {
        if (!held[i])
            dice[i] = chance.rollDie();
    }
    ++rollCount;
}

void Turn::enter(ScoreCard& card, Box box) {
    // The score is worked out while the card still lacks it. The reset then clears the dice and
    // both roll counts.
    card[box] = rules::calculateScore(dice, box, card);
    *this = {};
}

void Turn::roll(Call& call, const TurnRules& mode, const Holds& held) {
    const int freeRolls = call.config().freeRollMaxCount;
    // With 3 free and 2 bought rolls allowed, a request at `rollCount` 5 is refused.
    require(rollCount < freeRolls + call.config().*mode.boughtRollLimit, mode.noRollsLeft);
    require(rollCount > 0 || held == Holds{}, mode.notRolledYet);
    require(std::ranges::count(held, false) > 0, ServerError::GamblingDiceFixedError);

    // The price depends on the rolls made so far, so it is charged before `throwDice` raises the
    // count.
    wallet::charge(call, call.userId, Currency::Diamonds, rules::bonusRollPrice(rollCount, freeRolls));
    wallet::tellChanges(call);
    throwDice(call.chance, held);
}

void Turn::requirePlayable(const TurnRules& mode, const ScoreCard& card, Box box) const {
    require(isValidBox(box), ServerError::OperateIllegal);
    // A move that is sent twice must hear that its box is used, not that the dice are gone.
    require(card.isOpen(box), mode.boxUsed);
    require(rollCount > 0, mode.notRolledYet);
}

void Turn::retell(Call& call, const S2CProtocolBase& roll) {
    for (; forgottenRolls > 0; --forgottenRolls)
        call.send(roll);
}

} // namespace server
