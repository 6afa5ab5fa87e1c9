#pragma once

#include "Classes/logic/rules/ScoreCard.h"
#include "server/base/World.h"

namespace server {

/// How the turns of one mode of play differ from the others'.
struct TurnRules {
    int GlobalConfigItem::*boughtRollLimit;
    ServerError noRollsLeft;
    ServerError notRolledYet;
    ServerError boxUsed;
};

/// The dice of the turn in progress.
struct Turn {
    Dice dice{};
    int rollCount = 0;
    int forgottenRolls = 0; ///< The rolls that the client has dropped with its records.

    /// Rolls the dice that are not held, whatever the rules.
    void throwDice(Chance& chance, const Holds& held);
    /// Writes the dice into an open box and ends the turn.
    void enter(ScoreCard& card, Box box);

    /// The caller's roll, for diamonds once the free ones are spent.
    void roll(Call& call, const TurnRules& mode, const Holds& held);
    /// Refuses the request unless the dice may go into that box.
    void requirePlayable(const TurnRules& mode, const ScoreCard& card, Box box) const;

    /// Notes that the client no longer knows of this turn's rolls.
    void noteForgotten() { forgottenRolls = rollCount; }
    /// Sends the dice once for each forgotten roll, since a client knows how many there were only by counting them.
    void retell(Call& call, const S2CProtocolBase& roll);

    static void fields(auto& self, auto&& field) {
        field("dice", self.dice);
        field("rollCount", self.rollCount);
        field("forgottenRolls", self.forgottenRolls);
    }
};

} // namespace server
