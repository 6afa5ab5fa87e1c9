/*
 * Plays live matches through the phone's screens against a house player, a second phone, and a
 * remote friend who answers with protocol messages. Small helpers lead from the hub to the choice
 * of a bet and from a result back to the gold, so each journey can compare what it paid and won.
 * The friend's journeys share a fixture that first makes the two players friends, since a
 * challenge is addressed by the friend's id.
 */
#include "Classes/logic/rules/Box.h"
#include "Classes/logic/rules/Codes.h"
#include "Classes/protocol/LiveMessages.h"
#include "Classes/protocol/SocialMessages.h"
#include "tests/support/BoardPlayer.h"
#include "tests/support/HubPlayer.h"
#include "tests/support/RemotePlayer.h"

#include <gmock/gmock.h>

#include <future>
#include <regex>

namespace test {
namespace {

using testing::HasSubstr;

constexpr int kStartGold = 2000;
constexpr auto kMyTotal = "SpinNum_Me";
constexpr auto kOppTotal = "SpinNum_Other";

// Leaves the phone on the hub. It waits for the hub first, so it can follow directly on the tap
// that closes a result.
int goldOnHub(Phone& phone) {
    return number(phone.await("Cubehall.csb").wait(1), "ImageView_HeadBack/Label_Gold");
}

// Must start on the hub; it stops at the choice of a bet, with nothing staked yet.
void openTables(Phone& phone) {
    phone.tap("Button_RealMode").await("LiveGameStart.csb").tap("Button_RandomMatch").await("LiveSelectBet.csb");
}

/// Closes the result, and gives the gold that the player should then have after a bet of 100.
int closeResult(Phone& phone) {
    phone.await("Button_Rematch").wait(2);
    // The totals stand on the board and have to be read before OK closes the result.
    const int lead = number(phone, kMyTotal) - number(phone, kOppTotal);
    EXPECT_TRUE(phone.shows(lead > 0 ? "GameWin.csb" : lead < 0 ? "GameLoss.csb" : "GameTie.csb"));
    phone.shot("result").tap("Button_OK");
    // From 2000 gold, a win gives 2000 - 100 + 180 = 2080, a tie 1990 and a loss 1900.
    return kStartGold - 100 + (lead > 0 ? 180 : lead < 0 ? 0 : 90);
}

// Leaves the result open, so that the caller can choose between OK and a rematch.
Phone& giveUp(Phone& phone) {
    return phone.tap("Button_GiveUp").await("MessageBox.csb").tap("Button_OK").await("GameLoss.csb");
}

Phone& dismiss(Phone& phone, const std::string& message) {
    EXPECT_THAT(phone.await("MessageBox.csb").text("Label_Info"), HasSubstr(message));
    return phone.tap("Button_OK").wait(1.5);
}

TEST(LiveJourney, AMatchAgainstAHousePlayerIsPlayedToItsResultThoughOneTurnTimesOut) {
    Phone phone;
    openTables(reachHub(phone));
    // Two bets of 100 less the fee of 20 make the 180 to be won.
    phone.tap("Button_Bet100").await("ImageView_EntryFee").expect("ImageView_EntryFee/Label_Count", "20");
    phone.await("LiveGameMatch.csb").expect("ImageView_BetBack/Label_Count", "180");

    rollDice(phone);
    // The box is chosen but never played, so the wait runs the turn out. The choice must then be
    // gone and the box still empty.
    phone.tap("ImageView_Lower7Me").wait(30);
    EXPECT_FALSE(isEnabled(phone, "Button_Play"));
    phone.expect("ImageView_Lower7Me/Label_Text", " ");
    // Starts at 1 because the turn that timed out counts as one of the match's turns.
    for (int turn = 1; turn < kTurns; ++turn)
        playTurn(phone);

    const int gold = closeResult(phone);
    EXPECT_EQ(goldOnHub(phone), gold);
}

TEST(LiveJourney, AFormerOpponentWhoIsNoFriendCanBeAskedForARematch) {
    Phone phone;
    openTables(reachHub(phone));
    // Kept to recognise the same opponent in the rematch.
    const std::string rival =
        phone.tap("Button_Bet100").await("LiveGameMatch.csb").text("ImageView_NameBack2/Label_Name");
    giveUp(phone).tap("Button_Rematch").await("LiveSelectBet.csb");

    // The refusal leaves the choice of bets open, so another bet can be tapped straight away.
    dismiss(phone.tap("Button_BetAll"), "can't go all in");
    phone.tap("Button_Bet800").await("LiveMatchOK.csb").expect("ImageView_Opp/Label_Name", rival);
    // The prize is again nine tenths of both bets: 1600 - 160 = 1440.
    phone.await("LiveGameMatch.csb").expect("ImageView_BetBack/Label_Count", "1440");
    phone.expect("ImageView_NameBack2/Label_Name", rival);
}

TEST(LiveJourney, TwoPhonesOnOneServerFinishAMatchAgainstEachOther) {
    // Declared before the phones so that it is destroyed after them, as both are given its
    // address.
    const SharedServer server;
    Phone first({.server = &server});
    Phone second({.height = 852, .server = &server});
    openTables(reachHub(first));
    openTables(reachHub(second));
    first.tap("Button_Bet100").await("LiveMatchOK.csb");
    second.tap("Button_Bet100");

    // In real time, each phone needs a player of its own.
    const auto playToTheEnd = [](Phone& phone) {
        phone.await("LiveGameMatch.csb");
        for (int turn = 0; turn < kTurns; ++turn)
            playTurn(phone);
        // Stops with the result still open, since the totals are compared and the result closed
        // later, on the test's own thread.
        phone.await("Button_Rematch");
    };
    auto other = std::async(std::launch::async, playToTheEnd, std::ref(second));
    playToTheEnd(first);
    // Waits for the second phone's thread, which must be done with the phone before it is read
    // here, and rethrows whatever that thread threw.
    other.get();

    EXPECT_EQ(first.text(kMyTotal), second.text(kOppTotal));
    EXPECT_EQ(first.text(kOppTotal), second.text(kMyTotal));
    for (Phone* phone : {&first, &second}) {
        const int gold = closeResult(*phone);
        EXPECT_EQ(goldOnHub(*phone), gold);
    }
}

/// A new player on the hub, whose only friend, Ann, plays on another device.
class LiveFriendJourney : public testing::Test {
protected:
    // The friendship has to be accepted on the phone before Ann's list is read: her first friend
    // is then this player, and at(0) would throw on an empty list.
    LiveFriendJourney() {
        ann.ask<C2SFriendInvite>(phone.text("ImageView_HeadBack/Label_Name"));
        phone.tap("Button_Friends").await("FriendList.csb").tap("ImageView_TabInvitation").await("Button_Accept");
        // Hers is not the only invitation that can be listed, so the first description decides
        // which of two Accept buttons is hers.
        const bool isFirst = phone.wait(1).text("Label_Desc").starts_with(ann.name);
        phone.tap(isFirst ? "Button_Accept" : "Button_Accept#2").wait(1).tap("Button_Close").await("Cubehall.csb");
        myId = ann.ask<C2SFriendList>().get<S2CFriendList>().friendList.at(0).friendId;
    }

