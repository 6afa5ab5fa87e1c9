#pragma once

#include "Classes/logic/model/DiceResult.h"
#include "Classes/logic/model/ServerClock.h"
#include "Classes/logic/rules/ScoreCard.h"

#include <string>

enum class Side { Mine, Opponent };

/// Who sits across the table.
struct Opponent {
    int64_t id = 0;
    std::string name;
    std::string portrait; ///< A URL.
};

/// The box that a player filled last.
struct LastMove {
    int64_t time = serverNow();
    Box box = Box::None;
    int score = -1;
};

/// What turn-based and live matches have in common: two players, a stake and the roll in progress.
class Duel : public qel::Record<Duel> {
public:
    int64_t id = 0;
    int bet = 0; ///< Each side's stake in gold.
    DiceResult roll;
    Opponent opponent;
    int64_t startTime = serverNow();
    LastMove myLastMove;
    LastMove oppLastMove;
    int bonusRollsUsed = 0;

    virtual const ScoreCard& card(Side side) const = 0;
    const LastMove& lastMove(Side side) const { return side == Side::Mine ? myLastMove : oppLastMove; }

    void resetRollData() { roll.resetData(); }
    /// The time of the latest move, or of the start when there has been none.
    int64_t getEndTime() const;

    int getTurnsLeft(Side side) const { return card(side).getTurnsLeft(); }
    int getUpperSubTotal(Side side) const { return card(side).getUpperSubTotal(); }
    int getUpperBonus(Side side) const { return card(side).getUpperBonus(); }
    int getUpperBonus50(Side side) const { return card(side).getUpperBonus50(); }
    int getUpperTotalScore(Side side) const { return card(side).getUpperTotalScore(); }
    int getLowerSubTotal(Side side) const { return card(side).getLowerSubTotal(); }
    int getLowerBonus50(Side side) const { return card(side).getLowerBonus50(); }
    int getLowerTotalScore(Side side) const { return card(side).getLowerTotalScore(); }
    int getTotalScore(Side side) const { return card(side).getTotalScore(); }

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("bet", self.bet);
        field("cur_dice", self.roll);
        field("opp_id", self.opponent.id);
        field("opp_name", self.opponent.name);
        field("opp_portrait", self.opponent.portrait);
        field("start_time", self.startTime);
        field("my_last_rolltime", self.myLastMove.time);
        field("my_last_dicepos", self.myLastMove.box);
        field("my_last_dicescore", self.myLastMove.score);
        field("opp_last_rolltime", self.oppLastMove.time);
        field("opp_last_dicepos", self.oppLastMove.box);
        field("opp_last_dicescore", self.oppLastMove.score);
        field("diamond_usage", self.bonusRollsUsed);
    }
};
