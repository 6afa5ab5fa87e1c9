/*
 * Feeds server replies into the match logic, by hand or from a scripted server, and checks the
 * records, the events and the requests that follow. The helpers build a reply for one match id and
 * pass it to receive, which acts on the shared player and logic that the checks then read. A match
 * counts rolls and raises its board's events while it is the current one, so tests open it first.
 * Where requests are counted, settle runs first so that pending traffic is done. After a lost roll
 * the order is fixed: list, then the match's cards and rolls, then a new roll.
 */
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/tutorial/GuideLogic.h"
#include "Classes/protocol/MatchMessages.h"
#include "tests/support/LogicTest.h"

#include <span>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Matches : public LoggedInTest {
protected:
    // Exact and trailing checks on heard() rest on this set of kinds: one more kind here could
    // change what last(2) or ElementsAre sees.
    Matches() {
        listenTo({kEventTypeStartNewGame, kEventTypeGameOver, kEventTypeReceiveDiceResult, kEventTypeDicePlayFinish,
                  kEventTypeGamblingSurrender, kEventTypeUpdateGamblingData});
    }

    // Hands over a progress entry for one match and returns the player's record of it, which is
    // null if the reply removed the match, as Refused does to an invitation.
    static GameMatchPtr list(int64_t id, MatchStatus status, Box lastBox = Box::None, int lastScore = -1) {
        S2CGamblingSpecificProgress reply;
        GamblingProgressItem& entry = reply.gamblingSpecificProgress;
        entry.gamblingId = id;
        entry.status = static_cast<int>(status);
        entry.dicePosition = static_cast<int>(lastBox);
        entry.diceScore = lastScore;
        receive(reply);
        return player().getMatchByID(id);
    }

    // Both cards are those of a fresh ScoreCard, so this reply also stands for a match in which no
    // box has been filled.
    static void data(int64_t id, MatchStatus status) {
        S2CGamblingData reply;
        reply.gamblingId = id;
        reply.status = static_cast<int>(status);
        reply.myData.boxes = reply.opponentData.boxes = ScoreCard().boxes;
        receive(reply);
    }

    // The id is the one field set, the rest keeps its defaults. Reply cannot be deduced from the
    // argument, so callers name it.
    template <typename Reply>
    static void receiveFor(int64_t id) {
        Reply reply;
        reply.gamblingId = id;
        receive(reply);
    }
};

TEST_F(Matches, AWholeLocalMatchIsPlayedAndScored) {
    // A fixed seed makes the dice the same on each run, which the check against a tie near the end
    // relies on.
    srand48(1);
    logic().localCreateGame();
    // Held here because the end of the match clears the current one, while the checks below still
    // need the record.
    const GameMatchPtr match = logic().getCurMatch();
    std::map<Side, ScoreCard> expected;
    for (const Box box : kAllBoxes) {
        for (const Side side : {Side::Mine, Side::Opponent}) {
            ASSERT_EQ(match->isMyTurn(), side == Side::Mine);
            // A count of zero at each turn's start shows that playing a box has reset the two
            // rolls of the turn before.
            ASSERT_EQ(match->roll.rollCount, 0);
            logic().localRollDice({});
            // A copy, since the next roll overwrites the dice in the record.
            const Dice first = match->roll.dice;
            // True holds a die: the first, second and fifth must stay, while the third and fourth
            // are thrown again and may land on any face, even the old one.
            logic().localRollDice({true, true, false, false, true});
            const Dice dice = match->roll.dice;
            ASSERT_THAT(dice, ElementsAre(first[0], first[1], testing::_, testing::_, first[4]));
            ASSERT_THAT(dice, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(6))));
            // The rule also takes the card, so the expected score is worked out before this box is
            // filled. The first use of a side in the map creates its blank card.
            expected[side][box] = rules::calculateScore(dice, box, expected[side]);
            logic().localPlayDice(box);
        }
    }

    EXPECT_EQ(match->card(Side::Mine), expected[Side::Mine]);
    EXPECT_EQ(match->card(Side::Opponent), expected[Side::Opponent]);
    const int lead = expected[Side::Mine].getTotalScore() - expected[Side::Opponent].getTotalScore();
    // A tie would fit neither status in the next check: a lead of 12 must give Won, one of -12
    // Lost.
    ASSERT_NE(lead, 0);
    EXPECT_EQ(match->getStatus(), lead > 0 ? MatchStatus::Won : MatchStatus::Lost);
    EXPECT_THAT(std::span(heard()).last(2), ElementsAre(kEventTypeGameOver, kEventTypeDicePlayFinish));
    EXPECT_THAT(player().getFinishedMatches(), ElementsAre(match));
    EXPECT_EQ(logic().getCurMatch(), nullptr);
    // A local match sends no request at all, even while logged in.
    EXPECT_THAT(server.received(), IsEmpty());
}

