/*
 * Drives a server through two remote players, Ann and Bob, and checks dice matches between them
 * and against house players. A test sends requests with ask or move, checks which messages the
 * answer holds with isBatch, and reads the statuses a player is told with poll. Both players meet
 * on the same match id, so the order of their requests decides whose turn it is. Loaded dice and
 * passed time take the place of luck and waiting, and the gold checks at the end show whether
 * stakes were kept, returned or won.
 */
#include "server/house/Strategy.h"
#include "tests/server/ServerTest.h"

namespace test {
namespace {

class TurnMatches : public ServerTest {
protected:
    /// A match for 500 in which Bob has accepted and is to move.
    int64_t startMatch() {
        // Ann must move before Bob answers, since an invitation reaches him only with her first
        // move. Afterwards both have paid 500 and Ann's Ones is used up.
        const int64_t match = invite(ann, bob.name, 500);
        move(ann, match, Box::Ones);
        bob.ask<C2SInviteOpponentMsg>(match, true);
        return match;
    }
};

TEST_F(TurnMatches, TwoPlayersFinishAMatchAcrossAKillAndTheWinnerTakesThePot) {
    const Answer invited = ann.ask<C2SInviteOpponent2>(bob.id, 500);
    EXPECT_THAT(invited, (isBatch<S2CUserGold, S2CGamblingSpecificProgress, S2CGamblingData>()));
    const int64_t match = invited.get<S2CGamblingData>().gamblingId;
    // Bob is told nothing yet; his Invited status appears only once Ann has entered her first box.
    EXPECT_THAT(poll(bob), IsEmpty());

    for (const Box box : kAllBoxes) {
        // Loaded dice stay loaded for whoever rolls next, so they are set anew before each
        // player's turn.
        loadDice(6);
        ann.ask<C2SGamblingRoll>(match);
        // The kill falls between Ann's roll and her choice of a box, so the rolled sixes must
        // outlive the restart for her score to come out right.
        if (box == Box::Sixes)
            killAndRestart();
        ann.ask<C2SGamblingPartResult>(match, box);
        if (box == Box::Ones) {
            EXPECT_THAT(poll(ann), ElementsAre(MatchStatus::WaitingForAccept));
            EXPECT_THAT(poll(bob), ElementsAre(MatchStatus::Invited));
            EXPECT_EQ(bob.takePushes().get<S2CGamblingPlayPush>().gamblingId, std::to_string(match));
            EXPECT_THAT(bob.takePushes(), isBatch<>());
            EXPECT_THAT(bob.ask<C2SInviteOpponentMsg>(match, true), (isBatch<S2CUserGold, S2CGamblingData>()));
        }
        loadDice(1);
        // Bob moves second, so his last box, Chance, ends the match and the answer to his own move
        // tells him that he lost.
        EXPECT_EQ(move(bob, match, box).get<S2CGamblingData>().status,
                  static_cast<int>(box == Box::Chance ? MatchStatus::Lost : MatchStatus::OpponentTurn));
    }

    const Answer news = ann.ask<C2SGamblingProgress>();
    const auto entry = news.get<S2CGamblingProgress>().gamblingProgressList.at(0);
    EXPECT_EQ(entry.status, static_cast<int>(MatchStatus::Won));
    EXPECT_EQ(entry.dicePosition, 12);
    EXPECT_EQ(entry.diceScore, 55);
    // Ann paid 500 and receives the pot of 1000, which leaves her 500 above where she began.
    EXPECT_EQ(news.get<S2CUserGold>().gold, kGold + 500);
    EXPECT_EQ(news.get<S2CLuckCardLottery>().matchId, match);
    // The same request again brings no S2CLuckCardLottery: the lottery for a won match is handed
    // out once.
    EXPECT_THAT(
        ann.ask<C2SGamblingProgress>(),
        (isBatch<S2CGamblingProgress, S2CGamblingNewChatMark, S2CGamblingNewGiftMark, S2CUserGold, S2CUserDiamond>()));
    EXPECT_THAT(poll(ann), IsEmpty());
    EXPECT_THAT(poll(bob), IsEmpty());
    EXPECT_EQ(bob.gold(), kGold - 500);

    // After a single game the lowest and the average score both equal that game's total, so one
    // match is enough to check them.
    const auto stats = bob.ask<C2SUserStats>(ann.id).get<S2CUserStats>();
    EXPECT_EQ(stats.wins, 1);
    EXPECT_EQ(stats.lowestScore, kAllSixes);
    EXPECT_EQ(bob.ask<C2SUserStats>(bob.id).get<S2CUserStats>().averageScore, kAllOnes);
}

TEST_F(TurnMatches, ADrawReturnsBothStakes) {
    loadDice(2);
    const int64_t match = startMatch();
    for (const Box box : kAllBoxes) {
        // On the first pass Ann has already played Ones and Bob is to move. Her request is not
        // checked here; the test relies on it changing nothing.
        move(ann, match, box);
        move(bob, match, box);
    }
    EXPECT_THAT(poll(ann), ElementsAre(MatchStatus::Draw));
    EXPECT_EQ(ann.gold(), kGold);
    EXPECT_EQ(bob.gold(), kGold);
}

TEST_F(TurnMatches, BadRequestsGetTheirErrorAndChangeNothing) {
    using enum ServerError;
    EXPECT_EQ(ann.ask<C2SInviteOpponent>(bob.name, -1).error(), GamblingBetError);
    // The bet is -2 because C2SMatchMe accepts -1, as the last test here shows, while an
    // invitation by name refuses -1.
    EXPECT_EQ(ann.ask<C2SMatchMe>(-2).error(), GamblingBetError);
    EXPECT_EQ(ann.ask<C2SMatchMe>(kGold + 1).error(), GoldNotEnough);
    EXPECT_EQ(ann.ask<C2SInviteOpponent>(ann.name, 0).error(), GamblingOpponentSelf);
    EXPECT_EQ(ann.ask<C2SInviteOpponent>("Nobody", 0).error(), UserNotExist);
    EXPECT_THAT(poll(ann), IsEmpty());

    const int64_t match = startMatch();
    RemotePlayer eve(port(), "eve");
    // To Eve, who does not play in it, the match is reported as not existing rather than as
    // forbidden.
    EXPECT_EQ(eve.ask<C2SGamblingData>(match).error(), GamblingNotExist);
    EXPECT_EQ(eve.ask<C2SGamblingSurrender>(match).error(), GamblingNotExist);
    // Bob is to move, so Ann can neither roll nor surrender.
    EXPECT_EQ(ann.ask<C2SGamblingRoll>(match).error(), GamblingTurnError);
    EXPECT_EQ(ann.ask<C2SGamblingSurrender>(match).error(), GamblingSurrenderError);
    // Bob has already accepted, so there is no invitation left to refuse.
    EXPECT_EQ(bob.ask<C2SInviteOpponentMsg>(match, false).error(), GamblingInviteNotExist);
    // These two checks must come before Bob's first move below, because that move rolls the dice
    // and would end the state they test.
    EXPECT_EQ(bob.ask<C2SGamblingPartResult>(match, Box::Ones).error(), GamblingRollNotYet);
    EXPECT_EQ(bob.ask<C2SGamblingRoll>(match, true).error(), GamblingRollNotYet);
    EXPECT_EQ(move(bob, match, static_cast<Box>(13)).error(), OperateIllegal);
    // The move above was refused for its box, yet its roll stands: holding all five dice now fails
    // for that reason and no longer because nothing was rolled.
    EXPECT_EQ(bob.ask<C2SGamblingRoll>(match, true, true, true, true, true).error(), GamblingDiceFixedError);
    EXPECT_EQ(move(bob, match, Box::Ones).error(), Success);
    // Bob's move has handed the turn back, so Ann is refused for the box she filled in startMatch
    // and not for moving out of turn.
    EXPECT_EQ(move(ann, match, Box::Ones).error(), GamblingPlayRepeat);
    EXPECT_EQ(ann.gold(), kGold - 500);
    EXPECT_EQ(bob.gold(), kGold - 500);
}

TEST_F(TurnMatches, HeldDiceStayAndFurtherRollsCostDiamondsUpToTheLimit) {
    const int64_t match = invite(ann, bob.name, 0);
    loadDice(2);
    ann.ask<C2SGamblingRoll>(match);
    loadDice(5);
    // Only the first and third dice are held. Holds left out count as false, so the last two dice
    // are thrown again and show 5.
    EXPECT_THAT(ann.ask<C2SGamblingRoll>(match, true, false, true).get<S2CGamblingRoll>().dice,
                ElementsAre(2, 5, 2, 5, 5));
    // The third roll is still free: the answer carries no diamonds.
    EXPECT_THAT(ann.ask<C2SGamblingRoll>(match), isBatch<S2CGamblingRoll>());
    // The sums are running totals: the fourth, fifth and sixth rolls cost 1, 2 and 4 diamonds, and
    // the seventh is refused.
    for (const int spent : {1, 3, 7})
        EXPECT_EQ(ann.ask<C2SGamblingRoll>(match).get<S2CUserDiamond>().diamond, kDiamonds - spent);
    EXPECT_EQ(ann.ask<C2SGamblingRoll>(match).error(), ServerError::GamblingRollError);
}

TEST_F(TurnMatches, AClientWithoutASaveIsToldItsTurnsRollsAgainOnce) {
    const int64_t match = startMatch();
    bob.ask<C2SGamblingRoll>(match);
    const auto dice = bob.ask<C2SGamblingRoll>(match).get<S2CGamblingRoll>().dice;
    // Ann's request must not affect Bob, whose match still opens without any rolls.
    ann.ask<C2SGamblingAndTournamentInfo>();
    EXPECT_THAT(bob.ask<C2SGamblingData>(match), isBatch<S2CGamblingData>());

    bob.ask<C2SGamblingAndTournamentInfo>();
    EXPECT_THAT(ann.ask<C2SGamblingData>(match), isBatch<S2CGamblingData>());
    const Answer opened = bob.ask<C2SGamblingData>(match);
    // Bob rolled twice this turn, so two rolls come back, and only at the first opening after his
    // request.
    EXPECT_THAT(opened, (isBatch<S2CGamblingData, S2CGamblingRoll, S2CGamblingRoll>()));
    EXPECT_EQ(opened.get<S2CGamblingRoll>().dice, dice);
    EXPECT_THAT(bob.ask<C2SGamblingData>(match), isBatch<S2CGamblingData>());
}

TEST_F(TurnMatches, AMatchThatIsNeverAcceptedCostsNothing) {
    const int64_t refused = invite(ann, bob.name, 100);
    move(ann, refused, Box::Ones);
    EXPECT_THAT(bob.ask<C2SInviteOpponentMsg>(refused, false), isBatch<S2CInviteOpponentMsg>());
    EXPECT_THAT(poll(ann), ElementsAre(MatchStatus::OpponentRefused));

    // Ann withdraws this invitation before moving, and the poll below shows that it is not
    // reported to her either.
    ann.ask<C2SGamblingSurrender>(invite(ann, bob.name, 200));
    const int64_t lapsed = invite(ann, bob.name, 400);
    move(ann, lapsed, Box::Ones);
    pass(48h);
    EXPECT_THAT(poll(ann), ElementsAre(MatchStatus::StartTimedOut));
    EXPECT_THAT(poll(bob), IsEmpty()) << "the one who did not answer is not told that nobody answered";
    EXPECT_EQ(
        bob.ask<C2SGamblingSpecificProgress>(lapsed).get<S2CGamblingSpecificProgress>().gamblingSpecificProgress.status,
        static_cast<int>(MatchStatus::Refused));
    EXPECT_EQ(ann.gold(), kGold);
    EXPECT_EQ(bob.gold(), kGold);
}

TEST_F(TurnMatches, AnInvitationWhoseFirstMoveIsNeverMadeLapsesAsTheInvitersOwnAndCostsNothing) {
    const int64_t unmoved = invite(ann, bob.name, 300);
    pass(48h);
    // Not the end that says the other player did not answer: they never saw the invitation.
    EXPECT_THAT(poll(ann), ElementsAre(MatchStatus::GaveUp));
    EXPECT_THAT(poll(bob), IsEmpty());
    // Bob cannot open the match even by its id, since he was never shown the invitation.
    EXPECT_EQ(bob.ask<C2SGamblingData>(unmoved).error(), ServerError::GamblingNotExist);
    EXPECT_EQ(ann.gold(), kGold);
    EXPECT_EQ(ann.ask<C2SUserStats>(ann.id).get<S2CUserStats>().gamePlayed, 0);
}

TEST_F(TurnMatches, GivingUpAndRunningOutOfTimeLoseThePot) {
    bob.ask<C2SGamblingSurrender>(startMatch());
    EXPECT_THAT(poll(ann), ElementsAre(MatchStatus::OpponentGaveUp));

    startMatch();
    pass(48h - 1s);
    // One second before the limit the turn is still Bob's, and asking does not put the deadline
    // off.
    EXPECT_THAT(poll(bob), ElementsAre(MatchStatus::MyTurn));
    pass(1s);
    EXPECT_THAT(poll(bob), ElementsAre(MatchStatus::TimedOut));
    EXPECT_THAT(poll(ann), ElementsAre(MatchStatus::OpponentTimedOut));
    // Two pots of 1000 less two stakes of 500 leave Ann 1000 ahead.
    EXPECT_EQ(ann.gold(), kGold + 1000);
    EXPECT_EQ(bob.ask<C2SUserStats>(bob.id).get<S2CUserStats>().forfeits, 2);
}

TEST_F(TurnMatches, AHousePlayerAnswersEachMoveAfterAPause) {
    const Answer found = ann.ask<C2SMatchMe>(100);
    EXPECT_THAT(found, (isBatch<S2CUserGold, S2CGamblingSpecificProgress, S2CMatchMe>()));
    const int64_t match = found.get<S2CMatchMe>().gamblingId;
    for (const Box box : kAllBoxes) {
        // An assertion ends the test here, since without the turn every later move would fail as
        // well.
        ASSERT_THAT(poll(ann), ElementsAre(MatchStatus::MyTurn));
        move(ann, match, box);
        // After Ones the house player has yet to accept, just as a person would; the six seconds
        // that follow cover its pause.
        EXPECT_THAT(poll(ann),
                    ElementsAre(box == Box::Ones ? MatchStatus::WaitingForAccept : MatchStatus::OpponentTurn));
        pass(6s);
    }
    EXPECT_THAT(poll(ann), ElementsAre(MatchStatus::Lost));
}

TEST(HousePlayers, ScoreLikeAFairPlayer) {
    constexpr int kGames = 200;
    server::Chance chance(1, {});
    int total = 0;
    for (int game = 0; game < kGames; ++game) {
        ScoreCard card;
        // One Turn serves the whole game, so enter must also ready it for the next three throws; a
        // rollCount left at 3 would skip the inner loop.
        for (server::Turn turn; !card.isFull(); turn.enter(card, server::house::chooseBox(turn.dice, card))) {
            // The first throw holds nothing. Holds are chosen after each throw, and those chosen
            // after the third go unused.
            for (Holds held{}; turn.rollCount < 3; held = server::house::chooseHolds(turn.dice, card))
                turn.throwDice(chance, held);
        }
        total += card.getTotalScore();
    }
    // The division drops the remainder, so 200 games must total at least 38200, an average of 191.
    EXPECT_GT(total / kGames, 190);
}

TEST_F(TurnMatches, ARandomOpponentIsAWaitingPersonBeforeAHousePlayer) {
    ann.ask<C2SMatchMe>(200);
    // Bob names no stake of his own with -1 and takes on the 200 that Ann asked for.
    const auto entry = bob.ask<C2SMatchMe>(-1).get<S2CGamblingSpecificProgress>().gamblingSpecificProgress;
    EXPECT_EQ(entry.opponentId, ann.id);
    EXPECT_EQ(entry.bet, 200);
}

} // namespace
} // namespace test
