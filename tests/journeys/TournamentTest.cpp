/*
 * Plays whole tournament runs, from the entry through the board and the result to the luck cards,
 * and then looks at the award and the history of past days. The helpers follow that order and each
 * expects the page that the one before leaves: enterRun, finishRun, turnUpAPair, returnToHub. The
 * tests that play start on a fresh day, and the history test uses the veteran's past tournaments.
 */
#include "tests/support/BoardPlayer.h"
#include "tests/support/HubPlayer.h"

#include <gtest/gtest.h>

namespace test {
namespace {

// One turn fills one box, so this is also the number of turns in a run.
constexpr int kBoxes = 13;
constexpr int kEntryFee = 5;

/// Starts at dawn, so that no tournament ends unasked.
void reachHubAtDawn(Phone& phone) {
    reachHub(phone);
    phone.restartTomorrow().await("Cubehall.csb");
}

// Stops at the tap; finishRun does the waiting for the board, whether the run was entered here or
// in another way.
void enterRun(Phone& phone) {
    phone.tap("Button_Tournaments").await("Tournaments.csb").tap("Button_EnterNow");
}

/// Plays the run on the board to its result.
void finishRun(Phone& phone) {
    phone.await("TournamentsMain.csb");
    int points = 0;
    for (int turn = 0; turn < kBoxes; ++turn) {
        // Taken once, with two boxes still open.
        if (turn == kBoxes - 2)
            phone.wait(4).shot("board");
        points += playTurn(phone);
    }
    phone.await("TournamentResult.csb").shot("result");
    // The turns' points are only a lower bound, because the final score may hold more than their
    // sum.
    EXPECT_GE(std::stoi(phone.text("Label_CurScore")), points);
}

/// Turns the luck cards until two match, and gives the gold or diamonds won. A free run is played for its cards.
int turnUpAPair(Phone& phone) {
    // The condition also acts: if the global rank page comes first, it is dismissed so that the
    // cards can appear.
    waitUntil(phone, "the luck cards", [&] {
        if (phone.shows("EnterGlobalRank.csb"))
            phone.tap("Button_Continue");
        return phone.shows("TournamentLottery.csb");
    });
    std::string cup;
    // Turns cards from number 12 downwards until the close button shows that a pair is found, or
    // the board shows that a free run was won. The second's wait after each tap lets either appear
    // before the next look.
    for (int number = 12; !phone.shows("ImageView_Title/Button_Close") && !phone.shows("TournamentsMain.csb");
         --number) {
        cup = "ImageView_Cup" + std::to_string(number);
        phone.tap(cup + "/ImageView_Card").wait(1);
    }
    if (phone.shows("TournamentsMain.csb")) {
        finishRun(phone);
        // The free run ends in luck cards of its own, so the search starts over and its prize is
        // the one returned.
        return turnUpAPair(phone);
    }
    // The last card turned is the one that completed the pair, so its amount is the prize.
    return std::stoi(phone.text(cup + "/ImageView_Card/Label_Count"));
}

/// Leaves a result and the lobby.
void returnToHub(Phone& phone) {
    phone.tap("ImageView_Title/Button_Close").wait(1).tap("ImageView_Top/Button_Close").await("Tournaments.csb");
    phone.tap("Button_Close").await("Cubehall.csb");
}

// Adding the two currencies lets a prize in either be checked with one number.
int goldAndDiamonds(Phone& phone) {
    return std::stoi(phone.text("Label_Gold")) + std::stoi(phone.text("Label_Diamond"));
}

TEST(TournamentJourney, AFreeAndAPaidRunEachEndWithLuckCardsThatPay) {
    Phone phone({.height = 852});
    reachHubAtDawn(phone);
    const int before = goldAndDiamonds(phone);
    enterRun(phone);
    finishRun(phone);
    int won = turnUpAPair(phone);
    phone.shot("pair").tap("ImageView_Title/Button_Close").wait(3);
    EXPECT_FALSE(phone.shows("TournamentLottery.csb"));

    phone.tap("Button_EnterAgain").await("MessageBox.csb").tap("Button_OK");
    finishRun(phone);
    won += turnUpAPair(phone);
    returnToHub(phone);
    // The first run is free and the second costs the fee: from 2025, with prizes of 30 and 10, the
    // sum must be 2025 + 40 - 5 = 2060.
    EXPECT_EQ(goldAndDiamonds(phone), before + won - kEntryFee);
    EXPECT_FALSE(phone.wait(3).shows("TournamentLottery.csb"));
}

TEST(TournamentJourney, TheDaysEndBringsTheAwardAndAPlaceInTheHistory) {
    Phone phone;
    reachHubAtDawn(phone);
    enterRun(phone);
    finishRun(phone);
    turnUpAPair(phone);
    phone.shot("pair");
    // Has to be read before leaving, since the next day's lobby no longer shows this run.
    const std::string best = phone.text("Label_HighScore");
    returnToHub(phone);

    phone.restartTomorrow().await("TournamentAward.csb").shot("award");
    const std::string name = phone.text("Label_Name");
    const std::string rank = phone.text("Label_Rank");
    const std::string prize = phone.text("Label_Count");
    phone.tap("Button_OK").wait(3).tap("Button_Tournaments").await("Tournaments.csb");
    phone.expect("Label_CurRank", "Not Entered").tap("Button_MyTournaments").await("Label_Date");
    // The new day counts as not entered, while the history repeats the name, rank and prize of the
    // award.
    phone.expect("Label_Date", name).expect("Label_Rank", rank).expect("Label_Prize", prize);
    // The history gives the bare number, so the lobby's wording is put in front of it before
    // comparing.
    EXPECT_EQ("Your best today: " + phone.text("Label_Score"), best);
}

TEST(TournamentJourney, ARunGoesOnWithItsDiceAfterAKill) {
    Phone phone;
    reachHubAtDawn(phone);
    enterRun(phone);
    phone.await("TournamentsMain.csb");
    // Two of the turn's three rolls are used, so after the kill exactly one may be left, and the
    // same dice must give the same amount in this box.
    rollDice(phone);
    rollDice(phone);
    const std::string chance = phone.text("ImageView_Lower7Me/Label_Text");

    phone.killAndRestart().await("Cubehall.csb").await("Button_Play").tap("Button_Play").await("TournamentsMain.csb");
    phone.expect("ImageView_Lower7Me/Label_Text", chance).expect("Button_Roll/Label_Count", "1");
}

TEST(TournamentJourney, TheHistoryGrowsPageByPageToItsEnd) {
    Phone phone({.height = 852});
    logInAsVeteran(phone);
    phone.tap("Button_Tournaments").await("Tournaments.csb").tap("Button_MyTournaments").await("Label_Date");
    EXPECT_EQ(phone.shot("history").findAll("Label_Date").size(), 10u);
    for (int pull = 0; pull < 15; ++pull)
        phone.drag({320, 60}, {320, 560}).wait(1);

    // Insertion fails for a name seen before, which catches a page that was loaded twice. Together
    // with the count of 25, it shows that each tournament is listed exactly once.
    std::set<std::string> names;
    for (const Phone::Widget& label : phone.findAll("Label_Date"))
        EXPECT_TRUE(names.insert(label.text).second) << label.text;
    EXPECT_EQ(names.size(), 25u);
}

} // namespace
} // namespace test
