/*
 * Pairs players for live matches by way of stored requests, each with a timer. A search or a
 * challenge posts a pending request, which another player takes up, or a house player when the
 * timer fires. Granting it opens the match and stores the request again with its answer and match
 * id, which the asker's next poll reads. That row stays until the asker cancels or starts afresh.
 */
#include "server/matches/LiveLobby.h"

#include "server/base/Timers.h"
#include "server/house/House.h"
#include "server/matches/LiveMatches.h"
#include "server/players/Accounts.h"
#include "server/players/Pushes.h"
#include "server/social/Friends.h"

#include <algorithm>

namespace server::live {
namespace {

/// How long a search waits for a person.
constexpr Seconds kSearchTime = 6;
// The timer of a challenge to a house player runs this long, and its firing is what accepts the
// challenge.
constexpr Seconds kHouseAnswerTime = 3;

/// The gold that a bet puts at risk.
int amountOf(World& world, Id userId, int bet) {
    // An all-in bet is worth whatever the player holds at the moment of asking, so its amount can
    // change between the request and the match.
    return bet == kAllInBet ? wallet::balance(world, userId, Currency::Gold) : bet;
}

// An all-in player needs only the configured minimum, since the bet then adapts to the balance.
bool canBet(World& world, Id userId, int bet) {
    return wallet::canPay(world, userId, Currency::Gold, bet == kAllInBet ? world.config().betAllInMin : bet);
}

void requireBet(Call& call, int bet) {
    require(call.catalog.game.liveMatchCities.contains(bet), ServerError::LiveGamblingBetError);
    require(canBet(call, call.userId, bet), ServerError::GoldNotEnough);
}

// House players are never busy and can sit at many matches at once. A request that has its answer
// does not count, as it is kept only for the asker's poll.
bool isBusy(World& world, Id userId) {
    return !users::isHouse(world, userId) &&
           (findRunning(world, userId) ||
            world.db.contains<LiveRequest>("userId = ? AND answer = ?", userId, ChallengeAnswer::Pending));
}

std::optional<LiveRequest> findRequest(Call& call) {
    return call.db.find<LiveRequest>("userId = ?", call.userId);
}

LiveRequest post(World& world, Id userId, Id friendId, int bet, Seconds patience) {
    LiveRequest request{.id = world.nextSerial(), .userId = userId, .friendId = friendId, .bet = bet};
    world.db.save(request);
    setTimer(world, Alarm::LiveRequest, request.id, patience);
    return request;
}

// The timer and the friend's notice both refer to the request by its id, so they go together with
// it.
void drop(World& world, const LiveRequest& request) {
    cancelTimer(world, Alarm::LiveRequest, request.id);
    pushes::withdraw(world, request.friendId, request.id);
    world.db.remove(request);
}

// Stores the request again under its old id, now without a timer, so that it can no longer fall
// due.
void conclude(World& world, LiveRequest request, ChallengeAnswer answer, Id matchId = 0) {
    drop(world, request);
    request.answer = answer;
    request.matchId = matchId;
    // A person's poll still needs the answer.
    if (!users::isHouse(world, request.userId))
        world.db.save(request);
}

/// Frees the caller for a new match.
void startAfresh(Call& call) {
    if (const auto earlier = findRequest(call))
        drop(call, *earlier);
    // A running match that the caller has entered is given up and lost; one not yet entered is
    // called off and paid back.
    abandon(call, call.userId);
}

/// Starts the match that the request asks for, and tells the player who is waiting for it.
LiveMatch grant(World& world, const LiveRequest& request, Id opponentId) {
    const Id userId = request.userId;
    // Worked out before the match opens, since opening charges both players and would shrink an
    // all-in amount.
    int bet = amountOf(world, userId, request.bet);
    // All-in players with 5000 and 3000 gold play for 3000, which both can pay. Against a house
    // player the person's own amount stands.
    if (!users::isHouse(world, opponentId))
        bet = std::min(bet, amountOf(world, opponentId, request.bet));
    // A house player would not wait for the other's board to open.
    LiveMatch match =
        users::isHouse(world, userId) ? open(world, opponentId, userId, bet) : open(world, userId, opponentId, bet);
    conclude(world, request, ChallengeAnswer::Accepted, match.id);

    // The push goes to the player who waits, who is not the one making this call, so the origin is
    // looked up for them.
    const std::string origin = accounts::originOf(world, userId);
    if (request.friendId == LiveRequest::kAnyone) {
        pushes::send(world, userId, match.id, describe<S2CLiveMatchedPush>(world, match, userId, origin));
    } else {
        auto push = describe<S2CLiveFriendAnswerPush>(world, match, userId, origin);
        push.result = true;
        pushes::send(world, userId, match.id, push);
    }
    return match;
}

template <typename Reply>
Reply introduce(Call& call, Id matchId) {
    // The reply itself brings the news of the match, so a push that still waits with it would only
    // repeat it.
    pushes::withdraw(call, call.userId, matchId);
    return describe<Reply>(call, call.db.get<LiveMatch>(matchId), call.userId, call.origin);
}

void sendMatched(Call& call, Id matchId) {
    auto reply = introduce<S2CLiveMatchMe>(call, matchId);
    reply.matched = true;
    call.send(reply);
}

void sendAnswer(Call& call, ChallengeAnswer answer, Id matchId = 0) {
    // Without a match the reply holds nothing but the answer.
    auto reply = matchId != 0 ? introduce<S2CLiveMatchFriendAnswer>(call, matchId) : S2CLiveMatchFriendAnswer();
    reply.result = static_cast<int>(answer);
    call.send(reply);
}

void cancel(Call& call) {
    if (const auto request = findRequest(call))
        drop(call, *request);
    // The match may have been made while the cancellation was on its way.
    if (const auto match = findRunning(call, call.userId); match && !match->hasEntered(match->sideOf(call.userId))) {
        // The caller has not entered, so this calls the match off and both players get back their
        // stake and fee.
        abandon(call, call.userId);
        wallet::tellChanges(call);
    }
}

} // namespace

// Looks at nobody's gold. The challenger's is checked again before a match is opened.
bool sendChallenge(World& world, Id challengerId, Id friendId, int bet) {
    if (isBusy(world, friendId))
        return false;
    const Seconds patience = users::isHouse(world, friendId) ? kHouseAnswerTime : world.config().liveWaitMaxTime;
    const LiveRequest request = post(world, challengerId, friendId, bet, patience);

    const auto challenger = world.db.get<User>(challengerId);
    S2CLiveFriendNoticePush push;
    push.opponentId = std::to_string(challenger.id);
    push.opponentName = challenger.name;
    push.portraitUrl = challenger.portraitUrl(accounts::originOf(world, friendId));
    push.bet = bet;
    pushes::send(world, friendId, request.id, push);
    return true;
}

void onRequestDue(World& world, Id requestId) {
    const auto request = world.db.get<LiveRequest>(requestId);
    // A search that has found nobody gets a house player. A challenge keeps its friend, so one to
    // a person who has not answered lapses below.
    const Id opponentId = request.friendId == LiveRequest::kAnyone ? house::pickPlayer(world) : request.friendId;
    if (users::isHouse(world, opponentId) && canBet(world, request.userId, request.bet))
        grant(world, request, opponentId);
    else
        drop(world, request);
}

void search(Call& call, const C2SLiveMatchMe& request) {
    // Comes before the check of the bet, because ending a running match can give gold back.
    startAfresh(call);
    requireBet(call, request.bet);
    // Oldest first, and only for the very same bet, so all-in meets only all-in. The caller's own
    // earlier search is gone by now.
    for (const LiveRequest& waiting :
         call.db.all<LiveRequest>("friendId = ? AND answer = ? AND bet = ? ORDER BY id", LiveRequest::kAnyone,
                                  ChallengeAnswer::Pending, request.bet)) {
        // The waiting player may have spent the gold since asking. Such a request is passed over
        // and left to its timer.
        if (canBet(call, waiting.userId, waiting.bet))
            return sendMatched(call, grant(call, waiting, call.userId).id);
    }

    post(call, call.userId, LiveRequest::kAnyone, request.bet, kSearchTime);
    const int amount = amountOf(call, call.userId, request.bet);
    S2CLiveMatchMe reply;
    // Split as the match will split it: at a fee of 5 per cent, 1000 gold shows as a fee of 50 and
    // a bet of 950.
    reply.entryFee = feeOn(call, amount);
    reply.bet = amount - reply.entryFee;
    call.send(reply);
}

void pollSearch(Call& call, const C2SLiveMatchMeProgress&) {
    // Sends nothing while the search is pending, nor after it has lapsed.
    if (const auto request = findRequest(call); request && request->answer == ChallengeAnswer::Accepted)
        sendMatched(call, request->matchId);
}

void cancelSearch(Call& call, const C2SLiveMatchMeCancel&) {
    cancel(call);
    call.send(S2CLiveMatchMeCancel());
}

void challenge(Call& call, const C2SLiveMatchFriend& request) {
    const User opponent = users::withId(call, request.friendId);
    require(opponent.id != call.userId, ServerError::GamblingOpponentSelf);
    const bool isFriend = friends::areFriends(call, call.userId, opponent.id);
    // A stranger can be challenged only after an earlier live match with the caller.
    require(isFriend || haveMet<LiveMatch>(call, call.userId, opponent.id), ServerError::OperateIllegal);
    require(request.bet != kAllInBet, ServerError::LiveGamblingBetError);
    // The refusals above leave the caller's running match alone. If that match is against this
    // very opponent, ending it also frees them for the challenge.
    startAfresh(call);
    requireBet(call, request.bet);
    // Asked here as well as in sendChallenge, whose result is not looked at, so that the caller
    // hears that the opponent is busy.
    if (isBusy(call, opponent.id))
        return sendAnswer(call, ChallengeAnswer::Busy);
    require(canBet(call, opponent.id, request.bet), ServerError::LiveGamblingOpponentGoldNotEnough);

    sendChallenge(call, call.userId, opponent.id, request.bet);
    call.send(S2CLiveMatchFriend());
}

void pollChallenge(Call& call, const C2SLiveMatchFriendProgress&) {
    // With no request stored, the default one answers: pending, and without a match.
    const LiveRequest request = findRequest(call).value_or(LiveRequest());
    sendAnswer(call, request.answer, request.matchId);
}

void cancelChallenge(Call& call, const C2SLiveMatchFriendCancel&) {
    cancel(call);
    call.send(S2CLiveMatchFriendCancel());
}

void answerChallenge(Call& call, const C2SLiveMatchFriendAnswer& request) {
    // The friend in the message is the challenger, and the caller is the one challenged.
    const auto open = call.db.find<LiveRequest>("userId = ? AND friendId = ? AND answer = ?", request.friendId,
                                                call.userId, ChallengeAnswer::Pending);
    // A refusal gets no reply and leaves the caller's running match as it is.
    if (!request.result) {
        if (open)
            conclude(call, *open, ChallengeAnswer::Refused);
        return;
    }
    if (!open)
        return sendAnswer(call, ChallengeAnswer::Withdrawn);

    // Drops only requests that the caller has made, so the challenge being accepted stays in
    // place.
    startAfresh(call);
    requireBet(call, open->bet);
    require(canBet(call, open->userId, open->bet), ServerError::LiveGamblingOpponentGoldNotEnough);
    LiveMatch match = grant(call, *open, call.userId);
    wallet::tell(call, Currency::Gold);
    // Also records that the caller has seen the match, so that only the challenger has still to
    // enter.
    sendState(call, match);
}

} // namespace server::live
