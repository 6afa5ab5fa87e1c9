/*
 * Plays two-player matches between ann and bob, from the search or challenge to the payout, and
 * checks the states, pushes and gold that each side sees. A match begins when a second search or
 * an accepted challenge pairs the players, and its first clock runs once both have asked for its
 * data. After that, news reaches a player in two ways: as pushes, which are held back briefly
 * after a move, and through progress requests, which return the states newer than a given
 * timestamp. Most tests move time on with pass and set the dice with loadDice before a move, so
 * the order of these calls decides the outcome.
 */
#include "tests/server/ServerTest.h"

namespace test {
namespace {

class LiveMatches : public ServerTest {
protected:
    static constexpr auto kTurnTime = 35s;

    /// A match for 800 at which both have arrived and Ann is to move.
    int64_t startMatch() {
        // The first search only waits; the second one finds it, so the match id is taken from
        // Bob's answer. Asking for the data is what counts as arriving.
        ann.ask<C2SLiveMatchMe>(800);
        const int64_t match = bob.ask<C2SLiveMatchMe>(800).get<S2CLiveMatchMe>().liveGamblingId;
        ann.ask<C2SLiveGamblingData>(match);
        bob.ask<C2SLiveGamblingData>(match);
        return match;
    }

    static std::vector<LiveStatus> statusesIn(const Answer& answer) {
        // One answer may carry several states, one for each change of turn, and their order is
        // kept so that tests can check the sequence.
        std::vector<LiveStatus> statuses;
        for (const S2CLiveGamblingData& state : answer.all<S2CLiveGamblingData>())
            statuses.push_back(static_cast<LiveStatus>(state.status));
        return statuses;
    }

