/*
 * Runs a match between two players on one device, with no request to the server. Rolls are made up
 * as server replies and passed to onPrtcGamblingRoll(), so they are counted, saved and announced
 * like those of an online match. Each action works on the current match and does nothing when
 * there is none.
 */
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/services/Track.h"
#include "Classes/protocol/MatchMessages.h"

namespace {

// Seen from my side: 210 against 195 is a lead of 15 and so a win.
MatchStatus outcomeOf(const GameMatch& match) {
    const int lead = match.getTotalScore(Side::Mine) - match.getTotalScore(Side::Opponent);
    if (lead == 0)
        return MatchStatus::Draw;
    return lead > 0 ? MatchStatus::Won : MatchStatus::Lost;
}

} // namespace

void LogicMan::localCreateGame() {
    int64_t id = GameUtil::genLocalMatchID();
    // Matches are looked up by id, so a generated id that is already taken is counted up until it
    // is free.
    while (m_player.getMatchByID(id))
        ++id;
    GameMatch match = GameMatch::againstSecondPlayer(id);
    match.isLocal = true;
    setCurMatch(m_player.addGameMatch(match));
    Track::startGame(Track::GameKind::LocalGame);
    EventMan::raise(StartGameEvent(getCurMatch()));
}

void LogicMan::localRollDice(const Holds& held) {
    const GameMatchPtr match = getCurMatch();
    if (!match)
        return;
    S2CGamblingRoll roll;
    // Must be the current match's id, or onPrtcGamblingRoll() would not take the dice.
    roll.gamblingId = match->id;
    for (std::size_t die = 0; die < kDiceCount; ++die)
        roll.dice[die] = held[die] ? match->roll.dice[die] : GameUtil::rollDice();
    onPrtcGamblingRoll(roll);
}

void LogicMan::localPlayDice(Box box) {
    const GameMatchPtr match = getCurMatch();
    if (!match || !isValidBox(box))
        return;
    match->playBox(box);
    const bool ended = match->myData.isFull() && match->oppData.isFull();
    if (ended) {
        // The outcome is set before the event and the save, so that both see the finished status.
        // m_curMatch is let go only after the last event, as listeners may still ask for the
        // current match.
        match->setStatus(outcomeOf(*match));
        EventMan::raise(GameOverEvent(match));
    }
    saveData();
    EventMan::raise(kEventTypeDicePlayFinish);
    if (ended)
        m_curMatch.reset();
}

void LogicMan::localGiveUp() {
    const GameMatchPtr match = getCurMatch();
    if (!match)
        return;
    // Whoever has the turn is the one who gives up, as both players share the device.
    match->setStatus(match->isMyTurn() ? MatchStatus::GaveUp : MatchStatus::OpponentGaveUp);
    saveData();
    EventMan::raise(kEventTypeGamblingSurrender);
    m_curMatch.reset();
}
