/*
 * Plays server messages and network answers into a logged-in client and checks what reaches the
 * player, the event listeners and the outside world. The Social tests cover profiles, gift pages,
 * invitations, shares and the web view, mostly by scripting the server and then reading the model.
 * The Portraits tests run real downloads against a loopback server and look at both the callbacks
 * and the file in the local cache. Requests are answered later, so settle or passTime has to run
 * before a result that depends on an answer can be checked.
 */
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/logic/services/SocialHelper.h"
#include "Classes/logic/services/WebViewHelper.h"
#include "Classes/protocol/RewardMessages.h"
#include "Classes/protocol/SocialMessages.h"
#include "engine/render/Image.h"
#include "framework/core/util/CommonUtils.h"
#include "tests/support/LogicTest.h"

namespace test {
namespace {

using testing::ElementsAre;

using Social = LoggedInTest;

TEST_F(Social, AnotherPlayersProfileLeavesMineAlone) {
    // Both events are listened to, so that a wrongly raised change of the player's own data would
    // show up in heard().
    listenTo({kEventTypeShowElseInfo, kEventTypeUserInfoChange});
    S2CUserInfo profile;
    profile.userId = ScriptedServer::kUserId + 1;
    profile.gold = 3;
    receive(profile);
    EXPECT_EQ(player().gold, 1000);
    EXPECT_EQ(logic().getOtherPlayer().gold, 3);
    EXPECT_THAT(heard(), ElementsAre(kEventTypeShowElseInfo));
}

TEST_F(Social, AGiftPageThatLandsAfterItsListWasClearedIsDroppedSoThatEachGiftIsHeldOnce) {
    S2CGiftReceivedList page;
    page.userId = ScriptedServer::kUserId;
    page.giftList.resize(2);
    server.answer<C2SGiftReceivedList>(page);
    // The profile closes while its first page is on its way, and opens again before or after that page lands.
    for (const bool opensBeforeItLands : {false, true}) {
        // Two requests are made in each pass, with the list cleared in between. If the page of the
        // first were still accepted, the list would hold four gifts instead of two.
        ASSERT_TRUE(logic().requestGiftPage(player().id, 0));
        logic().clearGifts(player());
        // Settling here lets the outdated page land while the list is closed. Without it, both
        // pages are under way when the list opens again.
        if (!opensBeforeItLands)
            settle();
        ASSERT_TRUE(logic().requestGiftPage(player().id, 0));
        settle();
        EXPECT_EQ(player().getGifts().size(), 2u) << opensBeforeItLands;
        logic().clearGifts(player());
    }
    // Two passes with two requests each: the second request goes out even while the first is
    // unanswered.
    EXPECT_EQ(server.countOf(C2SGiftReceivedList::kType), 4);
}

TEST_F(Social, EachVisitToTheGiftsListsThemOnceAlsoAfterOneThatEndedWithoutClose) {
    S2CGiftReceivedList page;
    page.userId = ScriptedServer::kUserId;
    page.giftList.resize(2);
    server.answer<C2SGiftReceivedList>(page);
    // A live match takes the profile's place without Close, after the first page has landed or while it is on its way.
    for (const bool leftBeforeItLands : {false, true}) {
        logic().requestFirstGiftPage(player().id);
        if (!leftBeforeItLands)
            settle();
        // Nothing clears the gifts here, so requestFirstGiftPage has to start the list afresh
        // itself and also disown a page that is still on its way.
        logic().requestFirstGiftPage(player().id);
        settle();
        EXPECT_EQ(player().getGifts().size(), 2u) << leftBeforeItLands;
    }
}

TEST_F(Social, OnlyANewSenderMarksTheInvitations) {
    S2CFriendInvitationList list;
    for (const int64_t sender : {8, 9}) {
        list.friendInvitationList.emplace_back().senderId = sender;
        receive(list);
        // The exchange reads the mark and takes it away, so the same list received again must not
        // set it a second time. The list grows from sender 8 to senders 8 and 9.
        EXPECT_TRUE(std::exchange(player().hasNewInvitation, false));
        receive(list);
        EXPECT_FALSE(player().hasNewInvitation);
    }
}

TEST_F(Social, OnlyAShareThatWentOutClaimsItsReward) {
    // The cancellation holds for one call, so the first share claims nothing and the second brings
    // the total count to 1.
    sandbox::cancelNext("FacebookConnect");
    for (const int claims : {0, 1}) {
        SocialHelper::getInstance().share(SocialHelper::Brag::FiveOfAKind);
        passTime(1s);
        EXPECT_EQ(server.countOf(C2SReceiveReward::kType), claims);
    }
    EXPECT_EQ(server.last(C2SReceiveReward::kType)["rewardType"], 2);
}

TEST_F(Social, TheHelpPageOpensInTheWebView) {
    WebViewHelper::openURL("http://127.0.0.1/help-en.html");
    EXPECT_THAT(sandbox::callsOf("WebViewHelper"), ElementsAre(R"(openUrl("http://127.0.0.1/help-en.html"))"));
}

// Loads one picture from a loopback server and notes each outcome in order. Until serve is called,
// the address has no handler and a load fails.
class Portraits : public LoggedInTest {
protected:
    void load() {
        // The callbacks write into the fixture, so a load must have been answered before the
        // fixture goes away.
        portraits.loadPortrait(
            url, [this] { outcomes.emplace_back("loaded"); }, [this] { outcomes.emplace_back("failed"); });
    }

    void serve() {
        server.http().on("/ada.png", [this](const LoopbackServer::Request&) {
            ++downloads;
            LoopbackServer::Response response;
            response.body = picture;
            return response;
        });
    }

    PortraitHelper& portraits = PortraitHelper::getInstance();
    const std::string url = server.http().url("/ada.png");
    // A real PNG is made and read back as bytes, since a picture has to be decodable to count as
    // loaded.
    const std::string picture = [this] {
        const auto file = dataDir() / "ada.png";
        EXPECT_TRUE(engine::Image(2, 2, engine::kBlack).save(file));
        return readFile(file);
    }();
    std::atomic<int> downloads = 0;
    Lines outcomes;
};

TEST_F(Portraits, APictureIsDownloadedOnceAndKeptUntilTheCacheIsFull) {
    load();
    settle();
    serve();
    // The earlier failure is not remembered, and two loads at the same time share one download.
    load();
    load();
    settle();
    // One byte more than the picture takes is still within the limit, so the file stays. The next
    // load is answered from the cache at once, which is why no settle follows it.
    portraits.clearLocalCache(std::ssize(picture) + 1);
    load();
    EXPECT_THAT(outcomes, ElementsAre("failed", "loaded", "loaded", "loaded"));
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(qel::CommonUtils::readFile(portraits.getLocalPath(url)), picture);

    // The cache counts as full as soon as its size reaches the limit, not just when it exceeds it.
    portraits.clearLocalCache(std::ssize(picture));
    EXPECT_FALSE(qel::CommonUtils::isFileExist(portraits.getLocalPath(url)));
}

TEST_F(Portraits, APictureLeftUnreadableIsFetchedAgain) {
    serve();
    // Half of a PNG lies where the cached picture would be. It must not be taken for a hit, and
    // the download has to replace it.
    qel::CommonUtils::writeFile(portraits.getLocalPath(url), picture.substr(0, picture.size() / 2));
    load();
    settle();
    EXPECT_THAT(outcomes, ElementsAre("loaded"));
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(qel::CommonUtils::readFile(portraits.getLocalPath(url)), picture);
}

TEST_F(Portraits, APictureThatCannotBeStoredHasFailed) {
    serve();
    // A file below the picture's own path turns that path into a directory, so the download
    // succeeds but has nowhere to be written.
    qel::CommonUtils::writeFile(portraits.getLocalPath(url) + "/in the way", "");
    load();
    settle();
    EXPECT_THAT(outcomes, ElementsAre("failed"));
}

} // namespace
} // namespace test