    // Returns while the challenge of 800 still waits for Ann; the caller decides whether she
    // accepts, refuses or stays silent.
    void challengeAnn() {
        phone.tap("Button_RealMode").await("LiveGameStart.csb").tap("Button_PlayWithFriends");
        phone.await("LiveSelectFriend.csb").shot("friends").tap("Button_Play").await("LiveSelectBet.csb");
        phone.tap("Button_Bet800").await("LiveMatchOK.csb").expect("ImageView_Opp/Label_Name", ann.name);
    }

    // Needs no particular screen: the journeys call it on the hub, over a result and over another
    // match's board.
    Phone& beChallenged(int bet = 100) {
        ann.ask<C2SLiveMatchFriend>(myId, bet);
        return phone.await("LiveChallenge.csb");
    }

    /// Returns the match's id once both are at the table. Ann moves first.
    int64_t acceptChallenge(int bet = 100) {
        beChallenged(bet).tap("Button_Accept").await("LiveMatchOK.csb");
        // The id reaches Ann with the answer to her challenge, so she can ask for it only after
        // the phone has accepted.
        const int64_t id = answerToAnn().liveGamblingId;
        ann.ask<C2SLiveGamblingData>(id);
        phone.wait(4).await("LiveGameMatch.csb");
        return id;
    }

    /// Gives what she scored.
    int annPlays(int64_t matchId, Box box) {
        ann.ask<C2SLiveGamblingRoll>(matchId);
        // The reply is written from Ann's side, so myData holds her own boxes.
        return ann.ask<C2SLiveGamblingPartResult>(matchId, box).get<S2CLiveGamblingData>().myData.boxes[indexOf(box)];
    }

    S2CLiveMatchFriendAnswer answerToAnn() {
        return ann.ask<C2SLiveMatchFriendProgress>().get<S2CLiveMatchFriendAnswer>();
    }

    /// The server forgets a device whose token another player registers.
    void loseAllPushes() {
        // The text needs a name of its own, because the match found below points into it.
        const std::string state = readFile(phone.dataDir() / "sandbox/ParsePushHelper.properties");
        std::smatch token;
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(std::regex_search(state, token, std::regex(R"(deviceToken=(\w+))")));
        RemotePlayer(ann.port, "bystander").ask<C2SDeviceToken>(token.str(1));
    }