    static ChallengeAnswer resultOf(const Answer& answer) {
        return static_cast<ChallengeAnswer>(answer.get<S2CLiveMatchFriendAnswer>().result);
    }
};

TEST_F(LiveMatches, TwoWhoSearchFinishAMatchAcrossAKillAndTheWinnerTakesThePotLessFees) {
    EXPECT_FALSE(ann.ask<C2SLiveMatchMe>(800).get<S2CLiveMatchMe>().matched);
    EXPECT_THAT(ann.ask<C2SLiveMatchMeProgress>(), isBatch<>());
    const auto found = bob.ask<C2SLiveMatchMe>(800).get<S2CLiveMatchMe>();
    // The 800 staked splits into a bet of 720 and a fee of 80, and the whole 800 has left Bob's
    // gold as soon as the match is found.
    EXPECT_EQ(std::tuple(found.matched, found.opponentId, found.bet, found.entryFee, found.userGold),
              std::tuple(true, ann.id, 720, 80, kGold - 800));
    const int64_t match = found.liveGamblingId;
    EXPECT_EQ(ann.takePushes().get<S2CLiveMatchedPush>().liveGamblingId, std::to_string(match));
    EXPECT_EQ(ann.ask<C2SLiveMatchMeProgress>().get<S2CLiveMatchMe>().liveGamblingId, match);
    EXPECT_THAT(statusesIn(ann.ask<C2SLiveGamblingData>(match)), ElementsAre(LiveStatus::MyTurn));
    EXPECT_THAT(statusesIn(bob.ask<C2SLiveGamblingData>(match)), ElementsAre(LiveStatus::OpponentTurn));

    for (const Box box : kAllBoxes) {
        loadDice(6);
        const int64_t timestamp = moveLive(ann, match, box).get<S2CLiveGamblingData>().timestamp;
        // Asked with the timestamp of her own move, Ann gets nothing back, because no newer state
        // exists until Bob moves.
        EXPECT_THAT(ann.ask<C2SLiveGamblingProgress>(match, timestamp), isBatch<>());
        // The restart falls between Ann's move and Bob's, so the match must survive with a turn
        // half played.
        if (box == Box::Sixes)
            killAndRestart();
        loadDice(1);
        const Answer moved = moveLive(bob, match, box);
        EXPECT_THAT(ann.takePushes(), isBatch<>()) << "a push could overtake the answer to Ann's move";
        pass(2s);
        // In the last round the push is left untaken, so that after the loop it arrives together
        // with the result. Bob's move ends the match, which is why his own answer brings his gold.
        if (box != Box::Chance) {
            EXPECT_EQ(ann.takePushes().get<S2CLiveGamblingPartResultPush>().position, static_cast<int>(box));
        } else {
            EXPECT_THAT(moved, (isBatch<S2CLiveGamblingData, S2CUserGold>()));
        }
    }
    const Answer end = ann.takePushes();
    EXPECT_THAT(end, (isBatch<S2CLiveGamblingPartResultPush, S2CLiveGamblingResultPush>()));
    EXPECT_EQ(end.get<S2CLiveGamblingResultPush>().result, static_cast<int>(LiveStatus::Won));
    // The pot is twice the bet, 2 × 720 = 1440, so Ann ends 640 above where she began and Bob 800
    // below; the two fees of 80 go to neither.
    EXPECT_EQ(end.get<S2CLiveGamblingResultPush>().userGold, kGold - 800 + 1440);
    EXPECT_THAT(bob.takePushes(), isBatch<>());
    EXPECT_EQ(bob.gold(), kGold - 800);
}

TEST_F(LiveMatches, APollThatWaitsGetsAMoveOfTheOpponentAsSoonAsItsPushMayGo) {
    engine::Clock::makeReal();
    const int64_t match = startMatch();
    loadDice(6);
    moveLive(ann, match, Box::Ones);
    loadDice(1);
    moveLive(bob, match, Box::Ones);
    EXPECT_THAT(ann.takePushes(), isBatch<>()) << "a push could overtake the answer to Ann's move";

    const auto asked = std::chrono::steady_clock::now();
    // The poll may wait up to 20 seconds, so an answer in under 10 shows that the push itself woke
    // it and not the end of the wait.
    EXPECT_EQ(ann.takePushes(20s).get<S2CLiveGamblingPartResultPush>().position, static_cast<int>(Box::Ones));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 10s);
}

TEST_F(LiveMatches, BadRequestsGetTheirError) {
    using enum ServerError;
    EXPECT_EQ(ann.ask<C2SLiveMatchMe>(-100).error(), LiveGamblingBetError);
    EXPECT_EQ(ann.ask<C2SLiveMatchMe>(4000).error(), GoldNotEnough);
    // The two have neither been made friends nor met in a match yet, so this has to come before
    // startMatch; after either, other tests here see a challenge go through.
    EXPECT_EQ(ann.ask<C2SLiveMatchFriend>(bob.id, 100).error(), OperateIllegal);
    const int64_t match = startMatch();
    EXPECT_EQ(RemotePlayer(port(), "eve").ask<C2SLiveGamblingSurrender>(match).error(), GamblingNotExist);
    EXPECT_EQ(bob.ask<C2SLiveGamblingRoll>(match).error(), LiveGamblingTurnError);
    EXPECT_EQ(ann.ask<C2SLiveGamblingPartResult>(match, Box::Ones).error(), LiveGamblingRollNotYet);
    // Four rolls are allowed in a turn, and the fifth is refused.
    for (const int count : {1, 2, 3, 4})
        EXPECT_EQ(ann.ask<C2SLiveGamblingRoll>(match).get<S2CLiveGamblingRoll>().rollCount, count);
    EXPECT_EQ(ann.ask<C2SLiveGamblingRoll>(match).error(), LiveGamblingRollNoMore);
}

TEST_F(LiveMatches, TheFirstClockStartsWhenBothHaveArrived) {
    ann.ask<C2SLiveMatchMe>(100);
    const int64_t match = bob.ask<C2SLiveMatchMe>(100).get<S2CLiveMatchMe>().liveGamblingId;
    ann.ask<C2SLiveGamblingData>(match);
    pass(20s);
    bob.ask<C2SLiveGamblingData>(match);
    // By now 54 seconds have passed since Ann arrived but only 34 since Bob did. A clock started
    // by her arrival alone would have run out, so her move succeeds only if it started with his.
    pass(kTurnTime - 1s);
    EXPECT_EQ(moveLive(ann, match, Box::Ones).error(), ServerError::Success);
}

TEST_F(LiveMatches, ATimeOutFillsABoxEveryChangeOfTurnIsSeenAndTheThirdForfeits) {
    const int64_t match = startMatch();
    int64_t timestamp = 1;
    for (const Box box : {Box::Ones, Box::Twos}) {
        pass(kTurnTime);
        moveLive(bob, match, box);
        pass(2s);
        EXPECT_THAT(ann.takePushes(), isBatch<>());
        const Answer news = ann.ask<C2SLiveGamblingProgress>(match, timestamp);
        // Ann has missed two changes: her time-out gave the turn to Bob, and his move gave it
        // back. Both must come, in order, and not just the latest state.
        ASSERT_THAT(statusesIn(news), ElementsAre(LiveStatus::OpponentTurn, LiveStatus::MyTurn));
        // The first state must show the board as it was then, with the box that Bob has filled
        // since still open at -1.
        EXPECT_EQ(news.all<S2CLiveGamblingData>().front().opponentData.boxes[indexOf(box)], -1);
        // Each time-out fills one of Ann's boxes: 12 are open after the first, with Ones at index
        // 0, and 11 after the second.
        EXPECT_EQ(std::ranges::count(news.get<S2CLiveGamblingData>().myData.boxes, -1), 12 - indexOf(box));
        timestamp = news.get<S2CLiveGamblingData>().timestamp;
    }
    pass(kTurnTime);
    EXPECT_THAT(statusesIn(ann.ask<C2SLiveGamblingProgress>(match, timestamp)), ElementsAre(LiveStatus::TimedOut));
    EXPECT_EQ(bob.takePushes().get<S2CLiveGamblingResultPush>().result, static_cast<int>(LiveStatus::OpponentTimedOut));
}

TEST_F(LiveMatches, AMatchThatAPlayerNeverComesToIsCalledOffAtNoCost) {
    ann.ask<C2SLiveMatchMe>(800);
    const int64_t match = bob.ask<C2SLiveMatchMe>(800).get<S2CLiveMatchMe>().liveGamblingId;
    // Ann cancels although the match has already been found. Bob still gets into it, and his next
    // progress request reports a draw without any time having passed.
    EXPECT_THAT(ann.ask<C2SLiveMatchMeCancel>(), (isBatch<S2CUserGold, S2CLiveMatchMeCancel>()));
    const Answer first = bob.ask<C2SLiveGamblingData>(match);
    EXPECT_THAT(statusesIn(first), ElementsAre(LiveStatus::OpponentTurn));
    EXPECT_THAT(statusesIn(bob.ask<C2SLiveGamblingProgress>(match, first.get<S2CLiveGamblingData>().timestamp)),
                ElementsAre(LiveStatus::Draw));

    // This time she neither cancels nor turns up. Whatever the search leads to within the hour,
    // her stake must be back at the end of it.
    ann.ask<C2SLiveMatchMe>(800);
    pass(1h);
    EXPECT_EQ(ann.gold(), kGold);
    EXPECT_EQ(bob.gold(), kGold);
    EXPECT_THAT(ann.takePushes(), isBatch<>());
}

TEST_F(LiveMatches, SearchingAgainGivesUpTheMatchLeftBehind) {
    startMatch();
    ann.ask<C2SLiveMatchMe>(100);
    EXPECT_THAT(ann.takePushes(), isBatch<>());
    EXPECT_EQ(bob.takePushes().get<S2CLiveGamblingResultPush>().result, static_cast<int>(LiveStatus::OpponentGaveUp));
    // Ann's new search makes her unavailable, so Bob gets an immediate answer instead of a pending
    // challenge; once she cancels, the same request goes through.
    EXPECT_THAT(bob.ask<C2SLiveMatchFriend>(ann.id, 100), isBatch<S2CLiveMatchFriendAnswer>()) << "Ann is busy";
    ann.ask<C2SLiveMatchMeCancel>();
    EXPECT_THAT(bob.ask<C2SLiveMatchFriend>(ann.id, 100), isBatch<S2CLiveMatchFriend>());
}

TEST_F(LiveMatches, AChallengeIsRefusedWithdrawnOrAccepted) {
    befriend(ann, bob);
    EXPECT_THAT(ann.ask<C2SLiveMatchFriend>(bob.id, 800), isBatch<S2CLiveMatchFriend>());
    EXPECT_EQ(bob.takePushes().get<S2CLiveFriendNoticePush>().bet, 800);
    EXPECT_EQ(resultOf(ann.ask<C2SLiveMatchFriendProgress>()), ChallengeAnswer::Pending);
    EXPECT_THAT(bob.ask<C2SLiveMatchFriendAnswer>(false, ann.id), isBatch<>());
    EXPECT_EQ(resultOf(ann.ask<C2SLiveMatchFriendProgress>()), ChallengeAnswer::Refused);

    ann.ask<C2SLiveMatchFriend>(bob.id, 800);
    EXPECT_THAT(ann.ask<C2SLiveMatchFriendCancel>(), isBatch<S2CLiveMatchFriendCancel>());
    // Withdrawing the challenge also takes back its notice, which Bob had not yet collected.
    // Accepting it afterwards only tells him that it is gone.
    EXPECT_THAT(bob.takePushes(), isBatch<>());
    EXPECT_EQ(resultOf(bob.ask<C2SLiveMatchFriendAnswer>(true, ann.id)), ChallengeAnswer::Withdrawn);

    ann.ask<C2SLiveMatchFriend>(bob.id, 800);
    EXPECT_THAT(bob.ask<C2SLiveMatchFriendAnswer>(true, ann.id), (isBatch<S2CUserGold, S2CLiveGamblingData>()));
    // The notice named the full stake of 800, whereas the accepted match names the bet without the
    // fee of 80.
    EXPECT_EQ(ann.takePushes().get<S2CLiveFriendAnswerPush>().bet, 720);
    EXPECT_EQ(resultOf(ann.ask<C2SLiveMatchFriendProgress>()), ChallengeAnswer::Accepted);
}

TEST_F(LiveMatches, AHousePlayerTakesAnAllInBetAndPlaysToTheEnd) {
    ann.ask<C2SLiveMatchMe>(kAllInBet);
    // Nobody else is searching, so after these six seconds the opponent is a house player.
    pass(6s);
    const auto found = ann.ask<C2SLiveMatchMeProgress>().get<S2CLiveMatchMe>();
    EXPECT_EQ(std::tuple(found.bet, found.entryFee, found.userGold), std::tuple(1800, 200, 0));
    ann.ask<C2SLiveGamblingData>(found.liveGamblingId);
    for (const Box box : kAllBoxes) {
        loadDice(6);
        moveLive(ann, found.liveGamblingId, box);
        // Set again before time passes, because the house player moves during the pass and would
        // otherwise throw the sixes loaded for Ann.
        loadDice(0);
        pass(3s);
        EXPECT_THAT(ann.takePushes().all<S2CLiveGamblingPartResultPush>(), SizeIs(1));
    }
    // The winner is not fixed here: Ann ends with nothing or with twice the bet of 1800.
    EXPECT_THAT(ann.gold(), testing::AnyOf(0, 3600));
    EXPECT_EQ(ann.ask<C2SUserStats>(ann.id).get<S2CUserStats>().gamePlayed, 1);
}

} // namespace
} // namespace test
