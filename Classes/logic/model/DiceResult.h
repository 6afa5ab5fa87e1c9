#pragma once

#include "Classes/logic/rules/Scoring.h"
#include "framework/core/streams/Record.h"

/// The roll in progress.
struct DiceResult : qel::Record<DiceResult> {
    Dice dice{};
    Holds held{};
    int rollCount = 0; ///< The rolls made in this turn.

    void resetData() { *this = {}; }
    bool isFiveKind() const { return dice.front() != -1 && rules::isFiveKind(dice); }

    static void fields(auto& self, auto&& field) {
        for (std::size_t die = 0; die < kDiceCount; ++die) {
            field("dice_score" + std::to_string(die), self.dice[die]);
            field("selected" + std::to_string(die), HoldFlag<decltype(self.held[die])>{self.held[die]});
        }
        field("cur_roll_count", self.rollCount);
    }

private:
    /// Stores a hold as 1; no other number is one.
    template <typename Reference>
    struct HoldFlag {
        Reference held;

        void encode(qel::JsonStream& stream) const { stream.push(held ? 1 : 0); }
        void decode(const qel::JsonStream& stream) {
            int number = 0;
            stream.pop(number);
            held = number == 1;
        }
    };
};
