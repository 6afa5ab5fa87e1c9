#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/protocol/ChatMessages.h"
#include "Classes/protocol/MatchMessages.h"

namespace {

constexpr int kRollsPerTurn = 3;

void applyListEntry(GameMatch& match, const GamblingProgressItem& entry) {
    match.id = entry.gamblingId;
    match.setStatus(MatchStatus{entry.status});
    match.startTime = entry.startTime;
    match.oppLastMove = {entry.timeDifference, Box{entry.dicePosition}, entry.diceScore};
    match.bet = entry.bet;
    match.opponent = {entry.opponentId, entry.opponentName, entry.opponentPortrait};
}

GameMatch matchOf(const GamblingProgressItem& entry) {
    GameMatch match;
    applyListEntry(match, entry);
    return match;
}

/// A match of the list of everything, which also tells when I moved last.
GameMatch listedMatchOf(const GamblingProgressItem& entry) {
    GameMatch match = matchOf(entry);
    match.myLastMove.time = entry.timeDifference;
    return match;
}

void forgetTurnRolls(GameMatch& match) {
    match.bonusRollsUsed -= std::max(match.roll.rollCount - kRollsPerTurn, 0);
    match.resetRollData();
}

} // namespace

void LogicMan::onPrtcGamblingProgress(const S2CGamblingProgress& reply) {
    takeProgress(reply.gamblingProgressList);
    askAfterUnlisted(reply.gamblingProgressList);
}

void LogicMan::onPrtcGamblingSpecificProgress(const S2CGamblingSpecificProgress& reply) {
    takeProgress({reply.gamblingSpecificProgress});
}

void LogicMan::takeProgress(const std::vector<GamblingProgressItem>& entries) {
    bool hasNews = false;
    for (const GamblingProgressItem& entry : entries) {
        GameMatchPtr match = m_player.getMatchByID(entry.gamblingId);
        // An invitation that I let lapse ends as refused, and leaves my list as my own refusal takes it off.
        if (match && match->getStatus() == MatchStatus::Invited && MatchStatus{entry.status} == MatchStatus::Refused) {
            m_player.removeGameMatch(match->id);
            hasNews = true;
            continue;
        }
        const bool wasOver = match && match->isOver();
        hasNews |= !match || match->getStatus() != MatchStatus{entry.status};
        if (match)
            applyListEntry(*match, entry);
        else
            match = m_player.addGameMatch(matchOf(entry));
        if (!match || wasOver || !match->isOver())
            continue;

        // A list has no cards, so the opponent's closing move is all that is missing from them.
        const LastMove& move = match->oppLastMove;
        if (match->oppData.isOpen(move.box))
            match->oppData[move.box] = move.score;
        m_completedMatches.push_back(match->id);
    }
    if (hasNews)
        saveData();
    EventMan::raise(kEventTypePlayingGameChange);
}

// The poll lists each of my matches until it has told me that the match is over. A running one that it leaves out has
// ended, and the reply that told me so was lost; its own entry still tells how. Once is enough: a match that the server
// does not know would have its error shown at every poll.
void LogicMan::askAfterUnlisted(const std::vector<GamblingProgressItem>& entries) {
    for (const GameMatchPtr& match : m_player.getAllMatches()) {
        const bool isListed = std::ranges::any_of(
            entries, [&](const GamblingProgressItem& entry) { return entry.gamblingId == match->id; });
        if (!match->isLocal && !match->isOver() && !isListed && m_askedUnlisted.insert(match->id).second)
            MsgMan::getInstance().getGamblingProgress(match->id);
    }
}

void LogicMan::onPrtcGamblingAndTournamentInfo(const S2CGamblingAndTournamentInfo& reply) {
    if (!m_rollRecount.isIdle())
        return takeRecountList(reply);
    m_player.clearAllMatches();
    for (const GamblingProgressItem& entry : reply.gamblingList)
        m_player.addGameMatch(listedMatchOf(entry));
    m_player.sortAllMatches();

    m_player.tournament.clearTournamentMatches();
    for (const TournamentDataItem& run : reply.currentTournamentList)
        m_player.tournament.addTournamentMatch(run.tournamentId, run.serialNumber);
    EventMan::raise(kEventTypePlayingGameChange);
}

// Finished and local matches stay; the poll tells of a match that has ended since.
void LogicMan::takeListedMatches(const std::vector<GamblingProgressItem>& entries) {
    for (const GameMatchPtr& match : m_player.getAllMatches()) {
        if (!match->isLocal)
            forgetTurnRolls(*match);
    }
    for (const GamblingProgressItem& entry : entries) {
        if (const GameMatchPtr match = m_player.getMatchByID(entry.gamblingId))
            applyListEntry(*match, entry);
        else
            m_player.addGameMatch(listedMatchOf(entry));
    }
    m_player.sortAllMatches();
}

