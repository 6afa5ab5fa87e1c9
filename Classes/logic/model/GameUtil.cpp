#include "Classes/logic/model/GameUtil.h"

#include "Classes/logic/config/ConfigMan.h"

#include <cstdlib>

int GameUtil::calculateScore(const GameMatch& match, Box box) {
    return rules::calculateScore(match.roll.dice, box, match.isMyTurn() ? match.myData : match.oppData);
}

int GameUtil::calculateScore(const LiveGameMatch& match, Box box) {
    return rules::calculateScore(match.roll.dice, box, match.myData);
}

int GameUtil::calculateScore(const TournamentMatch& run, Box box) {
    return rules::calculateScore(run.roll.dice, box, run.card);
}

int GameUtil::getBonusRollDiamond(int rollCount) {
    return rules::bonusRollPrice(rollCount, ConfigMan::getInstance().getGlobalConfig().freeRollMaxCount);
}

int GameUtil::rollDice() {
    return static_cast<int>(lrand48() % kFaceCount) + 1;
}

int64_t GameUtil::genLocalMatchID() {
    constexpr int kSpread = 1000;
    return serverNow() + lrand48() % kSpread;
}

std::array<int, 3> GameUtil::getSepNumberOfScore(int score) {
    return {score / 100, score % 100 / 10, score % 10};
}
