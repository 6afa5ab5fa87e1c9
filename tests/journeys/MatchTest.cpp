/*
 * Plays turn-based matches to their end or breaks them off, on one shared phone, against a house
 * player and between two phones. Each journey adds up the points and gold by itself and compares
 * them with the labels, so a lost turn or a stake paid twice would show. Between turns of a staked
 * match the phone goes back to the hub, from where the match must be opened again.
 */
#include "tests/support/BoardPlayer.h"
#include "tests/support/HubPlayer.h"

#include <gtest/gtest.h>

namespace test {
namespace {

// What one player pays; the board and the award show twice as much.
constexpr int kStake = 100;

/// Waits in the hub for the opponent's move, and opens the match.
void takeMyTurn(Phone& phone) {
    phone.await("Cubehall.csb").await("Button_Play").tap("Button_Play").await("GameMatch.csb");
}

/// Waits for a result, checks that it is the one for the totals that it shows, and tells how many stakes that wins.
int awaitResult(Phone& phone) {
    phone.await("ImageView_VSBack/ImageView_Me/Label_Score");
    const int lead = number(phone, "ImageView_Me/Label_Score") - number(phone, "ImageView_Opp/Label_Score");
    EXPECT_TRUE(phone.shows(lead > 0 ? "GameWin.csb" : lead < 0 ? "GameLoss.csb" : "GameTie.csb"));
    // Gives 1, 0 or -1, which the caller multiplies by the stake.
    return (lead > 0) - (lead < 0);
}

TEST(MatchJourney, TwoPlayersShareAPhoneToTheResultAndARematch) {
    Phone phone({.height = 852});
    reachHub(phone);
    // In the order of play, so that a turn's parity picks the name and the total of its mover.
    const std::array<std::string, 2> names{phone.text("ImageView_HeadBack/Label_Name"), "Player 2"};
    const int gold = number(phone, "Label_Gold");
    startLocalMatch(phone);
    EXPECT_FALSE(phone.shows("Button_Chat"));

    std::array<int, 2> totals{};
    // Both players' turns are played on this phone, hence twice the number for one.
    for (int turn = 0; turn < 2 * kTurns; ++turn) {
        const int mover = turn % 2;
        // The board turns round for each player, so the "Me" labels belong to whoever moves.
        // Reading before the hand-over would compare the wrong player's total.
        waitUntil(phone, "the hand-over", [&] { return phone.text("Label_NameMe") == names[mover]; });
        EXPECT_EQ(number(phone, "SpinNum_Me"), totals[mover]);
        EXPECT_EQ(number(phone, "SpinNum_Other"), totals[1 - mover]);
        const int bonusBefore = number(phone, "Label_BonusMe");
        totals[mover] += playTurn(phone);
        // The points that playTurn() returns leave the bonus out. Its growth is added here, read
        // while the board still faces the mover.
        totals[mover] += number(phone, "Label_BonusMe") - bonusBefore;
    }
    awaitResult(phone);
    EXPECT_EQ(number(phone, "ImageView_Me/Label_Score"), totals[0]);
    EXPECT_EQ(number(phone, "ImageView_Opp/Label_Score"), totals[1]);

    phone.shot("result").tap("Button_Rematch").wait(1).expect("SpinNum_Me", "0").expect("Label_NameMe", names[0]);
    playTurn(phone);
    waitUntil(phone, "the hand-over", [&] { return phone.text("Label_NameMe") == names[1]; });
    // The second player gives up, so the result is a win for the first, with words in place of the
    // loser's score.
    phone.tap("Button_GiveUp").tap("Button_OK").await("GameWin.csb").expect("ImageView_Opp/Label_Score", "Gave up");
    // A match on one phone has no stake, and the gold is what it was at the start.
    phone.tap("Button_OK").await("Cubehall.csb").expect("Label_Gold", std::to_string(gold));
}

TEST(MatchJourney, AStakedMatchAgainstAHousePlayerPaysItsWinner) {
    Phone phone;
    reachHub(phone);
    const int gold = number(phone, "Label_Gold");
    startMatchWith(phone, "Oscar");
    phone.expect("ImageView_ScoreBack/Label_Bet", std::to_string(2 * kStake));
    playTurn(phone);
    phone.await("Cubehall.csb").expect("Label_Gold", std::to_string(gold - kStake));

    // The first turn has been played above, before the stake was checked.
    for (int turn = 1; turn < kTurns; ++turn) {
        takeMyTurn(phone);
        playTurn(phone);
    }
    const int stakesWon = awaitResult(phone);
    phone.expect("ImageView_Award/Label_Gold", std::to_string(2 * kStake)).shot("result").tap("Button_OK");
    // The stake is already paid, so a win ends at gold + 100, a tie at gold and a loss at gold -
    // 100.
    phone.wait(1).expect("ImageView_HeadBack/Label_Gold", std::to_string(gold + stakesWon * kStake));
}

TEST(MatchJourney, EverySideTripLeadsBackToTheSameRoll) {
    Phone phone({.height = 852});
    startMatchWith(reachHub(phone), "Oscar");

    // Bought rolls use up a new player's diamonds within a few turns.
    while (!phone.tap("Button_Roll").wait(4).shows("MessageBox.csb")) {
        // Another roll is still to be had in this turn. Otherwise the turn must be ended with some
        // box and the next one awaited before rolling again.
        if (isEnabled(phone, "Button_Roll"))
            continue;
        playAnyBox(phone);
        takeMyTurn(phone);
    }
    // The value offered for this box stands for the dice: if it is the same after a side trip, so
    // is the roll.
    const std::string chance = phone.text("ImageView_Lower7Me/Label_Text");
    const auto comeBack = [&](const std::string& from, const std::string& button) {
        phone.await(from).tap(button).wait(1).await("GameMatch.csb").expect("ImageView_Lower7Me/Label_Text", chance);
        // The opponent and the button's text show that it is the same match, still waiting at the
        // bonus roll.
        phone.expect("Label_NameOther", "Oscar").expect("Button_Roll/Label_Text", "Bonus Roll");
    };
    // Accepting the question that stopped the loop leads to the shop, the first of the side trips.
    phone.tap("Button_OK");
    comeBack("Shop.csb", "Button_Close");
    phone.tap("ImageView_PortraitMe");
    comeBack("PlayerStatus.csb", "Button_Close");
    phone.tap("ImageView_PortraitOther");
    comeBack("PlayerStatus.csb", "Button_Close");
    phone.tap("Button_Chat");
    comeBack("Chat.csb", "Button_Dice");
    phone.tap("Button_Help");
    comeBack("HelpPanel.csb", "Button_Close");
    phone.tap("Button_Return").await("Cubehall.csb");
}

TEST(MatchJourney, AStakedMatchIsFoundAgainInMidTurnAfterTheGameWasKilled) {
    Phone phone;
    reachHub(phone);
    startMatchWith(phone, "Oscar");
    const int stakedPoints = playTurn(phone);
    takeMyTurn(phone);
    rollDice(phone);
    // Noted after the roll and before any box is played, so the kill falls in the middle of a
    // turn.
    const std::string chance = phone.text("ImageView_Lower7Me/Label_Text");

    phone.killAndRestart();
    takeMyTurn(phone);
    phone.expect("Label_NameOther", "Oscar").expect("SpinNum_Me", std::to_string(stakedPoints));
    // The count and the box's value must be those from before the kill: the roll is neither lost
    // nor given back.
    phone.expect("Button_Roll/Label_Count", "2").expect("ImageView_Lower7Me/Label_Text", chance);
    playTurn(phone);
    phone.await("Cubehall.csb");
}

TEST(MatchJourney, ALocalMatchIsFoundAgainAfterTheGameWasClosed) {
    Phone phone;
    startLocalMatch(reachHub(phone));
    const int firstPoints = playTurn(phone);
    const int secondPoints = playTurn(phone);

    // Two turns have been played, so it is the first player's move again and the first points
    // stand under "Me".
    takeMyTurn(phone.restart());
    phone.expect("SpinNum_Me", std::to_string(firstPoints)).expect("SpinNum_Other", std::to_string(secondPoints));
    playTurn(phone);
}

TEST(MatchJourney, TwoPhonesOnOneServerPlayEachOther) {
    // Comes before the phones, which use it until they are destroyed.
    SharedServer server;
    Phone ann({.server = &server});
    Phone bob({.seed = 2, .server = &server});
    reachHub(ann);
    reachHub(bob);
    const int gold = number(ann, "Label_Gold");

    startMatchWith(ann, bob.text("ImageView_HeadBack/Label_Name"));
    const int annsPoints = playTurn(ann);

    // The first time Bob opens the match, he is asked to accept it; OK takes him to the board.
    bob.await("Button_Play").tap("Button_Play").await("MessageBox.csb").tap("Button_OK").await("GameMatch.csb");
    bob.expect("SpinNum_Other", std::to_string(annsPoints));
    const int bobsPoints = playTurn(bob);

    takeMyTurn(ann);
    ann.expect("SpinNum_Other", std::to_string(bobsPoints)).tap("Button_GiveUp").tap("Button_OK");
    ann.await("Cubehall.csb").expect("Label_Gold", std::to_string(gold - kStake));
    bob.await("GameWin.csb").expect("ImageView_Opp/Label_Score", "Gave up");
    // Bob pays 100 and receives both stakes, 200, which leaves him 100 up. Both phones started
    // with the same gold, so Ann's figure serves for him too.
    bob.expect("ImageView_HeadBack/Label_Gold", std::to_string(gold + kStake));
    bob.tap("ImageView_Back/Button_Rematch").await("ImageView_Bet100").tap("Button_Search").await("GameMatch.csb");
    // The rematch must find Ann again without her name being typed.
    bob.expect("Label_NameOther", ann.text("ImageView_HeadBack/Label_Name"));
}

} // namespace
} // namespace test
