/*
 * Drives one phone through the hub's settings, invitations and match sections, reading the widgets
 * to see what each step did. Opponents are either remote players who send protocol messages
 * straight to a shared server, or those met through the game's own search. Restarts in between
 * tell what was kept from what was merely on the screen.
 */
#include "tests/support/BoardPlayer.h"
#include "tests/support/HubPlayer.h"
#include "tests/support/RemotePlayer.h"

#include "Classes/protocol/MatchMessages.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::HasSubstr;

/// The player joins the server, invites the phone's guest and makes the first move, which delivers the invitation.
void invite(RemotePlayer& player, int bet) {
    // The answer to the invitation carries the match's id, without which neither half of the move
    // can be sent.
    const auto answer = player.ask<C2SInviteOpponent>("Guest1000", bet);
    const int64_t matchId = answer.get<S2CGamblingData>().gamblingId;
    player.ask<C2SGamblingRoll>(matchId);
    player.ask<C2SGamblingPartResult>(matchId, 0);
}

TEST(HubJourney, TheSoundStaysOffAfterARestartAndSupportIsToldTheAccount) {
    Phone phone;
    reachHub(phone).tap("Button_Settings").await("ImageView_Sound").expect("ImageView_Sound/Label_Text", "ON");
    phone.tap("ImageView_Sound").tap("Button_ContactUS").wait(1);
    EXPECT_THAT(phone.log(), HasSubstr("support@tumblevex.example"));
    EXPECT_THAT(phone.log(), HasSubstr("Name%3A%20Guest1000"));

    // OFF must be read before the next tap, since that tap turns the sound on again.
    reachHub(phone.restart()).tap("Button_Settings").await("ImageView_Sound");
    phone.expect("ImageView_Sound/Label_Text", "OFF").tap("ImageView_Sound").expect("ImageView_Sound/Label_Text", "ON");
}

TEST(HubJourney, ARefusedInvitationCostsNothingAndAnAcceptedOneOpensTheBoard) {
    const SharedServer server;
    Phone phone({.server = &server});
    reachHub(phone);
    // The port is what follows the first colon of the gate's address; std::stoi throws if no
    // number stands there.
    const int port = std::stoi(server.gate().substr(server.gate().find(':') + 1));
    RemotePlayer first(port, "first");
    RemotePlayer second(port, "second");
    invite(first, 500);
    phone.await("Template_MyTurn");
    invite(second, 200);
    // The later invitation takes the upper row, so the first player's, with its bet of 500, is now
    // the second one.
    phone.await("Template_MyTurn#2").tap("Template_MyTurn#2").await("Button_Cancel");
    EXPECT_THAT(phone.text("Label_Info"), HasSubstr("500 gold"));
    phone.tap("Button_Cancel");
    waitUntil(phone, "the refusal",
              [&] { return !phone.shows("MessageBox.csb") && !phone.shows("Template_MyTurn#2"); });
    // The row that is left must be the second player's, and neither side has paid for the refusal.
    phone.expect("Template_MyTurn/ImageView_Back/Label_Name", second.name).expect(kGold, "2000");
    EXPECT_EQ(first.gold(), 2000);

    phone.tap("Button_Play").await("Button_OK").tap("Button_OK").await("MakeBet.csb").await("GameMatch.csb");
    // Accepting the bet of 200 takes the gold from 2000 to 1800.
    phone.tap("Button_Return").await("Cubehall.csb").expect(kGold, "1800");
    phone.tap("Button_Play").await("GameMatch.csb");
}

TEST(HubJourney, AMatchMovesThroughTheSectionsAndOnceSwipedAwayStaysAway) {
    Phone phone;
    reachHub(phone).tap("Button_StartNewGame").await("StartGame.csb").tap("Button_MatchMe").await("SearchUser.csb");
    phone.tap("Button_Search").await("MakeBet.csb").await("GameMatch.csb");
    playTurn(phone);
    // The label shows both stakes, 2 * 100, while the player has paid one: 2000 - 100 = 1900.
    phone.await("Template_OppTurn").expect("Label_Bet", "200").expect(kGold, "1900").shot("their-turn");
    phone.await("Template_MyTurn").tap("Button_Play").await("GameMatch.csb");
    phone.tap("Button_GiveUp").await("Button_OK").tap("Button_OK");
    phone.await("Template_GameOver").expect("Label_Content", "You gave up");

    phone.tap("Button_Rematch").await("SearchUser.csb").tap("Button_Cancel").await("Template_GameOver");
    const engine::Vec2 row = phone.findAll("Template_GameOver").at(0).rect.center();
    phone.drag(row, row - engine::Vec2{200, 0}).wait(30);
    EXPECT_FALSE(phone.shows("Template_GameOver"));
    // The restart shows that the swipe removed the match for good and not just its row.
    EXPECT_FALSE(reachHub(phone.restart()).shows("Template_GameOver"));
}

} // namespace
} // namespace test
