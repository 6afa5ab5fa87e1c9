/*
 * Runs a live match from the charge for the bet to the payout. Moves, timeouts and surrenders all
 * end in commit, which raises the version, saves, and either starts the next turn's clock or
 * announces the end. The version ties pushes and polls together: seen holds the one that each
 * player was last sent, and a poll names the one that its board shows. A match that someone never
 * entered is called off instead of lost.
 */
#include "server/matches/LiveMatches.h"

#include "server/base/Timers.h"
#include "server/house/Strategy.h"
#include "server/players/Accounts.h"
#include "server/players/Pushes.h"

namespace server {

LiveStatus LiveMatch::statusFor(Side side) const {
    switch (seats[side].result) {
    case MatchStatus::None: return side == mover ? LiveStatus::MyTurn : LiveStatus::OpponentTurn;
    case MatchStatus::Won: return LiveStatus::Won;
    case MatchStatus::OpponentGaveUp: return LiveStatus::OpponentGaveUp;
    case MatchStatus::OpponentTimedOut: return LiveStatus::OpponentTimedOut;
    case MatchStatus::Lost: return LiveStatus::Lost;
    case MatchStatus::GaveUp: return LiveStatus::GaveUp;
    case MatchStatus::TimedOut: return LiveStatus::TimedOut;
    // Takes in a match that was called off, whose StartTimedOut the client sees as a draw.
    default: return LiveStatus::Draw;
    }
}

namespace live {
namespace {

// A house player moves when its turn's clock runs out, so this is the time it seems to think.
constexpr Seconds kLiveHousePause = 3;
/// A client's turn timer starts only when the news has reached it.
constexpr Seconds kTurnGrace = 5;
/// How long after a player's move the answer to it has surely arrived, so that a push cannot overtake it.
constexpr Seconds kAnswerTime = 2;
// Counted in a row, as a move of the player's own sets the count back to 0. The first two turns
// that run out are played for the player, and the third loses the match.
constexpr int kTimeoutsToForfeit = 3;

constexpr TurnRules kLiveRules = {&GlobalConfigItem::gemRollMaxTimesInLiveMatch, ServerError::LiveGamblingRollNoMore,
                                  ServerError::LiveGamblingRollNotYet, ServerError::LiveGamblingPlayRepeat};

LiveMatch matchAtMyTurn(Call& call, Id id) {
    auto match = ownMatch<LiveMatch>(call, id);
    // Refuses a finished match too, since nobody is its mover.
    require(match.isMover(call.userId), ServerError::LiveGamblingTurnError);
    return match;
}

// With a configured interval of 30 seconds, a person gets 35.
void startClock(World& world, const LiveMatch& match) {
    const bool isHouse = users::isHouse(world, match.seats[match.mover].userId);
    setTimer(world, Alarm::LiveTurn, match.id,
             isHouse ? kLiveHousePause : world.config().liveRollIntervalMaxTime + kTurnGrace);
}

void pushResult(World& world, const LiveMatch& match, Side side) {
    const Id userId = match.seats[side].userId;
    // A player who never opened the board gets no result, and what still waits for them about this
    // match is taken back.
    if (!match.hasEntered(side))
        return pushes::withdraw(world, userId, match.id);
    auto push = describe<S2CLiveGamblingResultPush>(world, match, userId, accounts::originOf(world, userId));
    push.result = static_cast<int>(match.statusFor(side));
    pushes::send(world, userId, match.id, push);
}

/// Stores the match's next state, and starts its clock or announces its end.
void commit(World& world, LiveMatch& match) {
    // Raised on every change that a board must show, the end included; polls compare against it.
    ++match.version;
    world.db.save(match);
    if (!match.isOver())
        return startClock(world, match);
    cancelTimer(world, Alarm::LiveTurn, match.id);
    for (const Side side : kSides)
        pushResult(world, match, side);
}

void makeMove(World& world, LiveMatch& match, Box box) {
    // Play passes the turn, so the seat and the watcher are taken first. The reference stays with
    // the player who moves now, whoever is the mover later.
    const Seat& mover = match.seats[match.mover];
    const Side watcher = opposite(match.mover);
    // Play overwrites movedAt, so the start of the turn is kept for the push below.
    const Seconds turnBegan = match.movedAt;
    match.play(world, box);

    // A player who has missed the state before must not skip it, and is polling for it.
    if (match.seen[watcher] == match.version) {
        S2CLiveGamblingPartResultPush push;
        push.liveGamblingId = std::to_string(match.id);
        push.opponentId = std::to_string(mover.userId);
        push.position = static_cast<int>(box);
        push.score = mover.lastScore();
        // Commit has yet to raise the version, so the push names the one that the match is about
        // to have.
        push.timestamp = std::to_string(match.version + 1);
        push.gamblingStatus = static_cast<int>(match.statusFor(watcher));
        // The turn began with the watcher's own move. If that was at second 100 and the answer to
        // it comes at 101, the push still waits until 102.
        pushes::send(world, match.seats[watcher].userId, match.id, push, turnBegan + kAnswerTime);
    }
    commit(world, match);
}

void forfeit(World& world, LiveMatch& match, Side side, MatchStatus result) {
    match.settle(world, side, result);
    commit(world, match);
}

/// Ends a match to which one of the players never came, at no cost to either.
void callOff(World& world, LiveMatch& match) {
    // Does not go through settle, so the match enters nobody's statistics. Stake and fee together
    // make the whole bet again: 950 and 50 give back 1000.
    for (Seat& seat : match.seats) {
        seat.result = MatchStatus::StartTimedOut;
        wallet::credit(world, seat.userId, Currency::Gold, match.stake + match.fee);
    }
    commit(world, match);
}

S2CLiveGamblingData makeState(const LiveMatch& match, Side side) {
    S2CLiveGamblingData state;
    state.liveGamblingId = match.id;
    state.bet = match.stake;
    state.status = static_cast<int>(match.statusFor(side));
    state.timestamp = match.version;
    state.myData.useId = match.seats[side].userId;
    state.myData.boxes = match.seats[side].card.boxes;
    state.opponentData.useId = match.seats[opposite(side)].userId;
    state.opponentData.boxes = match.seats[opposite(side)].card.boxes;
    return state;
}

/// The state before the last, in which it was the opponent's turn.
S2CLiveGamblingData makeWaitingState(const LiveMatch& match, Side side) {
    S2CLiveGamblingData state = makeState(match, side);
    state.status = static_cast<int>(LiveStatus::OpponentTurn);
    // At version 7 this gives 6, so that the real state, sent later, counts as newer.
    --state.timestamp;
    // Empties the box that the opponent filled last, as it was before that move. Before any move
    // there is none to empty.
    if (const Box last = match.seats[opposite(side)].lastBox; isValidBox(last))
        state.opponentData.boxes[indexOf(last)] = ScoreCard::kEmpty;
    return state;
}

} // namespace

int feeOn(const World& world, int bet) {
    // Multiplied in 64 bits, as a large bet times the percentage may not fit an int. The division
    // rounds down: 5 per cent of 150 is 7.
    constexpr int kPerCent = 100;
    return static_cast<int>(int64_t{bet} * world.config().liveGamblingEntryFee / kPerCent);
}

LiveMatch open(World& world, Id firstId, Id secondId, int bet) {
    LiveMatch match;
    match.fee = feeOn(world, bet);
    // A bet of 1000 with a fee of 50 puts 950 from each into the pot, while each is charged the
    // full 1000 below.
    match.begin(world, firstId, secondId, bet - match.fee);
    for (const Side side : kSides) {
        wallet::charge(world, match.seats[side].userId, Currency::Gold, bet);
        // A house player opens no board, so it counts as present from the start. Otherwise its
        // matches would be called off.
        if (users::isHouse(world, match.seats[side].userId))
            match.seen[side] = match.version;
    }
    world.db.save(match);
    startClock(world, match);
    return match;
}

std::optional<LiveMatch> findRunning(World& world, Id userId) {
    // One seat's result is enough to look at, since both are set together when a match ends.
    return world.db.find<LiveMatch>("(seats_0_userId = ?1 OR seats_1_userId = ?1) AND seats_0_result = ?2", userId,
                                    MatchStatus::None);
}

void abandon(World& world, Id userId) {
    if (auto match = findRunning(world, userId)) {
        const Side side = match->sideOf(userId);
        // Leaving a match that one has entered loses the stake; before that, nobody loses
        // anything.
        if (match->hasEntered(side))
            forfeit(world, *match, side, MatchStatus::GaveUp);
        else
            callOff(world, *match);
        // The client would take this result for that of its next match.
        pushes::withdraw(world, userId, match->id);
    }
}

void onTurnDue(World& world, Id matchId) {
    auto match = world.db.get<LiveMatch>(matchId);
    const Seat& mover = match.seats[match.mover];
    // Absence is looked at first, so that no turn is played or counted against a player while
    // someone is missing. After that a house player makes its move, and a person's turn is
    // finished for them or, at the limit, forfeits the match.
    if (!match.hasEntered(0) || !match.hasEntered(1))
        callOff(world, match);
    else if (users::isHouse(world, mover.userId))
        makeMove(world, match, house::playTurn(world, match.turn, mover.card));
    else if (++match.timeouts[match.mover] == kTimeoutsToForfeit)
        forfeit(world, match, match.mover, MatchStatus::TimedOut);
    else
        makeMove(world, match, house::finishTurn(world, match.turn, mover.card));
}

void sendState(Call& call, LiveMatch& match) {
    const Side side = match.sideOf(call.userId);
    // The player who comes second starts the turn's clock again, so that the time spent waiting
    // for them does not count. This has to be asked before seen is set, which makes them count as
    // entered.
    if (!match.isOver() && !match.hasEntered(side) && match.hasEntered(opposite(side)))
        startClock(call, match);
    match.seen[side] = match.version;
    call.db.save(match);
    // The state sent below covers whatever the waiting pushes would have told.
    pushes::withdraw(call, call.userId, match.id);

    call.send(makeState(match, side));
    if (match.isOver())
        wallet::tell(call, Currency::Gold);
}

void enter(Call& call, const C2SLiveGamblingData& request) {
    auto match = ownMatch<LiveMatch>(call, request.liveGamblingId);
    const Side side = match.sideOf(call.userId);
    // A board notices only an end that comes after its first state; its poll will bring it.
    if (match.isOver() && !match.hasEntered(side))
        return call.send(makeWaitingState(match, side));
    sendState(call, match);
}

void roll(Call& call, const C2SLiveGamblingRoll& request) {
    LiveMatch match = matchAtMyTurn(call, request.liveGamblingId);
    match.turn.roll(call, kLiveRules, request.held);
    // Saved without a new version, so a roll is no news to the opponent's poll, and the turn's
    // clock runs on.
    call.db.save(match);

    S2CLiveGamblingRoll reply;
    reply.liveGamblingId = match.id;
    reply.dice = match.turn.dice;
    reply.held = request.held;
    reply.rollCount = match.turn.rollCount;
    call.send(reply);
}

void play(Call& call, const C2SLiveGamblingPartResult& request) {
    LiveMatch match = matchAtMyTurn(call, request.liveGamblingId);
    const auto box = static_cast<Box>(request.position);
    // The position is the client's own number, and makeMove does not check it, so this has to come
    // first.
    match.turn.requirePlayable(kLiveRules, match.seats[match.mover].card, box);
    // Both this and seen are set before the move, after which the mover is the opponent.
    match.timeouts[match.mover] = 0;
    // Having moved, the player can no longer have the match called off by staying away.
    match.seen[match.mover] = match.version;
    makeMove(call, match, box);
    sendState(call, match);
}

void poll(Call& call, const C2SLiveGamblingProgress& request) {
    auto match = ownMatch<LiveMatch>(call, request.liveGamblingId);
    // At version 7, a poll that names 7 gets no answer, and one that names 6 gets the state. If
    // the player to move names 5, and that is not below the first version, the waiting state goes
    // out as 6 and then the real one as 7.
    if (request.timestamp >= match.version)
        return;
    // The turn has gone and come back since the last poll, and the board restarts its timer only on a change.
    if (match.isMover(call.userId) && request.timestamp >= LiveMatch::kFirstVersion &&
        request.timestamp < match.version - 1)
        call.send(makeWaitingState(match, match.mover));
    sendState(call, match);
}

void giveUp(Call& call, const C2SLiveGamblingSurrender& request) {
    auto match = ownMatch<LiveMatch>(call, request.liveGamblingId);
    // Settling a finished match again would pay and count it twice.
    if (!match.isOver())
        forfeit(call, match, match.sideOf(call.userId), MatchStatus::GaveUp);
    // Replaces the result that the forfeit has just pushed to this same player.
    sendState(call, match);
}

} // namespace live
} // namespace server
