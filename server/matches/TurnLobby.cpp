/*
 * Turns an invitation by name, by id or to anyone into an open match. All three go through
 * `start`, which checks bet and opponent, opens the match and sends its list entry before the
 * caller's own reply follows. A request for anyone leaves a `Seeker` behind when nobody suitable
 * waits, so that a later caller can be paired with that person.
 */
#include "server/matches/TurnLobby.h"

#include "server/house/House.h"
#include "server/matches/TurnMatches.h"
#include "server/players/User.h"
#include "server/players/Wallet.h"

namespace server::turns {
namespace {

constexpr int kAnyBet = -1;
constexpr Seconds kSeekerPatience = Seconds{10} * 60;

int pickBet(Call& call, int gold) {
    std::vector<int> bets = {0, 10, 20, 50, 100, 200, 500, 1000};
    // With 60 gold, the choice is among 0, 10, 20 and 50.
    std::erase_if(bets, [gold](int bet) { return bet > gold; });
    return call.chance.pick(bets);
}

TurnMatch start(Call& call, Id opponentId, int bet) {
    require(bet >= 0, ServerError::GamblingBetError);
    require(opponentId != call.userId, ServerError::GamblingOpponentSelf);
    TurnMatch match = open(call, call.userId, opponentId, bet);
    wallet::tellChanges(call);
    sendEntry(call, match);
    return match;
}

TurnMatch startWithAnyone(Call& call, int bet) {
    const int gold = wallet::balance(call, call.userId, Currency::Gold);
    // The bet asked for must equal the seeker's or be `kAnyBet`, and the caller's gold must cover
    // it.
    const auto waiting =
        call.db.find<Seeker>("id != ?1 AND since > ?2 AND bet <= ?3 AND ?4 IN (bet, ?5) ORDER BY since LIMIT 1",
                             call.userId, call.now - kSeekerPatience, gold, bet, kAnyBet);
    if (waiting) {
        // One request brings a seeker at most one further match. The seeker's bet counts, since
        // the caller's may be `kAnyBet`.
        call.db.remove(*waiting);
        return start(call, waiting->id, waiting->bet);
    }
    // The bet is settled before saving, so a stored seeker does not carry `kAnyBet`.
    Seeker seeker{.id = call.userId, .bet = bet == kAnyBet ? pickBet(call, gold) : bet, .since = call.now};
    call.db.save(seeker);
    return start(call, house::pickPlayer(call), seeker.bet);
}

} // namespace

void inviteByName(Call& call, const C2SInviteOpponent& request) {
    TurnMatch match = start(call, users::withName(call, request.opponentName).id, request.bet);
    sendCards(call, match);
}

void inviteById(Call& call, const C2SInviteOpponent2& request) {
    TurnMatch match = start(call, users::withId(call, request.opponentId).id, request.bet);
    sendCards(call, match);
}

void inviteAnyone(Call& call, const C2SMatchMe& request) {
    const TurnMatch match = startWithAnyone(call, request.bet);
    S2CMatchMe reply;
    reply.bet = match.stake;
    reply.result = true;
    reply.gamblingId = match.id;
    call.send(reply);
}

} // namespace server::turns