TEST_F(Matches, ANewLocalMatchNeverOpensAnOldOne) {
    srand48(1);
    logic().localCreateGame();
    const GameMatchPtr old = logic().getCurMatch();
    logic().localRollDice({});
    logic().localPlayDice(Box::Chance);
    // My move has passed the turn on, so giving up now counts against the opponent, not me.
    logic().localGiveUp();
    EXPECT_EQ(old->getStatus(), MatchStatus::OpponentGaveUp);

    srand48(1);
    logic().localCreateGame();
    EXPECT_TRUE(logic().getCurMatch()->isMyFirstTurn());
}

TEST_F(Matches, DataOpensAnInvitationAndThenConfirmsMyMove) {
    // No record of match 1 exists yet, so this data raises none of the events listened to.
    data(1, MatchStatus::MyTurn);
    EXPECT_THAT(heard(), IsEmpty());

    const GameMatchPtr match = list(1, MatchStatus::Invited);
    // Opening turns the invitation into a running match: the reply still says Invited, but the
    // record ends up as MyTurn and becomes current.
    data(1, MatchStatus::Invited);
    EXPECT_EQ(logic().getCurMatch(), match);
    EXPECT_EQ(match->getStatus(), MatchStatus::MyTurn);
    // Three rolls of a turn are free, so five replies leave 5 - 3 = 2 bonus rolls.
    for (int roll = 0; roll < 5; ++roll)
        receiveFor<S2CGamblingRoll>(1);
    EXPECT_EQ(match->bonusRollsUsed, 2);

    // The turn going to the opponent is what confirms my move, so the play-finish event comes last
    // and the record changes lists.
    data(1, MatchStatus::OpponentTurn);
    EXPECT_EQ(heard().front(), kEventTypeStartNewGame);
    EXPECT_EQ(heard().back(), kEventTypeDicePlayFinish);
    EXPECT_THAT(player().getTheirTurnMatches(), ElementsAre(match));
}

TEST_F(Matches, LateRepliesForAnotherMatchLeaveTheOpenOneAlone) {
    const GameMatchPtr open = list(1, MatchStatus::MyTurn);
    const GameMatchPtr other = list(2, MatchStatus::MyTurn);
    logic().setCurMatch(open);

    S2CGamblingRoll roll;
    roll.gamblingId = 2;
    roll.dice = {6, 6, 6, 6, 6};
    // Four replies, because the fourth would be the first to use a bonus roll if these were
    // counted.
    for (int count = 0; count < 4; ++count)
        receive(roll);
    EXPECT_EQ(other->roll.dice, GameMatch().roll.dice);
    EXPECT_EQ(other->roll.rollCount, 0);
    EXPECT_EQ(other->bonusRollsUsed, 0);
    data(2, MatchStatus::OpponentTurn);
    receiveFor<S2CGamblingSurrender>(2);

    EXPECT_EQ(other->getStatus(), MatchStatus::GaveUp);
    EXPECT_EQ(open->getStatus(), MatchStatus::MyTurn);
    EXPECT_EQ(open->roll.rollCount, 0);
    // The one event is the data update: neither the rolls nor the surrender of a match that is not
    // open reach the board.
    EXPECT_THAT(heard(), ElementsAre(kEventTypeUpdateGamblingData));
    // The server has thrown rolls that no board counted, so the next roll counts again first.
    EXPECT_FALSE(logic().rollDice(1, {}));
    settle();
    EXPECT_EQ(server.countOf(C2SGamblingAndTournamentInfo::kType), 1);
    EXPECT_EQ(server.countOf(C2SGamblingRoll::kType), 0);
}

