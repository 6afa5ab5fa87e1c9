/*
 * Feeds tournament messages to a logged-in client and checks which run is on the board, what it
 * holds and which events are raised. openRun puts a run on the board through the server's own
 * reply, and later messages find their run by serial number. Most tests then compare the player's
 * tournament data with the run that logic() calls current. The last ones cover day names, the
 * progress bar and the reminders set when the app goes to the background.
 */
#include "Classes/logic/model/GameUtil.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/protocol/TournamentMessages.h"
#include "tests/support/LogicTest.h"

namespace test {
namespace {

using testing::ElementsAre;

class Tournaments : public LoggedInTest {
protected:
    static Tournament& tournament() { return player().tournament; }

    // The run that the reply names becomes the current one. Without a card it starts with all
    // boxes empty.
    static void openRun(int64_t serialNumber, const ScoreCard& card = {}) {
        S2CTournamentData reply;
        reply.serialNumber = serialNumber;
        reply.boxes = card.boxes;
        receive(reply);
    }
};

TEST_F(Tournaments, TheLastBoxEndsTheRunAndRecordsItsScore) {
    listenTo({kEventTypeTournamentMatchStart, kEventTypeTournamentScoreSent, kEventTypeGameOver});
    ScoreCard card;
    // Twelve boxes hold 1 point each and Chance is open, so 20 points there end the run with 12 +
    // 20 = 32.
    card.boxes.fill(1);
    card[Box::Chance] = ScoreCard::kEmpty;
    openRun(5, card);

    S2CTournamentPartResult move;
    move.serialNumber = 5;
    move.diceScore = 20;
    // Position 13 lies past the last box, which is 12. That reply is still announced as a sent
    // score, but it fills nothing and does not end the run.
    for (const int position : {13, 12}) {
        move.dicePosition = position;
        receive(move);
    }
    EXPECT_THAT(heard(), ElementsAre(kEventTypeTournamentMatchStart, kEventTypeTournamentScoreSent,
                                     kEventTypeTournamentScoreSent, kEventTypeGameOver));
    EXPECT_EQ(tournament().lastRunScore, 32);
    EXPECT_EQ(tournament().lastFinishedRun, 5);
}

TEST_F(Tournaments, ARunIsHeldOnceAndStopsBeingCurrentWhenItExpires) {
    openRun(5);
    const TournamentMatchPtr shown = logic().getCurTournamentMatch();
    S2CCurrentTournamentList list;
    // Run 5 is already held and 6 is named twice, so two runs must remain, and the one on the
    // board must stay the same object because the screen may keep its pointer.
    list.serialNumberList = {5, 6, 6};
    receive(list);
    EXPECT_EQ(tournament().getTournamentMatches().size(), 2u);
    EXPECT_EQ(logic().getCurTournamentMatch(), shown);

    listenTo({kEventTypeTournamentExpire});
    S2CTournamentExpire expiry;
    expiry.serialNumber = 5;
    receive(expiry);
    EXPECT_EQ(logic().getCurTournamentMatch(), nullptr);
    // The run is gone by now, so the same message again must raise no second event.
    receive(expiry);
    EXPECT_EQ(heard().size(), 1u) << "a run that is not held is not told of";
    openRun(6);
    EXPECT_EQ(logic().getCurTournamentMatch()->serialNumber, 6);
}

TEST_F(Tournaments, ARollReplyChangesOnlyTheRunOnTheBoardAndOneThatNoBoardCountedIsCountedAgain) {
    openRun(5);
    S2CCurrentTournamentList list;
    list.serialNumberList = {6};
    receive(list);
    const TournamentMatchPtr shown = logic().getCurTournamentMatch();
    const TournamentMatchPtr other = tournament().getTournamentMatchByID(6);
    listenTo({kEventTypeTournamentDiceResult});

    S2CTournamentRoll roll;
    roll.dice = {6, 6, 6, 6, 6};
    // Run 6 is held but not on the board, 7 is not held at all and 5 is on the board. The first
    // two must leave no trace, which makes one event in total.
    for (const int64_t serialNumber : {6, 7, 5}) {
        roll.serialNumber = serialNumber;
        receive(roll);
    }
    EXPECT_EQ(other->roll.rollCount, 0);
    EXPECT_EQ(other->roll.dice, TournamentMatch().roll.dice);
    EXPECT_EQ(shown->roll.rollCount, 1);
    EXPECT_EQ(shown->roll.dice, roll.dice);
    EXPECT_THAT(heard(), ElementsAre(kEventTypeTournamentDiceResult));

    // The server has thrown a roll of run 6 that no board counted, so the next roll counts again first.
    S2CGamblingAndTournamentInfo everything;
    for (const int64_t serialNumber : {5, 6})
        everything.currentTournamentList.emplace_back().serialNumber = serialNumber;
    S2CTournamentData cards;
    cards.serialNumber = 5;
    cards.boxes = ScoreCard().boxes;
    // The copy still carries serial number 5 from the loop's last pass, so it belongs to the run
    // on the board.
    S2CTournamentRoll retold = roll;
    retold.dice = {1, 2, 3, 4, 5};
    server.answer<C2SGamblingAndTournamentInfo>(everything);
    // One request is answered by two messages, and the order matters: the card opens the run anew,
    // then the roll is told again.
    server.answer<C2STournamentData>(cards, retold);
    // The roll is held back and the client asks for the state of its runs first. No roll request
    // goes out until that is answered.
    EXPECT_FALSE(logic().tournamentRoll(5, {}));
    settle();
    EXPECT_EQ(server.countOf(C2STournamentRoll::kType), 0);
    EXPECT_EQ(logic().getCurTournamentMatch(), shown);
    // The count is 1 and not 2, because the retold roll replaces the one counted before.
    EXPECT_EQ(shown->roll.rollCount, 1);
    EXPECT_EQ(shown->roll.dice, retold.dice);
    EXPECT_TRUE(logic().tournamentRoll(5, {}));
}

TEST_F(Tournaments, OnlyThePageThatFollowsJoinsALeaderboard) {
    // Each page holds two ranks. After ranks 1 and 2, a page from 1 adds nothing and one from 5
    // would leave a gap, while the page from 3 follows on and makes four.
    for (const int firstRank : {1, 1, 5, 3}) {
        S2CCurrentTournamentStandings page;
        page.tournamentStandings.emplace_back().rank = firstRank;
        page.tournamentStandings.emplace_back().rank = firstRank + 1;
        receive(page);
    }
    ASSERT_EQ(tournament().getTournamentStandingCount(Leaderboard::Current), 4);
    // Standings are looked up from 0, so index 3 is rank 4.
    EXPECT_EQ(tournament().getTournamentStanding(3, Leaderboard::Current)->rank, 4);
    EXPECT_GT(tournament().getTournamentStanding(3, Leaderboard::Current)->getPrize(), 0);
    EXPECT_EQ(tournament().getTournamentStandingCount(Leaderboard::Global), 0);
}

TEST_F(Tournaments, ADayGoesByItsNameOrElseByItsDate) {
    // A day is a number of the form year, month, day, and the date is written with the month
    // first. Zero gives no name.
    EXPECT_EQ(GameUtil::getTournamentName(20161225), "Winter Cup");
    EXPECT_EQ(GameUtil::getTournamentName(20160307), "03/07/2016");
    EXPECT_EQ(GameUtil::getTournamentName(0), "");
}

TEST_F(Tournaments, TheProgressBarPassesTheMarkOnItsWayToTheTopScore) {
    TournamentMatch run;
    run.markScore = 200;
    run.topScore = 300;
    // The mark sits at 60 percent. Below it 100 of 200 points give 30, above it 250 gives 60 + 40
    // * 50 / 100 = 80, and a score past the top stays at 100.
    for (const auto& [total, percent] : {std::pair(100, 30.0f), {200, 60}, {250, 80}, {400, 100}}) {
        run.card[Box::Chance] = total;
        EXPECT_FLOAT_EQ(run.calcScoreProgress(60), percent) << total;
    }
}

TEST_F(Tournaments, GoingToTheBackgroundRemindsOfAnEndThatIsNear) {
    S2CCurrentTournament today;
    // Of 1003 seconds 3 pass, so the reminder of the end is set for 1000. A reminder half an hour
    // before the end would already lie in the past and must be left out.
    today.leftTime = 1003;
    receive(today);
    passTime(3s);
    // Emptying the journal leaves just the calls that going to the background causes.
    sandbox::clearJournal();
    app().onEnterBackground();

    using testing::HasSubstr;
    EXPECT_THAT(sandbox::journal(), testing::Contains(AllOf(HasSubstr("1000"), HasSubstr("has ended"))));
    EXPECT_THAT(sandbox::journal(), Not(testing::Contains(HasSubstr("Half an hour"))));
}

} // namespace
} // namespace test