// This is also how a match is opened: a screen asks for its data while no match is current.
void LogicMan::onPrtcGamblingData(const S2CGamblingData& reply) {
    const bool isRecount = m_rollRecount.endsWith({.id = reply.gamblingId});
    const GameMatchPtr match = m_player.getMatchByID(reply.gamblingId);
    if (!match)
        return;
    const MatchStatus oldStatus = match->getStatus();
    const bool wasMyTurn = match->isMyTurn();
    const int myTurnsLeft = match->myData.getTurnsLeft();
    match->bet = reply.bet;
    match->setStatus(MatchStatus{reply.status});
    match->myData = reply.myData;
    match->oppData = reply.opponentData;
    // A move whose reply was lost has spent the dice of its turn, even when the turn has come round again since.
    if (match->myData.getTurnsLeft() < myTurnsLeft)
        match->resetRollData();
    if (match->getStatus() != oldStatus)
        saveData();
    if (!isFinished(oldStatus) && match->isOver())
        EventMan::raise(GameOverEvent(match));

    const GameMatchPtr current = getCurMatch();
    if (!current) {
        // A board that the player has left meanwhile does not open again.
        if (!match->isMyTurn() || isRecount)
            return;
        setCurMatch(match);
        if (oldStatus == MatchStatus::Invited)
            match->setStatus(MatchStatus::MyTurn);
        return EventMan::raise(StartGameEvent(match));
    }
    // Only the reply to a move ends the board's turn. Any other shows the cards anew, and retold rolls may follow.
    const bool hasMoved = wasMyTurn && (!match->isMyTurn() || match->myData.getTurnsLeft() < myTurnsLeft);
    if (hasMoved)
        match->myLastMove.time = serverNow();
    EventMan::raise(hasMoved && match == current ? kEventTypeDicePlayFinish : kEventTypeUpdateGamblingData);
}

// The dice go to the board's match alone. A roll of another match that I hold was thrown on the server, but the board
// that would count it has been left, or was left when the rolls of its turn were told again.
void LogicMan::onPrtcGamblingRoll(const S2CGamblingRoll& reply) {
    const GameMatchPtr match = getCurMatch();
    if (!match || match->id != reply.gamblingId) {
        if (m_player.getMatchByID(reply.gamblingId))
            m_rollRecount.noteUncountedRoll();
        return;
    }
    match->roll.dice = reply.dice;
    if (++match->roll.rollCount > kRollsPerTurn)
        ++match->bonusRollsUsed;
    saveData();
    EventMan::raise(kEventTypeReceiveDiceResult);
}

void LogicMan::onPrtcGamblingSurrender(const S2CGamblingSurrender& reply) {
    const GameMatchPtr match = m_player.getMatchByID(reply.gamblingId);
    if (!match)
        return;
    match->setStatus(MatchStatus::GaveUp);
    saveData();
    if (match == getCurMatch())
        EventMan::raise(kEventTypeGamblingSurrender);
}

void LogicMan::onPrtcMatchMe(const S2CMatchMe& reply) {
    EventMan::raise(MatchBuddyFinishEvent(reply.result));
    if (reply.result)
        MsgMan::getInstance().getGamblingData(reply.gamblingId);
}

void LogicMan::onPrtcInviteOpponentMsg(const S2CInviteOpponentMsg& reply) {
    if (reply.answer || !m_player.getMatchByID(reply.gamblingId))
        return;
    m_player.removeGameMatch(reply.gamblingId);
    saveData();
    EventMan::raise(kEventTypeRefuseRequest);
}

void LogicMan::onPrtcGamblingPlayPush(const S2CGamblingPlayPush& push) {
    if (m_isLogin)
        MsgMan::getInstance().getGamblingProgress(qel::parseLeadingInteger(push.gamblingId));
}

void LogicMan::onPrtcGamblingNewChatMark(const S2CGamblingNewChatMark& reply) {
    for (const int64_t partner : reply.opponentIdList)
        m_player.chat.setNewMsg(partner, true);
    EventMan::raise(kEventTypePlayingGameChange);
}

void LogicMan::onPrtcGamblingNewGiftMark(const S2CGamblingNewGiftMark& reply) {
    for (const int64_t matchId : reply.gamblingIdList) {
        if (const GameMatchPtr match = m_player.getMatchByID(matchId))
            match->newGift = true;
    }
    EventMan::raise(kEventTypePlayingGameChange);
}

void LogicMan::onPrtcFlushMainData(const S2CFlushMainData&) {
    Screens::getInstance().stopBusy();
    MsgMan::getInstance().getAllGamblingData();
}