TEST_F(Matches, AnEndInTheListFillsTheLastBoxAndIsQueuedOnce) {
    const GameMatchPtr match = list(1, MatchStatus::OpponentTurn);
    list(1, MatchStatus::Lost, Box::FiveKind, 50);
    // The same end told again with another score must neither overwrite the 50 nor queue the match
    // a second time.
    list(1, MatchStatus::Lost, Box::FiveKind, 0);
    // First heard of when already finished, this match is queued all the same.
    const GameMatchPtr unseen = list(2, MatchStatus::Won, Box{13}, 5);

    EXPECT_EQ(match->oppData[Box::FiveKind], 50);
    // The queue gives the matches in the order their ends arrived, then null. The third round also
    // marks a match as processed while the queue is empty, which must do no harm.
    for (const GameMatchPtr& expected : {match, unseen, GameMatchPtr()}) {
        EXPECT_EQ(logic().getCompletedMatch(), expected);
        logic().onCompletedMatchProcessed();
    }
}

TEST_F(Matches, AnEvictedMatchIsNeitherCurrentNorQueuedButLivesOnForItsBoard) {
    const GameMatchPtr shown = list(1, MatchStatus::Won);
    logic().setCurMatch(shown);
    // Ten more ends make eleven finished matches, one more than are kept. The oldest, match 1,
    // drops out, so match 2 heads the queue.
    for (int id = 2; id <= 11; ++id)
        list(id, MatchStatus::Lost);

    EXPECT_EQ(logic().getCurMatch(), nullptr);
    EXPECT_EQ(logic().getCompletedMatch()->id, 2);
    // The pointer held here keeps the evicted record alive. A status change normally moves a
    // record between the player's lists, but this one must not find its way back in.
    shown->setStatus(MatchStatus::MyTurn);
    EXPECT_THAT(player().getMyTurnMatches(), IsEmpty());

    // A full list that arrives without a pending recount, here an empty one, clears the queue of
    // finished matches.
    receive(S2CGamblingAndTournamentInfo());
    EXPECT_EQ(logic().getCompletedMatch(), nullptr);
}

