/*
 * Plays a scripted match for the tutorial: each method changes the one shared match first and
 * raises its event last, so listeners see the finished state. startGuide() resets that same
 * object, so pointers from getMatch() stay good.
 */
#include "Classes/logic/tutorial/GuideLogic.h"

#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/model/GameUtil.h"

GuideLogic& GuideLogic::getInstance() {
    static engine::Renewable<GuideLogic> s_instance;
    return *s_instance;
}

GuideLogic::GuideLogic()
    : m_match(std::make_shared<GameMatch>(GameMatch::againstSecondPlayer(GameUtil::genLocalMatchID()))) {}

void GuideLogic::startGuide() {
    m_step = Step::RollFiveKind;
    m_match->setStatus(MatchStatus::MyTurn);
    m_match->resetRollData();
    m_match->myData.resetData();
    m_match->oppData.resetData();
}

void GuideLogic::rollFiveOfKind() {
    DiceResult& roll = m_match->roll;
    roll.dice.fill(1);
    roll.held = {};
    roll.rollCount = 1;
    EventMan::raise(kEventTypeReceiveDiceResult);
}

void GuideLogic::rollDice() {
    Dice& dice = m_match->roll.dice;
    // The count is read before it grows, so case 0 is the first roll.
    switch (m_match->roll.rollCount++) {
    case 0: dice = {1, 2, 3, 2, 1}; break;
    // Keeps 1, 2, 3 and makes 1, 2, 3, 4, 6; the next roll turns the 6 into 5.
    case 1: dice = {dice[0], dice[1], dice[2], 4, 6}; break;
    case 2: dice.back() = 5; break;
    default: break;
    }
    EventMan::raise(kEventTypeReceiveDiceResult);
}

void GuideLogic::playScore(Box box) {
    // The score needs the dice, so it is worked out before the roll is reset.
    const int score = rules::calculateScore(m_match->roll.dice, box, m_match->myData);
    m_match->myData[box] = score;
    m_match->myLastMove = {serverNow(), box, score};
    m_match->setStatus(MatchStatus::OpponentTurn);
    m_match->resetRollData();
    EventMan::raise(kEventTypeDicePlayFinish);
}