    // Expects the choice of bets to be open, and closes it and the screen beneath to reach the
    // hub.
    void expectGoldUnchanged() {
        EXPECT_FALSE(phone.shows("LiveMatchOK.csb"));
        phone.tap("Button_Close").await("LiveGameStart.csb").tap("Button_Close");
        EXPECT_EQ(goldOnHub(phone), kStartGold);
    }

    Phone phone{{.height = 852}};
    // Reaching the hub is part of this initializer, so the phone must be declared before Ann.
    RemotePlayer ann{reachHub(phone).serverPort(), "ann"};
    int64_t myId = 0;
};

TEST_F(LiveFriendJourney, AChallengeCanBeRefusedAndAWithdrawnOneCostsNothing) {
    beChallenged(800).expect("Label_City", "Paris").expect("Label_BetValue", "800").shot("challenge");
    phone.tap("Button_Reject").wait(1);
    EXPECT_EQ(ChallengeAnswer{answerToAnn().result}, ChallengeAnswer::Refused);

    // Ann withdraws while the challenge still shows, so the phone's Accept comes too late.
    beChallenged();
    ann.ask<C2SLiveMatchFriendCancel>();
    dismiss(phone.tap("Button_Accept"), "withdrawn");
    EXPECT_FALSE(phone.shows("LiveChallenge.csb"));
    EXPECT_EQ(goldOnHub(phone), kStartGold);
}

TEST_F(LiveFriendJourney, AChallengeIsAcceptedAndSoIsTheNextOverItsResult) {
    const int64_t first = acceptChallenge();
    // The won result is left open on purpose: the next challenge has to appear over it.
    ann.ask<C2SLiveGamblingSurrender>(first);
    phone.await("GameWin.csb");

    const int64_t second = acceptChallenge(800);
    phone.expect("ImageView_BetBack/Label_Count", "1440").expect("ImageView_NameBack2/Label_Name", ann.name);
    const int points = annPlays(second, Box::Chance);
    phone.wait(4).expect("ImageView_Lower7Other/Label_Text", std::to_string(points)).shot("her move");
    playTurn(phone);
    giveUp(phone.wait(2)).tap("Button_OK");
    // The first match brought 180 - 100 = 80 and the second lost its whole bet, which leaves 2000
    // + 80 - 800 = 1280.
    EXPECT_EQ(goldOnHub(phone), kStartGold + 80 - 800);
}

TEST_F(LiveFriendJourney, AChallengeAcceptedOverAnotherBoardLeavesTheHubAbleToOpenMatches) {
    startMatchWith(phone, "Oscar");
    acceptChallenge();
    giveUp(phone).tap("Button_OK").await("Cubehall.csb").wait(3);
    phone.tap("Button_Play").await("Cubehall/GameMatch.csb");
}

TEST_F(LiveFriendJourney, MyChallengeIsCancelledTimesOutAndIsRefusedWithTheGoldUnchanged) {
    challengeAnn();
    // Cancel is held back at first: it is not there after eight seconds and comes later.
    EXPECT_FALSE(phone.wait(8).shows("Button_Cancel"));
    phone.await("Button_Cancel").shot("waiting").tap("Button_Cancel").wait(1);

    // This challenge gets no answer from Ann, so it ends by itself.
    dismiss(phone.tap("Button_Bet100"), "in time");

    phone.tap("Button_Bet100").await("LiveMatchOK.csb");
    // The flag is her answer: false declines here, while true accepts in the journey below.
    ann.ask<C2SLiveMatchFriendAnswer>(false, myId);
    dismiss(phone, "declined");
    expectGoldUnchanged();
}

TEST_F(LiveFriendJourney, ThePollsMakeGoodLostPushes) {
    // Must come before the challenge, so that no news of the match can arrive as a push.
    loseAllPushes();
    challengeAnn();
    const int64_t id = ann.ask<C2SLiveMatchFriendAnswer>(true, myId).get<S2CLiveGamblingData>().liveGamblingId;
    // The challenger moves first, so here it is the phone, and Ann in acceptChallenge().
    playTurn(phone.await("LiveGameMatch.csb"));

    const int points = annPlays(id, Box::Chance);
    phone.wait(5).expect(kOppTotal, std::to_string(points));
    playTurn(phone);
    ann.ask<C2SLiveGamblingSurrender>(id);
    phone.await("GameWin.csb").expect("ImageView_Upper1Other/Label_Text", " ").tap("Button_OK");
    EXPECT_EQ(goldOnHub(phone), kStartGold - 800 + 1440);
    // Without this, a push that got through after all could make the journey pass.
    EXPECT_THAT(phone.journal(), testing::Not(HasSubstr("ParsePushReceiver.received")));
}

} // namespace
} // namespace test
