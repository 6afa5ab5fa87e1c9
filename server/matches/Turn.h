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

    /// Rolls the dice that are not held, whatever the rules.
    void throwDice(Chance& chance, const Holds& held);
    /// Writes the dice into an open box and ends the turn.
    void enter(ScoreCard& card, Box box);

    /// The caller's roll, for diamonds once the free ones are spent.
    void roll(Call& call, const TurnRules& mode, const Holds& held);
    /// Refuses the request unless the dice may go into that box.
    void requirePlayable(const TurnRules& mode, const ScoreCard& card, Box box) const;

    static void fields(auto& self, auto&& field) {
        field("dice", self.dice);
        field("rollCount", self.rollCount);
    }
};

} // namespace server
