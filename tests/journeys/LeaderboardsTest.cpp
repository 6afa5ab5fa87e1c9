/*
 * Opens the tournament leaderboards and counts the score labels to see the list grow as it is
 * dragged. The first ranking is kept as a list of scores, to be compared after a visit to the
 * other.
 */
#include "tests/support/HubPlayer.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

std::vector<int> scoresShown(test::Phone& phone) {
    std::vector<int> scores;
    for (const test::Phone::Widget& label : phone.findAll("Label_Score"))
        scores.push_back(std::stoi(label.text));
    return scores;
}

/// Drags the list up until it has bounced at its end and grown; gives up when it has no more to show.
void pullForMore(test::Phone& phone) {
    // Growth is measured against this count. After four drags without any, it returns quietly, and
    // the caller's own count fails.
    const size_t before = scoresShown(phone).size();
    for (int drags = 0; drags < 4 && scoresShown(phone).size() == before; ++drags)
        phone.drag({320, 60}, {320, 820}).wait(0.5);
}

TEST(LeaderboardsJourney, BothRankingsGrowByTenRowsAndPastTheServersFirstPage) {
    test::Phone phone;
    test::reachHub(phone).tap("Button_Tournaments").await("Button_Leaderboards").wait(1).tap("Button_Leaderboards");
    phone.await("TourLeaderboards.csb").await("Label_Diamond");
    // Ten and twenty rows are checked here, and the second pull leads to the thirty below.
    for (const size_t rows : {10U, 20U}) {
        EXPECT_EQ(scoresShown(phone).size(), rows);
        pullForMore(phone);
    }
    const std::vector<int> today = scoresShown(phone);
    EXPECT_EQ(today.size(), 30U);
    // Equal neighbours pass too.
    EXPECT_TRUE(std::ranges::is_sorted(today, std::greater{}));
    EXPECT_EQ(phone.findAll("Label_Rank").back().text, "30");

    phone.tap("ImageView_Global").await("ImageView_Cup");
    EXPECT_EQ(scoresShown(phone).size(), 10U);
    EXPECT_FALSE(phone.shows("Label_Diamond"));

    phone.tap("ImageView_Current");
    // Exactly ten rows must show, so the ranking starts afresh with the same leaders.
    EXPECT_THAT(scoresShown(phone), testing::ElementsAreArray(today.begin(), today.begin() + 10));
    phone.tap("Button_Close").await("Tournaments.csb");
}

} // namespace
