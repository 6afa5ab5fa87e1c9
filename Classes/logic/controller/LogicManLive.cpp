/*
 * Handles the server's messages about live matches, from finding an opponent or answering a
 * challenge to the final result. Replies and pushes are brought to one form, written into the
 * single record m_liveMatch and then announced through EventMan, so listeners find the record
 * already up to date. The pairing arrives first and leaves the opponent in the record; the match
 * data that follows brings id, status and cards. Results of a match other than the one in the
 * record go to m_completedLiveMatches, and challenges wait in m_liveChallenges until a screen can
 * show them.
 */
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/protocol/LiveMessages.h"

#include <algorithm>

namespace {

using Turn = LiveMatchUpdateData::Turn;

// Rolls 1 to 3 of a turn leave the bonus count alone; the roll numbered 4 raises it by one.
constexpr int kFirstBonusRoll = 4;

// Replies carry their ids as numbers, pushes as decimal text.
int64_t numberOf(int64_t number) {
    return number;
}

int64_t numberOf(const std::string& text) {
    return qel::parseLeadingInteger(text);
}

Opponent opponentOf(const auto& message) {
    return {numberOf(message.opponentId), message.opponentName, message.portraitUrl};
}

// Works for replies and pushes alike, because the numberOf() overload is picked by the type of the
// id field.
LivePairing pairingOf(const auto& message) {
    return {opponentOf(message), numberOf(message.liveGamblingId), message.bet, message.entryFee};
}

/// The first box in which the card has changed, or nothing scored in the first box.
LastMove moveBetween(const ScoreCard& before, const ScoreCard& after) {
    for (const Box box : kAllBoxes) {
        if (before[box] != after[box])
            return {serverNow(), box, after[box]};
    }
    return {serverNow(), Box::Ones, 0};
}

} // namespace

// --- Finding an opponent

void LogicMan::takeLivePairing(const LivePairing& pairing) {
    m_liveMatch->opponent = pairing.opponent;
    m_liveMatch->bet = pairing.bet;
}

void LogicMan::onPrtcLiveMatchMe(const S2CLiveMatchMe& reply) {
    if (reply.matched)
        m_player.gold = reply.userGold;
    takeLivePairing(pairingOf(reply));
    EventMan::raise(LiveMatchMeResultEvent(reply.matched, pairingOf(reply)));
}

void LogicMan::onPrtcLiveMatchedPush(const S2CLiveMatchedPush& push) {
    // A push is not the answer to a request and can arrive while nobody is logged in; it must not
    // touch the player's gold or the record then.
    if (!m_isLogin)
        return;
    m_player.gold = push.userGold;
    takeLivePairing(pairingOf(push));
    EventMan::raise(LiveMatchMeOKEvent(pairingOf(push)));
}

void LogicMan::onPrtcLiveMatchMeCancel(const S2CLiveMatchMeCancel&) {
    EventMan::raise(kEventTypeLiveMatchCancel);
}

// --- My challenge to a friend

void LogicMan::onPrtcLiveMatchFriend(const S2CLiveMatchFriend&) {
    EventMan::raise(kEventTypeLiveMatchFriendStart);
}

void LogicMan::onPrtcLiveMatchFriendAnswer(const S2CLiveMatchFriendAnswer& reply) {
    const ChallengeAnswer answer{reply.result};
    // No answer yet changes nothing and raises nothing. A refusal is announced below, but leaves
    // gold and pairing as they were.
    if (answer == ChallengeAnswer::Pending)
        return;
    if (answer == ChallengeAnswer::Accepted) {
        m_player.gold = reply.userGold;
        takeLivePairing(pairingOf(reply));
    }
    EventMan::raise(LiveMatchFriendReply(answer, reply.opponentName, reply.liveGamblingId));
}

void LogicMan::onPrtcLiveFriendAnswerPush(const S2CLiveFriendAnswerPush& push) {
    if (!m_isLogin)
        return;
    if (push.result) {
        m_player.gold = push.userGold;
        takeLivePairing(pairingOf(push));
    }
    const auto answer = push.result ? ChallengeAnswer::Accepted : ChallengeAnswer::Pending;
    EventMan::raise(LiveMatchFriendReply(answer, push.opponentName, numberOf(push.liveGamblingId)));
}

void LogicMan::onPrtcLiveMatchFriendCancel(const S2CLiveMatchFriendCancel&) {
    EventMan::raise(kEventTypeLiveMatchCancel);
}

// --- A friend's challenge to me

void LogicMan::onPrtcLiveFriendNoticePush(const S2CLiveFriendNoticePush& push) {
    // One challenge at most waits per challenger, and none is queued while the same friend's
    // challenge is on the screen, so a repeated push does not ask the player twice.
    const Opponent challenger = opponentOf(push);
    const bool queued = std::ranges::any_of(
        m_liveChallenges, [&](const LiveMatchChallenge& waiting) { return waiting.challenger.id == challenger.id; });
    if (m_isLogin && !queued && !Screens::getInstance().isShowingChallengeFrom(challenger.id))
        m_liveChallenges.push_back({challenger, push.bet});
}

// Needs at least one waiting challenge, since front() is read unchecked. The challenge leaves the
// queue only once it has been shown; otherwise it stays first in line for the next call.
void LogicMan::processLiveChallenge() {
    if (Screens::getInstance().showChallenge(m_liveChallenges.front()) == Screens::Prompt::Shown)
        m_liveChallenges.pop_front();
}

