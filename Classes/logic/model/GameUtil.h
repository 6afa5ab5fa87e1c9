#pragma once

#include "Classes/logic/model/GameMatch.h"
#include "Classes/logic/model/LiveGameMatch.h"
#include "Classes/logic/model/TournamentMatch.h"

#include <array>
#include <string>

/// The rules as they apply to the match records, and the texts that describe those records.
class GameUtil {
public:
    GameUtil() = delete;

    /// What the roll in progress would score in that box, for the side to move.
    static int calculateScore(const GameMatch& match, Box box);
    static int calculateScore(const LiveGameMatch& match, Box box);
    static int calculateScore(const TournamentMatch& run, Box box);

    static int getTurnsLeft(const Duel& match, Side side) { return match.getTurnsLeft(side); }
    static int getUpperSubTotal(const Duel& match, Side side) { return match.getUpperSubTotal(side); }
    static int getUpperBonus(const Duel& match, Side side) { return match.getUpperBonus(side); }
    static int getUpperBonus50(const Duel& match, Side side) { return match.getUpperBonus50(side); }
    static int getUpperTotalScore(const Duel& match, Side side) { return match.getUpperTotalScore(side); }
    static int getLowerSubTotal(const Duel& match, Side side) { return match.getLowerSubTotal(side); }
    static int getLowerBonus50(const Duel& match, Side side) { return match.getLowerBonus50(side); }
    static int getLowerTotalScore(const Duel& match, Side side) { return match.getLowerTotalScore(side); }
    static int getTotalScore(const Duel& match, Side side) { return match.getTotalScore(side); }

    /// The diamond price of the next roll after that many in this turn.
    static int getBonusRollDiamond(int rollCount);
    static int rollDice();
    static int64_t genLocalMatchID();
    /// Hundreds, tens and units.
    static std::array<int, 3> getSepNumberOfScore(int score);

    /// The box's localized name.
    static std::string getBoxName(Box box);
    /// The pot.
    static std::string getBet(const GameMatch& match);
    static std::string getStartTime(const GameMatch& match);
    /// "30 on Small straight", with `withAge` followed by how long ago that was.
    static std::string getLastTurnDesc(const GameMatch& match, Side side, bool withAge);
    static std::string getLastTurnDesc(const TournamentMatch& run, bool withAge);
    /// Empty while the match is running.
    static std::string getGameResult(const GameMatch& match);
    /// The day's name if it has one, else its date.
    static std::string getTournamentName(int64_t tournamentId);

    /// A server time as the local "3/7, 14:05".
    static std::string getTimeDesc(int64_t time);
    /// "5 minutes ago".
    static std::string getTimeDifference(int64_t seconds);
    /// "01:02:05".
    static std::string getTimeLeft(int seconds);
    static std::string getDateDesc(int year, int month, int day);
};