TEST_F(Matches, ARollWithoutAnAnswerHasTheRollsOfItsTurnToldAgainToTheSameRecordBeforeAnotherRoll) {
    const GameMatchPtr match = list(1, MatchStatus::MyTurn);
    logic().setCurMatch(match);
    // This roll is counted before the trouble starts. The recount must replace it: 2 rolls at the
    // end, not 1 + 2 = 3.
    receiveFor<S2CGamblingRoll>(1);
    // Its news is still unseen, so the end of the test can tell whether the recount's list cleared
    // the queue.
    const GameMatchPtr ended = list(2, MatchStatus::Won);

    S2CGamblingAndTournamentInfo everything;
    GamblingProgressItem& entry = everything.gamblingList.emplace_back();
    entry.gamblingId = 1;
    entry.status = static_cast<int>(MatchStatus::MyTurn);
    S2CGamblingData cards;
    cards.gamblingId = 1;
    cards.status = entry.status;
    cards.myData.boxes = cards.opponentData.boxes = ScoreCard().boxes;
    S2CGamblingRoll first;
    first.gamblingId = 1;
    first.dice = {1, 1, 2, 2, 3};
    S2CGamblingRoll second = first;
    second.dice = {6, 6, 6, 5, 4};
    server.answer<C2SGamblingAndTournamentInfo>(everything);
    // One request brings three replies, and their order matters: the cards start the turn's count
    // anew, then the two rolls bring it to 2.
    server.answer<C2SGamblingData>(cards, first, second);
    server.lose(C2SGamblingRoll::kType, 1);
    // The list asked for after the lost roll is lost as well, so the recount is still pending at
    // the second tap.
    server.lose(C2SGamblingAndTournamentInfo::kType, 1);

    ASSERT_TRUE(logic().rollDice(1, {}));
    settle();
    // While no list has come, whether the server has forgotten the rolls is unknown; a roll asks for the list instead.
    EXPECT_FALSE(logic().rollDice(1, {}));
    settle();
    // The refused tap sent no roll. The two lists are the one after the lost roll and the one this
    // tap asked for.
    EXPECT_EQ(server.countOf(C2SGamblingRoll::kType), 1);
    EXPECT_EQ(server.countOf(C2SGamblingAndTournamentInfo::kType), 2);

    // The same object must be updated in place, because a board keeps pointing at it.
    EXPECT_EQ(player().getMatchByID(1), match);
    EXPECT_EQ(logic().getCurMatch(), match);
    EXPECT_EQ(match->roll.rollCount, 2);
    EXPECT_EQ(match->roll.dice, second.dice);
    EXPECT_THAT(std::span(heard()).last(3),
                ElementsAre(kEventTypeUpdateGamblingData, kEventTypeReceiveDiceResult, kEventTypeReceiveDiceResult));
    // Unlike the list at login, this one leaves the finished matches and their news.
    EXPECT_EQ(logic().getCompletedMatch(), ended);
    EXPECT_TRUE(logic().rollDice(1, {}));
}

TEST_F(Matches, ABoardLeftWhileItsRollsAreToldAgainHasThemToldOnceMoreAtItsNextRoll) {
    const GameMatchPtr match = list(1, MatchStatus::MyTurn);
    logic().setCurMatch(match);
    server.lose(C2SGamblingRoll::kType, 1);
    ASSERT_TRUE(logic().rollDice(1, {}));
    settle();
    S2CGamblingAndTournamentInfo everything;
    GamblingProgressItem& entry = everything.gamblingList.emplace_back();
    entry.gamblingId = 1;
    entry.status = static_cast<int>(MatchStatus::MyTurn);
    // The list that the lost roll called for is handed over by hand. It makes the logic ask for
    // the open match's data, which stays unanswered for now.
    receive(everything);
    settle();
    EXPECT_EQ(server.countOf(C2SGamblingData::kType), 1);

    // The board closes between the request for the cards and their arrival, so the replies below
    // find no current match and the retold roll is not counted.
    logic().cancelCurMatch();
    S2CGamblingData cards;
    cards.gamblingId = 1;
    cards.status = entry.status;
    cards.myData.boxes = cards.opponentData.boxes = ScoreCard().boxes;
    S2CGamblingRoll retold;
    retold.gamblingId = 1;
    retold.dice = {1, 2, 3, 4, 5};
    receive(cards);
    receive(retold);
    EXPECT_EQ(logic().getCurMatch(), nullptr);
    EXPECT_EQ(match->roll.rollCount, 0);

    logic().setCurMatch(match);
    server.answer<C2SGamblingAndTournamentInfo>(everything);
    server.answer<C2SGamblingData>(cards, retold);
    // The recount never finished, so this roll is refused and starts it again from the list. The
    // scripted answers then complete it, and the next roll goes out.
    EXPECT_FALSE(logic().rollDice(1, {}));
    settle();
    EXPECT_EQ(match->roll.rollCount, 1);
    EXPECT_EQ(match->roll.dice, retold.dice);
    EXPECT_TRUE(logic().rollDice(1, {}));
}

