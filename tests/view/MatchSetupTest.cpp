/*
 * Checks how a match is asked for, by a player's name, at random or as a rematch. The tests open a
 * search screen, optionally tap a bet, press search and compare the request that reached the
 * server, or the message shown in its place. The player's gold is set before the search because it
 * limits the stake.
 */
#include "Classes/protocol/MatchMessages.h"
#include "Classes/view/board/UIGameMatch.h"
#include "Classes/view/hub/UIMatchBuddy.h"
#include "tests/support/ScreenTest.h"

#include <set>

namespace test {
namespace {

using testing::ElementsAre;

class MatchSetup : public ScreenTest {
protected:
    // An empty chip leaves the bet as the screen has preset it.
    static void searchWith(const std::string& chip) {
        if (!chip.empty())
            tap(running()->get("ImageView_Back/ImageView_BetPanel/" + chip));
        tap(running()->get("ImageView_Back/Button_Search"));
        play(0.1f);
    }
};

TEST_F(MatchSetup, AnyBetPicksOnlyWhatThePlayerCanPay) {
    const auto picksWith = [](int gold) {
        player().gold = gold;
        std::set<int> picks;
        // With four equally likely bets, the chance that 300 draws miss one of them is about 4 *
        // 0.75^300, which is practically nil.
        for (int draw = 0; draw < 300; ++draw)
            picks.insert(UISearchUser::getRandomBet());
        return picks;
    };
    EXPECT_THAT(picksWith(5), ElementsAre(0));
    // A bet equal to the whole purse is still allowed.
    EXPECT_THAT(picksWith(50), ElementsAre(0, 10, 20, 50));
}

TEST_F(MatchSetup, AnInvitationNeedsANameAndTheGoldForItsStake) {
    player().gold = 100;
    // A name made of blanks counts as no name, and the screen stays ready for input.
    open(UISearchUser::create("  "));
    searchWith("");
    EXPECT_TRUE(running()->haveFocus());

    open(UISearchUser::create("Rosa"));
    searchWith("ImageView_Bet200");
    EXPECT_EQ(messageShown(), localize("msgbox.lackmoney"));
    EXPECT_EQ(server.countOf(C2SInviteOpponent::kType), 0);

    // The blanks around the name are trimmed before it is sent. The preset bet of 100 takes
    // exactly the gold the player has.
    open(UISearchUser::create(" Rosa "));
    searchWith("");
    EXPECT_EQ(server.last(C2SInviteOpponent::kType)["opponentName"], "Rosa");
    EXPECT_EQ(server.last(C2SInviteOpponent::kType)["bet"], 100);
}

TEST_F(MatchSetup, AnyBetIsLeftToTheServerExceptInARematch) {
    server.answer<C2SMatchMe>(S2CMatchMe());
    open(UIMatchBuddy::create());
    searchWith("ImageView_AnyBet");
    // The bet of -1 leaves the choice to the server.
    EXPECT_EQ(server.last(C2SMatchMe::kType)["bet"], -1);
    EXPECT_EQ(messageShown(), localize("matchme.later"));

    // A rematch has to name a real bet. With 5 gold the random choice can only be 0, which makes
    // the result predictable.
    player().gold = 5;
    open(UIMatchBuddy::create(12));
    searchWith("ImageView_AnyBet");
    EXPECT_EQ(server.last(C2SInviteOpponent2::kType)["opponentId"], 12);
    EXPECT_EQ(server.last(C2SInviteOpponent2::kType)["bet"], 0);
}

TEST_F(MatchSetup, CancellingARematchLeadsToTheHubAndNotBackToTheBoard) {
    logic().localCreateGame();
    // The board is pushed to the history on purpose, so that a plain step back would lead to it.
    open(UIGameMatch::create())->switchTo(UIMatchBuddy::create(12), Transition::None, History::Push);
    play(0.1f);
    tap(running()->get("ImageView_Back/Button_Cancel"));
    play(0.5f);
    EXPECT_EQ(running()->getPanelID(), PanelId::Hub);
}

} // namespace
} // namespace test
