/*
 * Feeds hand-made server messages to the client's live match and checks what its listeners are
 * told. The fixture turns four kinds of event into short words in one list, story, so a test
 * compares the events and their order at once. Messages go in through receive(), often by way of
 * data(), and the state they leave is read back through match() or the completed match that the
 * logic holds. The first data of a match yields "start" alone; later data for it yields one line
 * about what changed.
 */
#include "Classes/protocol/LiveMessages.h"
#include "tests/support/LogicTest.h"

#include <fmt/format.h>

namespace test {
namespace {

using testing::ElementsAre;

class LiveMatch : public LoggedInTest {
protected:
    LiveMatch() {
        auto& events = EventMan::getInstance();
        events.addEventListener(kEventTypeLiveMatchStartGame, this, [this] { story.emplace_back("start"); });
        events.addEventListener(kEventTypeLiveMatchMyDiceResult, this, [this] { story.emplace_back("rolled"); });
        events.addEventListener(kEventTypeLiveMatchOppSubmit, this, [this] { story.emplace_back("pushed"); });
        events.addEventListener(kEventTypeLiveMatchUpdateData, this, &LiveMatch::onUpdate);
    }

    static LiveGameMatch& match() { return *logic().getLiveMatch(); }

    // The player's own card is sent empty each time, so two calls can differ only in the id, the
    // status and theirCard.
    void data(int64_t id, LiveStatus status) {
        S2CLiveGamblingData reply;
        reply.liveGamblingId = id;
        reply.status = static_cast<int>(status);
        reply.myData.boxes = ScoreCard().boxes;
        reply.opponentData.boxes = theirCard.boxes;
        receive(reply);
    }

    static void challengeFrom(const std::string& friendId) {
        S2CLiveFriendNoticePush push;
        push.opponentId = friendId;
        receive(push);
    }

    // Keeps its boxes between calls of data(), as a real card does; a box filled since the last
    // call is the move that the client has to find.
    ScoreCard theirCard;
    Lines story;

private:
    void onUpdate(const LiveMatchUpdateData& event) {
        std::string line = event.isMyTurnToOppTurn() ? "their turn" : "same turn";
        if (event.isOppTurnToMyTurn())
            line = fmt::format("{} in box {}", event.score, indexOf(event.box));
        story.push_back(event.isGameOver() ? line + ", over" : line);
    }
};

TEST_F(LiveMatch, DataTellsEachChangeOfTurnAndTheOpponentsMove) {
    data(1, LiveStatus::MyTurn);
    data(1, LiveStatus::MyTurn);
    data(1, LiveStatus::OpponentTurn);
    theirCard[Box::FourKind] = 25;
    data(1, LiveStatus::MyTurn);
    data(1, LiveStatus::OpponentTurn);
    theirCard[Box::Chance] = 9;
    // The last move and the end arrive together and make one line, "9 in box 12, over". The
    // repeated Won gives a plain "same turn", so the end is told once.
    data(1, LiveStatus::Won);
    data(1, LiveStatus::Won);
    EXPECT_THAT(story, ElementsAre("start", "same turn", "their turn", "25 in box 7", "their turn", "9 in box 12, over",
                                   "same turn"));
}

TEST_F(LiveMatch, APushedMoveCountsOnceAndOnlyForThisMatch) {
    match().opponent.id = 8;
    data(1, LiveStatus::OpponentTurn);
    S2CLiveGamblingPartResultPush push;
    push.opponentId = "8";
    push.gamblingStatus = static_cast<int>(LiveStatus::MyTurn);
    // The score rises before each push, so the total tells which one counted: 1 is for another
    // match, 2 names a box past Chance (12), 3 is taken, and 4 repeats a box already filled.
    for (const auto& [id, box] : {std::pair("2", 3), {"1", 13}, {"1", 4}, {"1", 4}}) {
        push.liveGamblingId = id;
        push.position = box;
        ++push.score;
        receive(push);
    }
    EXPECT_THAT(story, ElementsAre("start", "pushed"));
    EXPECT_EQ(match().getTotalScore(Side::Opponent), 3);
    EXPECT_TRUE(match().isMyTurn());
}

TEST_F(LiveMatch, LateDataAfterTheBoardHasClosedDoesNotStopTheNextMatch) {
    data(1, LiveStatus::Won);
    story.clear();

    S2CLiveMatchedPush pairing;
    pairing.opponentName = "Bo";
    receive(pairing);
    data(2, LiveStatus::MyTurn);
    EXPECT_THAT(story, ElementsAre("start"));
    EXPECT_EQ(match().opponent.name, "Bo");
}

TEST_F(LiveMatch, LateDataOfAnEndedMatchLeavesTheRunningOneAlone) {
    data(2, LiveStatus::MyTurn);
    data(1, LiveStatus::Won);
    EXPECT_EQ(match().id, 2);
    EXPECT_TRUE(match().isMyTurn());
    EXPECT_THAT(story, ElementsAre("start"));
}

TEST_F(LiveMatch, AnotherMatchsRollIsIgnoredAndItsResultQueued) {
    data(2, LiveStatus::MyTurn);
    S2CLiveGamblingRoll roll;
    S2CLiveGamblingResultPush result;
    result.result = static_cast<int>(LiveStatus::Lost);
    // Match 1 is not the running one: its roll adds no word and its result waits as the completed
    // match. Match 2 then gives "rolled" and "same turn, over", and its own result is not queued.
    for (const int id : {1, 2}) {
        EXPECT_TRUE(match().isMyTurn());
        roll.liveGamblingId = id;
        result.liveGamblingId = std::to_string(id);
        receive(roll);
        receive(result);
    }

    EXPECT_THAT(story, ElementsAre("start", "rolled", "same turn, over"));
    EXPECT_EQ(logic().getCompletedLiveMatch()->id, 1);
    logic().onCompletedLiveMatchProcessed();
    EXPECT_EQ(logic().getCompletedLiveMatch(), nullptr);
}

TEST_F(LiveMatch, ChallengesAreShownOneAtATimeAndOncePerFriend) {
    for (const char* friendId : {"8", "8", "9"})
        challengeFrom(friendId);
    passTime(3s);
    challengeFrom("8");

    std::vector<int64_t> shown;
    while (screens.challenge) {
        // Taking the challenge out empties the screen, which lets the next one in the queue
        // appear; the loop ends when none follows.
        shown.push_back(std::exchange(screens.challenge, std::nullopt)->challenger.id);
        passTime(2s);
    }
    EXPECT_THAT(shown, ElementsAre(8, 9));
}

} // namespace
} // namespace test
