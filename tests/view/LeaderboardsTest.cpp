/*
 * Drives the tournament leaderboard by touch and checks what it shows and what it asks of the
 * server. Each test stores the answer for the current standings before it opens the screen, then
 * reads widgets by path and counts the requests of one type.
 */
#include "Classes/protocol/TournamentMessages.h"
#include "Classes/view/tournament/UILeaderboards.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

class Leaderboards : public ScreenTest {
protected:
    void answerWith(const std::vector<std::string>& names, int myRank) {
        S2CCurrentTournamentStandings page;
        page.myRank = myRank;
        for (const std::string& name : names) {
            TournamentStandingsItem& row = page.tournamentStandings.emplace_back();
            // The new row is already in the vector, so its size is the rank counted from 1: the
            // third name gets rank 3.
            row.rank = static_cast<int>(page.tournamentStandings.size());
            row.userName = name;
        }
        server.answer<C2SCurrentTournamentStandings>(page);
    }

    template <typename T = ui::Widget>
    static T& widget(const std::string& path) {
        return running()->get<T>("ImageView_Back/ImageView_Main/" + path);
    }

    /// Pulls the list up past its end, as a player asking for more does.
    static void pullList() {
        const Vec2 from = widget("ListView_Main").getWorldBounds().center();
        auto& input = engine::InputDispatcher::getInstance();
        input.touchBegan(from);
        for (float rise = 30; rise <= 300; rise += 30) {
            // Ten steps of 30, each followed by a thirtieth of a second, make a drag of 300
            // instead of a single jump.
            input.touchMoved(from + Vec2{0, rise});
            play(1.0f / 30);
        }
        input.touchEnded(from + Vec2{0, 300});
        // The list reports its bounce once it has sprung back.
        play(2);
    }
};

TEST_F(Leaderboards, MyRowAndRankStandOutOnTheCurrentTabOnly) {
    answerWith({"Wolfgang Maximiliano", player().name, "Mei"}, 2);
    open(UILeaderboards::create());

    std::vector<bool> highlights;
    for (const ui::Widget* row : widget("ListView_Main").getChildWidgets())
        highlights.push_back(row->get("ImageView_Sel").isVisible());
    // The second row holds the player's name and also the rank given as myRank, so the two agree
    // here.
    EXPECT_THAT(highlights, testing::ElementsAre(false, true, false));
    EXPECT_TRUE(widget("ImageView_MyRankBack").isVisible());
    EXPECT_EQ(widget("ImageView_MyRankBack/Label_MyRank").getVisibleText(), "My Rank: 2");

    tap(widget("ImageView_Global"));
    EXPECT_FALSE(widget("ImageView_MyRankBack").isVisible());

    open(UILeaderboards::create());
    // The count includes the request of the first visit.
    EXPECT_EQ(server.countOf(C2SCurrentTournamentStandings::kType), 2) << "a new visit asks again";
}

TEST_F(Leaderboards, ATabOpenedWithinThreeSecondsOfARequestAsksOnlyWhenPulledAfterThem) {
    answerWith({}, 0);
    open(UILeaderboards::create());
    EXPECT_TRUE(widget("Panel_Empty").isVisible());

    tap(widget("ImageView_Global"));
    // This pull's drag takes a third of a second and the spring back two, so it falls inside the
    // pause. The three seconds played next carry the test past it.
    pullList();
    play(3);
    EXPECT_EQ(server.countOf(C2SGlobalTournamentStandings::kType), 0) << "nothing asks by itself after the pause";
    pullList();
    EXPECT_EQ(server.countOf(C2SGlobalTournamentStandings::kType), 1);
}

} // namespace
} // namespace test
