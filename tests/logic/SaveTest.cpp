/*
 * Saves the shared Game to a file in the test's own folder, loads it back into the same object and
 * checks what survived. The tests fill the player through addMatch or directly, then call
 * saveAndLoad, or use write to give load a text that save would not produce. Records are looked up
 * again by id after a load instead of being kept across it.
 */
#include "BuildSettings.h"
#include "Classes/logic/model/Game.h"
#include "framework/core/streams/JsonText.h"
#include "framework/core/util/CommonUtils.h"
#include "tests/support/SandboxTest.h"

#include <gmock/gmock.h>

namespace test {
namespace {

class Save : public SandboxTest {
protected:
    // The returned pointer is the player's own record, so changes made through it are saved. Both
    // sides get the same time, so the order of the lists does not depend on who moved last.
    GameMatchPtr addMatch(int64_t id, MatchStatus status, int64_t lastMoveTime = 0) {
        GameMatch match = GameMatch::againstSecondPlayer(id);
        match.setStatus(status);
        match.myLastMove.time = match.oppLastMove.time = lastMoveTime;
        return player.addGameMatch(match);
    }

    // A failed ASSERT leaves this helper but not the test that called it, whose later checks still
    // run.
    void saveAndLoad() {
        ASSERT_TRUE(game.save(path));
        ASSERT_TRUE(game.load(path));
    }

    void write(const std::string& json) {
        ASSERT_TRUE(qel::CommonUtils::saveDataToFile(path, json, settings::kAccountKey, settings::kSaveOffset,
                                                     settings::kSaveMask, true));
    }

    Game& game = Game::getInstance();
    // Refers into game, so it must be declared after it.
    Player& player = game.player;
    const std::string path = dataDir() / "save";
};

TEST_F(Save, MatchesRunsAndLuckCardsComeBackAsTheyWere) {
    addMatch(1, MatchStatus::MyTurn, 100)->roll.held[3] = true;
    addMatch(2, MatchStatus::MyTurn, 300)->oppData[Box::Chance] = 17;
    addMatch(3, MatchStatus::Invited, 200);
    player.tournament.addTournamentMatch(20160307, 4)->card[Box::Sixes] = 80;
    Player::LuckCard draw;
    draw.addCard(LuckCardPrize::Gold, 500);
    player.addLuckCard(draw);
    const std::string before = qel::encodeJson(game);

    saveAndLoad();
    // Equal text covers what the encoder writes. The checks below look at the loaded records
    // themselves, since a field the encoder left out would be missing from both texts.
    EXPECT_EQ(qel::encodeJson(game), before);
    // The latest move comes first: times 300, 200 and 100 give matches 2, 3 and 1. An invitation
    // counts as my turn.
    EXPECT_THAT(player.getMyTurnMatches(),
                testing::ElementsAre(player.getMatchByID(2), player.getMatchByID(3), player.getMatchByID(1)));
    EXPECT_TRUE(player.getMatchByID(1)->roll.held[3]);
    EXPECT_EQ(player.getMatchByID(2)->getTotalScore(Side::Opponent), 17);
    EXPECT_EQ(player.tournament.getTournamentMatchByID(4)->getTotalScore(), 80);
    EXPECT_EQ(player.getFirstLuckCard()->getRewardType(0), LuckCardPrize::Gold);
    EXPECT_EQ(player.getFirstLuckCard()->getRewardCount(0), 500);
}

TEST_F(Save, AChatKeepsItsUnseenLinesAndTenMoreWhileThePartnerIsStillAround) {
    constexpr int64_t kOpponent = 8;
    constexpr int64_t kStranger = 9;
    addMatch(kOpponent, MatchStatus::MyTurn);
    ChatMessageMan& chat = player.chat;
    for (int id = 1; id <= 30; ++id) {
        chat.addChatMessage(kOpponent, id, kOpponent, "Hello", 0, true);
        if (id == 25)
            chat.onChatMsgProcessed(kOpponent, true);
    }
    // No match was added for this partner, so the chat is gone after the load.
    chat.addChatMessage(kStranger, 31, kStranger, "Hello", 0, true);

    saveAndLoad();
    chat.addChatMessage(kOpponent, 30, kOpponent, "Hello", 0, true);
    EXPECT_EQ(chat.getNewMsgCount(kOpponent), 5);
    EXPECT_EQ(chat.getNewestChatMsgID(kOpponent), 30);
    // Five unseen lines and ten older ones are kept: 30 - 15 + 1 = 16.
    EXPECT_EQ(chat.getOldestChatMsgID(kOpponent), 16);
    EXPECT_EQ(chat.getChatMsgCount(kStranger), 0);
}

TEST_F(Save, OneThatBreaksOffHalfwayLeavesNothingBehind) {
    // The name is valid and comes before the broken gold, so a load that wrote fields as it read
    // them would leave "Ada" behind.
    write(R"({"email": "ada@example.org", "player": {"name": "Ada", "gold": {"not": "a number"}}})");
    EXPECT_FALSE(game.load(path));
    EXPECT_EQ(player.name, "");
}

TEST_F(Save, ACopyOfAMatchDoesNotMoveTheOriginal) {
    const GameMatchPtr held = addMatch(1, MatchStatus::MyTurn);
    addMatch(2, MatchStatus::MyTurn);
    GameMatch copy = *held;
    // A status change moves a record between the player's lists. The copy has the same id but no
    // place in them, so the original must stay where it is.
    copy.setStatus(MatchStatus::Won);
    // Id 1 is taken, so nothing is added and null comes back.
    EXPECT_EQ(player.addGameMatch(copy), nullptr);
    EXPECT_EQ(player.getMyTurnMatches().back(), held);
}

} // namespace
} // namespace test