TEST_F(Matches, ARunningMatchThatThePollLeavesOutHasItsEntryAskedForOnceAndItsEndShown) {
    list(1, MatchStatus::OpponentTurn);
    list(2, MatchStatus::MyTurn);
    list(3, MatchStatus::Lost);
    list(4, MatchStatus::OpponentTurn);
    // Takes the end of match 3 off the queue, so that match 1 is at its head when it is checked
    // below.
    logic().onCompletedMatchProcessed();
    S2CGamblingSpecificProgress ended;
    ended.gamblingSpecificProgress.gamblingId = 1;
    ended.gamblingSpecificProgress.status = static_cast<int>(MatchStatus::Won);
    server.answer<C2SGamblingSpecificProgress>(ended);
    S2CGamblingProgress poll;
    for (const int64_t id : {2, 4}) {
        GamblingProgressItem& entry = poll.gamblingProgressList.emplace_back();
        entry.gamblingId = id;
        entry.status = static_cast<int>(MatchStatus::MyTurn);
    }

    receive(poll);
    settle();
    // The poll leaves out matches 1 and 3, but 3 is already finished, so the one request is for
    // match 1.
    EXPECT_EQ(server.countOf(C2SGamblingSpecificProgress::kType), 1);
    EXPECT_EQ(server.last(C2SGamblingSpecificProgress::kType)["gamblingId"].asInt64(), 1);
    EXPECT_EQ(player().getMatchByID(1)->getStatus(), MatchStatus::Won);
    EXPECT_EQ(logic().getCompletedMatch(), player().getMatchByID(1));

    // Match 4 is now left out, and the answer about it is lost: it is not asked after at every poll.
    poll.gamblingProgressList.pop_back();
    server.lose(C2SGamblingSpecificProgress::kType, 1);
    for (int round = 0; round < 3; ++round) {
        receive(poll);
        settle();
    }
    // One request for match 1 earlier and one for match 4, although three polls left it out.
    EXPECT_EQ(server.countOf(C2SGamblingSpecificProgress::kType), 2);
    // MyTurn comes from the first poll: without an answer the record keeps its last known status.
    EXPECT_EQ(player().getMatchByID(4)->getStatus(), MatchStatus::MyTurn);
}

TEST_F(Matches, AnInvitationThatILetLapseLeavesMyListAsARefusalDoes) {
    list(1, MatchStatus::Invited);
    list(1, MatchStatus::Refused);
    EXPECT_EQ(player().getMatchByID(1), nullptr);
    EXPECT_EQ(logic().getCompletedMatch(), nullptr) << "nothing to show for an invitation that nobody took up";
}

TEST_F(Matches, TheTutorialScoresFiveOfAKindAndALargeStraightOutsideThePlayersLists) {
    GuideLogic& guide = GuideLogic::getInstance();
    guide.startGuide();
    guide.rollFiveOfKind();
    guide.playScore(Box::FiveKind);
    // Playing a box passes the turn on, and no opponent moves here, so the turn is handed back for
    // the second play.
    guide.getMatch()->setStatus(MatchStatus::MyTurn);
    for (int roll = 0; roll < 4; ++roll)
        guide.rollDice();
    guide.playScore(Box::LargeStraight);

    // 50 for five of a kind and 40 for the large straight.
    EXPECT_EQ(guide.getMatch()->getTotalScore(Side::Mine), 90);
    EXPECT_EQ(GameUtil::getLastTurnDesc(*guide.getMatch(), Side::Mine, true), "40 on Large straight, just now");
    EXPECT_EQ(GameUtil::getLastTurnDesc(*guide.getMatch(), Side::Opponent, true), "No moves yet");
    EXPECT_THAT(player().getAllMatches(), IsEmpty());
    // A second start must replace the played match with a blank one.
    guide.startGuide();
    EXPECT_TRUE(guide.getMatch()->isMyFirstTurn());
}

} // namespace
} // namespace test
