#include "Classes/logic/model/GameMatch.h"

#include "Classes/logic/model/Game.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/protocol/MatchMessages.h"

GameMatch::GamblingData& GameMatch::GamblingData::operator=(const GamblingDataItem& item) {
    userId = item.useId;
    boxes = item.boxes;
    lastGiftId = item.lastGiftId;
    newGiftIds = item.newGiftList;
    return *this;
}

GameMatch GameMatch::againstSecondPlayer(int64_t matchId) {
    GameMatch match;
    match.id = matchId;
    match.m_status = MatchStatus::MyTurn;
    match.opponent.id = matchId;
    match.opponent.name = "Player 2";
    return match;
}

void GameMatch::setStatus(MatchStatus status) {
    if (status == m_status)
        return;
    m_status = status;
    resetRollData();
    Game::getInstance().player.onMatchStatusChange(*this);
}

void GameMatch::playBox(Box box) {
    const bool mine = isMyTurn();
    const int score = GameUtil::calculateScore(*this, box);
    (mine ? myData : oppData)[box] = score;
    (mine ? myLastMove : oppLastMove) = {serverNow(), box, score};
    setStatus(mine ? MatchStatus::OpponentTurn : MatchStatus::MyTurn);
}