// --- The running match

void LogicMan::onPrtcLiveGamblingData(const S2CLiveGamblingData& reply) {
    LiveGameMatch& match = *m_liveMatch;
    const bool isRunning = match.id != 0 && !match.isOver();
    // A late word on a match that has ended must not take the place of the one being played.
    if (isRunning && match.id != reply.liveGamblingId && isFinished(LiveStatus{reply.status}))
        return;
    // The record may still hold a match that has ended, or that was left for a challenge. The opponent is the new one.
    if (match.id != reply.liveGamblingId && (match.isOver() || !isFinished(LiveStatus{reply.status}))) {
        // The opponent came with the pairing and is not taken from this reply, so it has to be
        // carried across the reset.
        const Opponent opponent = match.opponent;
        match.resetData();
        match.opponent = opponent;
    }

    // Copied after the reset and before the new values go in, as the turn change is found by
    // comparing the two states. An id of 0 in the copy means that no match was held, so there is
    // no earlier state to compare and the match is announced as started.
    const LiveGameMatch before = match;
    match.id = reply.liveGamblingId;
    match.bet = reply.bet;
    match.setStatus(LiveStatus{reply.status});
    match.myData = reply.myData;
    match.oppData = reply.opponentData;
    match.timestamp = reply.timestamp;
    if (before.id == 0)
        return EventMan::raise(kEventTypeLiveMatchStartGame);

    const bool ended = match.isOver() && !before.isOver();
    // The end of the match counts as the end of a turn, so that the closing move is reported too.
    // If the opponent was to move and the reply shows 20 in a box that was open, the event carries
    // that box and 20. Where the push of the move has already passed the turn, the copy no longer
    // shows the opponent's turn and the move is not reported again.
    if (before.isOppTurn() && (match.isMyTurn() || ended)) {
        const LastMove move = moveBetween(before.oppData, match.oppData);
        match.oppLastMove = move;
        EventMan::raise(LiveMatchUpdateData(Turn::PassedToMe, ended, move.box, move.score));
    } else if (before.isMyTurn() && (match.isOppTurn() || ended)) {
        match.myLastMove.time = serverNow();
        EventMan::raise(LiveMatchUpdateData(Turn::PassedToOpponent, ended));
    } else {
        EventMan::raise(LiveMatchUpdateData(Turn::Unchanged, ended));
    }
}

void LogicMan::onPrtcLiveGamblingRoll(const S2CLiveGamblingRoll& reply) {
    LiveGameMatch& match = *m_liveMatch;
    // An id of 0 means that no match is held. Dice for any other match than the held one are
    // dropped, as they would overwrite the roll on the board.
    if (match.id == 0 || match.id != reply.liveGamblingId)
        return;
    match.roll.dice = reply.dice;
    match.roll.held = reply.held;
    // The count is the server's own and is stored, not added up here, unlike in
    // onPrtcGamblingRoll().
    match.roll.rollCount = reply.rollCount;
    if (reply.rollCount == kFirstBonusRoll)
        ++match.bonusRollsUsed;
    EventMan::raise(kEventTypeLiveMatchMyDiceResult);
}

// The opponent's move can arrive twice, by push and by poll; only the first fills the box.
void LogicMan::onPrtcLiveGamblingPartResultPush(const S2CLiveGamblingPartResultPush& push) {
    LiveGameMatch& match = *m_liveMatch;
    const Box box{push.position};
    // Both ids come as text and are compared as numbers. The opponent must fit as well as the
    // match, because the score goes straight onto the opponent's card.
    const bool isThisMatch =
        numberOf(push.liveGamblingId) == match.id && numberOf(push.opponentId) == match.opponent.id;
    if (!m_isLogin || !isThisMatch || !match.oppData.isOpen(box))
        return;
    match.oppData[box] = push.score;
    match.setStatus(LiveStatus{push.gamblingStatus});
    match.timestamp = numberOf(push.timestamp);
    match.oppLastMove = {serverNow(), box, push.score};
    EventMan::raise(LiveMatchOppSubmit(box, push.score, static_cast<int32_t>(match.timestamp)));
}

void LogicMan::onPrtcLiveGamblingResultPush(const S2CLiveGamblingResultPush& push) {
    if (!m_isLogin)
        return;
    // The gold is taken whichever match the result belongs to.
    m_player.gold = push.userGold;
    const int64_t id = numberOf(push.liveGamblingId);
    // Id 0 is ruled out first, as it would otherwise equal the id of a record that holds no match.
    const bool isRunning = id != 0 && id == m_liveMatch->id;
    // For the held match this is the shared record itself, so the writes below change what the
    // board shows. For any other it is a new record that gets only id, status, bet and opponent,
    // and no cards.
    const LiveGameMatchPtr match = isRunning ? m_liveMatch : std::make_shared<LiveGameMatch>();
    match->id = id;
    match->setStatus(LiveStatus{push.result});
    match->bet = push.bet;
    match->opponent = opponentOf(push);
    if (isRunning)
        EventMan::raise(LiveMatchUpdateData(Turn::Unchanged, true));
    else
        m_completedLiveMatches.push_back(match);
}
