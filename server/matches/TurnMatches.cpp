/*
 * Runs turn-based matches from the inviter's payment to the report of the result. Requests load a
 * match through a check of who may act, change it, and then store it; a change of turn or an
 * ending goes through `commit`, which also keeps the match's single timer in step. The same timer
 * drives house players and ends matches whose mover has let the time pass. Each side's `reported`
 * flag decides whether a finished match is still news to that player, and `report` sets it while a
 * reply is being built.
 */
#include "server/matches/TurnMatches.h"

#include "server/base/Timers.h"
#include "server/house/Strategy.h"
#include "server/players/Pushes.h"
#include "server/players/User.h"
#include "server/players/Wallet.h"
#include "server/rewards/LuckCards.h"
#include "server/social/Gifts.h"

namespace server {

MatchStatus TurnMatch::statusFor(Side side) const {
    if (isOver())
        return seats[side].result;
    // The mover is side 1 without having accepted only after the inviter's first move. Before that
    // move the inviter simply has `MyTurn`, although nothing has been accepted yet.
    if (mover == 1 && !accepted)
        return side == mover ? MatchStatus::Invited : MatchStatus::WaitingForAccept;
    return side == mover ? MatchStatus::MyTurn : MatchStatus::OpponentTurn;
}

namespace turns {
namespace {

/// Long enough for the player's board to have closed.
constexpr Seconds kHousePause = 6;

constexpr TurnRules kRules = {&GlobalConfigItem::gemRollMaxTimesInMatch, ServerError::GamblingRollError,
                              ServerError::GamblingRollNotYet, ServerError::GamblingPlayRepeat};

// An invitee who asks before the inviter's first move is told that the match does not exist.
TurnMatch knownMatch(Call& call, Id id) {
    auto match = ownMatch<TurnMatch>(call, id);
    require(match.isKnownTo(match.sideOf(call.userId)), ServerError::GamblingNotExist);
    return match;
}

// An invitee who has not answered yet is refused too, as their status is `Invited` and not
// `MyTurn`.
TurnMatch matchAtMyTurn(Call& call, Id id, ServerError otherwise) {
    TurnMatch match = knownMatch(call, id);
    require(match.statusFor(match.sideOf(call.userId)) == MatchStatus::MyTurn, otherwise);
    return match;
}

void notify(World& world, const TurnMatch& match, Side side) {
    if (!match.isKnownTo(side))
        return;
    S2CGamblingPlayPush push;
    push.gamblingId = std::to_string(match.id);
    pushes::withdraw(world, match.seats[side].userId, match.id);
    pushes::send(world, match.seats[side].userId, match.id, push);
}

/// Stores the match after a change of turn, and starts or stops its clock.
void commit(World& world, TurnMatch& match) {
    // The clock is chosen by the current mover, so the turn or the result must have changed before
    // this runs. The configured interval counts in hours: 48 gives a person two days.
    if (match.isOver())
        cancelTimer(world, Alarm::MatchTurn, match.id);
    else if (users::isHouse(world, match.seats[match.mover].userId))
        setTimer(world, Alarm::MatchTurn, match.id, kHousePause);
    else
        setTimer(world, Alarm::MatchTurn, match.id, world.config().rollIntervalMaxTime * kHour);
    world.db.save(match);
}

/// Ends a match that was never accepted.
void callOff(World& world, TurnMatch& match, MatchStatus forInviter, MatchStatus forInvitee) {
    match.seats[0].result = forInviter;
    match.seats[1].result = forInvitee;
    // An invitee who never saw the invitation has nothing to hear, so that side counts as reported
    // at once.
    match.reported[1] = !match.isKnownTo(1);
    match.movedAt = world.now;
    // Only the inviter has paid at this point, since the invitee's stake is taken in `accept`.
    wallet::credit(world, match.seats[0].userId, Currency::Gold, match.stake);
}

// Does not store the match; both callers reach `commit` afterwards.
void accept(World& world, TurnMatch& match) {
    wallet::charge(world, match.seats[1].userId, Currency::Gold, match.stake);
    match.accepted = true;
    match.movedAt = world.now;
}

void makeMove(World& world, TurnMatch& match, Box box) {
    match.play(world, box);
    commit(world, match);
    notify(world, match, match.mover);
    // Either seat may have won, whoever made the last move, so both are checked.
    for (const Seat& seat : match.seats) {
        if (seat.result == MatchStatus::Won && !users::isHouse(world, seat.userId))
            luck::award(world, seat.userId, match.id, luck::EarnedIn::Match);
    }
}

/// Notes that the caller is about to learn how the match stands.
MatchStatus report(Call& call, TurnMatch& match) {
    const Side side = match.sideOf(call.userId);
    // The result must be set before this is called, or the flag stays unset and the match turns up
    // again in `reportNews`.
    if (match.isOver()) {
        match.reported[side] = true;
        call.db.save(match);
    }
    return match.statusFor(side);
}

GamblingProgressItem makeEntry(Call& call, TurnMatch& match) {
    const Seat& theirs = match.seats[opposite(match.sideOf(call.userId))];
    const auto opponent = call.db.get<User>(theirs.userId);
    GamblingProgressItem entry;
    entry.gamblingId = match.id;
    entry.bet = match.stake;
    // Building an entry for a finished match uses up its one report, so an entry should be made
    // only if it will be sent.
    entry.status = static_cast<int>(report(call, match));
    entry.opponentId = opponent.id;
    entry.opponentName = opponent.name;
    entry.opponentPortrait = opponent.portraitUrl(call.origin);
    // This is the moment of the last change itself, not a span.
    entry.timeDifference = match.movedAt;
    entry.dicePosition = static_cast<int>(theirs.lastBox);
    entry.diceScore = theirs.lastScore();
    entry.startTime = match.startedAt;
    return entry;
}

GamblingDataItem makeCard(Call& call, const TurnMatch& match, Side side) {
    GamblingDataItem card;
    card.useId = match.seats[side].userId;
    card.boxes = match.seats[side].card.boxes;
    card.lastGiftId = gifts::lastInMatch(call, card.useId, match.id);
    return card;
}

S2CGamblingRoll makeRoll(const TurnMatch& match) {
    S2CGamblingRoll roll;
    roll.gamblingId = match.id;
    roll.dice = match.turn.dice;
    return roll;
}

/// The caller's running matches, and the finished ones whose end they have not heard of.
std::vector<TurnMatch> findUnreported(Call& call) {
    // `reported` stays false while a match runs, so the one flag finds running matches and unheard
    // endings alike.
    auto matches = call.db.all<TurnMatch>(
        "(seats_0_userId = ?1 AND reported_0 = 0) OR (seats_1_userId = ?1 AND reported_1 = 0)", call.userId);
    // Drops invitations that still wait for the inviter's first move; the invitee must not learn
    // of them yet.
    std::erase_if(matches, [&](const TurnMatch& match) { return !match.isKnownTo(match.sideOf(call.userId)); });
    return matches;
}

} // namespace

TurnMatch open(World& world, Id inviterId, Id inviteeId, int stake) {
    wallet::charge(world, inviterId, Currency::Gold, stake);
    TurnMatch match;
    match.begin(world, inviterId, inviteeId, stake);
    commit(world, match);
    return match;
}

void onTurnDue(World& world, Id matchId) {
    auto match = world.db.get<TurnMatch>(matchId);
    // A house player accepts and moves in one step. Accepting comes first, because the stake has
    // to be paid before the move can count towards a result.
    if (users::isHouse(world, match.seats[match.mover].userId)) {
        if (match.statusFor(match.mover) == MatchStatus::Invited)
            accept(world, match);
        return makeMove(world, match, house::playTurn(world, match.turn, match.seats[match.mover].card));
    }

    if (match.accepted) {
        match.settle(world, match.mover, MatchStatus::TimedOut);
    } else if (match.isKnownTo(1)) {
        // The invitee let the invitation lapse: the inviter hears that it went unanswered, and the invitee's list
        // drops it as after a refusal.
        callOff(world, match, MatchStatus::StartTimedOut, MatchStatus::Refused);
        // `callOff` has left this flag false, because the invitee knew of the invitation. Setting
        // it keeps the match out of `findUnreported` for them.
        match.reported[1] = true;
    } else {
        // The inviter never made the first move, so the invitee never saw the invitation: it ends as the inviter's own,
        // as if given up, which blames nobody else.
        callOff(world, match, MatchStatus::GaveUp, MatchStatus::Refused);
    }
    commit(world, match);
    // `notify` itself passes over an invitee who never knew of the match.
    for (const Side side : kSides)
        notify(world, match, side);
}

void sendEntry(Call& call, TurnMatch& match) {
    S2CGamblingSpecificProgress reply;
    reply.gamblingSpecificProgress = makeEntry(call, match);
    call.send(reply);
}

void sendCards(Call& call, TurnMatch& match, NewGifts newGifts) {
    const Side side = match.sideOf(call.userId);
    S2CGamblingData reply;
    reply.gamblingId = match.id;
    reply.bet = match.stake;
    reply.status = static_cast<int>(report(call, match));
    reply.myData = makeCard(call, match, side);
    if (newGifts == NewGifts::Deliver)
        reply.myData.newGiftList = gifts::takeNewInMatch(call, match.id);
    reply.opponentData = makeCard(call, match, opposite(side));
    call.send(reply);
}

std::vector<GamblingProgressItem> listRunning(Call& call) {
    std::vector<GamblingProgressItem> entries;
    for (TurnMatch& match : findUnreported(call)) {
        // The turn holds the mover's dice only, so there is nothing to tell again to a player who
        // is waiting.
        if (match.isMover(call.userId)) {
            match.turn.noteForgotten();
            call.db.save(match);
        }
        // A finished match is skipped without being marked as reported, so `reportNews` can still
        // deliver it.
        if (!match.isOver())
            entries.push_back(makeEntry(call, match));
    }
    return entries;
}

std::vector<GamblingProgressItem> reportNews(Call& call) {
    std::vector<GamblingProgressItem> entries;
    // `makeEntry` marks the finished matches, so a second call no longer returns them.
    for (TurnMatch& match : findUnreported(call))
        entries.push_back(makeEntry(call, match));
    return entries;
}

void answerInvitation(Call& call, const C2SInviteOpponentMsg& request) {
    TurnMatch match =
        required(call.db.find<TurnMatch>("id = ? AND seats_1_userId = ?", request.gamblingId, call.userId),
                 ServerError::GamblingInviteNotExist);
    // Also refuses an invitation that was already accepted, has ended, or has not yet had its
    // first move, all with the same error.
    require(match.statusFor(1) == MatchStatus::Invited, ServerError::GamblingInviteNotExist);

    if (request.answer) {
        accept(call, match);
        wallet::tellChanges(call);
        sendCards(call, match);
    } else {
        callOff(call, match, MatchStatus::OpponentRefused, MatchStatus::Refused);
        // Called for its flag alone: the invitee knows of their own refusal, while the inviter's
        // side stays unreported until they are told.
        report(call, match);
        S2CInviteOpponentMsg reply;
        reply.gamblingId = match.id;
        call.send(reply);
    }
    // After accepting, this restarts the clock, so the invitee has the full interval for the first
    // turn.
    commit(call, match);
    notify(call, match, 0);
}

void roll(Call& call, const C2SGamblingRoll& request) {
    TurnMatch match = matchAtMyTurn(call, request.gamblingId, ServerError::GamblingTurnError);
    match.turn.roll(call, kRules, request.held);
    // Saved without `commit`, so rolling does not prolong the time allowed for the turn.
    call.db.save(match);
    call.send(makeRoll(match));
}

void play(Call& call, const C2SGamblingPartResult& request) {
    TurnMatch match = matchAtMyTurn(call, request.gamblingId, ServerError::GamblingTurnError);
    const auto box = static_cast<Box>(request.dicePosition);
    // The box comes straight from the request, so it must pass this check before `makeMove` writes
    // to the card.
    match.turn.requirePlayable(kRules, match.seats[match.mover].card, box);
    makeMove(call, match, box);

    sendCards(call, match, NewGifts::Keep);
    // Comes after the move, which may have ended the match and changed what the player owns.
    wallet::tellChanges(call);
    if (match.isOver())
        luck::sendNewDraws(call);
}

void giveUp(Call& call, const C2SGamblingSurrender& request) {
    TurnMatch match = matchAtMyTurn(call, request.gamblingId, ServerError::GamblingSurrenderError);
    // Without acceptance, only the inviter can have `MyTurn`, and only before the first move. The
    // caller is therefore side 0, which gets `GaveUp` and the stake back, and the invitee hears
    // nothing.
    if (match.accepted)
        match.settle(call, match.mover, MatchStatus::GaveUp);
    else
        callOff(call, match, MatchStatus::GaveUp, MatchStatus::OpponentGaveUp);
    report(call, match);
    commit(call, match);
    notify(call, match, opposite(match.mover));

    S2CGamblingSurrender reply;
    reply.gamblingId = match.id;
    call.send(reply);
    wallet::tellChanges(call);
}

void showCards(Call& call, const C2SGamblingData& request) {
    TurnMatch match = knownMatch(call, request.gamblingId);
    sendCards(call, match);
    // The cards go first, then the dice. After two forgotten rolls the same current dice are sent
    // twice, which brings the client's count back to 2. `retell` has then counted down to 0, and
    // saving keeps a later request from repeating them.
    if (match.isMover(call.userId)) {
        match.turn.retell(call, makeRoll(match));
        call.db.save(match);
    }
}

void showEntry(Call& call, const C2SGamblingSpecificProgress& request) {
    TurnMatch match = knownMatch(call, request.gamblingId);
    sendEntry(call, match);
    // The match may have ended while the player was away, so this reply is followed by the gold
    // and draws it brought.
    wallet::tellChanges(call);
    if (match.isOver())
        luck::sendNewDraws(call);
}

} // namespace turns
} // namespace server
