/*
 * Tests the Facebook layer from the connector down to the parsing of answers. Calls go through
 * FBConnectMan or FBConnectHelper into a queue that serves one request at a time, the sandbox
 * answers once the test settles, and the callbacks append a word to outcomes. The order of
 * outcomes shows what the game is told, and the journal shows what was really sent. The last tests
 * feed answers straight to request objects, without the fixture or the queue.
 */
#include "engine/render/Image.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/platform/social/facebook/FBConnectMan.h"
#include "framework/platform/social/facebook/FBReqQueue.h"
#include "framework/platform/social/facebook/FBRequests.h"
#include "framework/platform/social/facebook/android/FacebookBridge.h"
#include "tests/support/SandboxTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using namespace qel;
using namespace test;
using namespace testing;

// One name both selects the journal lines to read and addresses the calls whose next answer is
// steered.
constexpr char kConnect[] = "FacebookConnect";
// The same login results from the connector, from a direct login and from a profile request made
// while nobody is logged in.
constexpr char kDefaultLogin[] = R"(login(["email", "public_profile", "user_friends"], true))";

class FacebookTest : public SandboxTest {
protected:
    // The global pointer refers to the fixture's own config, so a test can change a field later
    // and the connector sees it at its next call.
    FacebookTest() { *QELConfigMan::_qelConfig = &config; }

    // A null profile means that nobody is logged in; it is recorded as "nobody" so that it shows
    // up in the order of outcomes.
    SocialConnectMan::ProfileCallback noteProfile() {
        return [this](const SocialInfo* profile) { outcomes.push_back(profile ? profile->name : "nobody"); };
    }

    // Listens for both ends of a request. The name is captured by value because the listener runs
    // later, while the test settles, when the caller's string may be gone.
    void noteOutcome(WEventDispatcher* request, const std::string& name) {
        request->addEventListener(kEventTypeFBReqSuccess, this, [=, this] { outcomes.push_back(name + " done"); });
        request->addEventListener(kEventTypeFBReqFailed, this, [=, this](const FBReqEvent& event) {
            outcomes.push_back(name + (event.cancelled ? " cancelled" : " failed"));
        });
    }

    // Clears the journal afterwards so that a test sees just the calls it makes itself.
    void logIn() {
        facebook.login(nullptr, false);
        settle();
        sandbox::clearJournal();
    }

    QELConfig config;
    FBConnectMan& connector = FBConnectMan::getInstance();
    FBConnectHelper& facebook = FBConnectHelper::getInstance();
    Lines outcomes;
};

// Three ways to the profile are told apart. Asking without a login answers "nobody" and sends
// nothing; a login fetches the profile, calls the global callback ("fetched") and then the
// caller's; a second login is answered from the profile already held.
TEST_F(FacebookTest, ALoginFetchesTheProfileOnceAndTellsTheGameFirst) {
    *SocialConnectMan::_socialInfoCallBack = [&](SocialConnectMan*, const SocialInfo* profile) {
        outcomes.push_back("fetched");
        EXPECT_EQ(profile->identity, qel_android_facebook_getSelfId());
        EXPECT_EQ(static_cast<const FBSocialInfo*>(profile)->gender, 1);
        EXPECT_THAT(static_cast<const FBSocialInfo*>(profile)->email, EndsWith("@example.com"));
    };
    connector.getSocialInfo(noteProfile(), false);
    connector.socialLogin(noteProfile());
    settle();
    // Nothing settles after this call, so the kept profile has to be delivered synchronously. The
    // journal confirms it with one login and one getSelfInfo.
    connector.socialLogin(noteProfile());

    EXPECT_THAT(outcomes, ElementsAre("nobody", "fetched", "Robin Vale", "Robin Vale"));
    EXPECT_THAT(sandbox::callsOf(kConnect), ElementsAre(kDefaultLogin, "getSelfInfo()"));
}

// The login happens in an earlier launch, and the profile is then available without a new one.
// Logging out ends that at once, while logging in again gives the same id as before.
TEST_F(FacebookTest, ThePlayerStaysLoggedInAcrossARestartUntilLoggingOut) {
    inEarlierLaunch([&] { logIn(); });
    const std::string id = qel_android_facebook_getSelfId();
    connector.getSocialInfo(noteProfile(), false);
    settle();
    EXPECT_TRUE(facebook.hasLoggedIn());

    connector.socialLogout();
    connector.getSocialInfo(noteProfile(), false);
    EXPECT_FALSE(facebook.hasLoggedIn());
    EXPECT_THAT(outcomes, ElementsAre("Robin Vale", "nobody"));

    logIn();
    EXPECT_EQ(qel_android_facebook_getSelfId(), id);
}

// The profile request needs a login, and the invitation waits behind it. When that login ends
// badly both end with it, in order and with the same reason, and neither is sent: four requests
// leave two logins in the journal.
TEST_F(FacebookTest, ALoginThatIsCancelledOrFailsEndsEveryWaitingRequest) {
    for (const auto steer : {sandbox::cancelNext, sandbox::failNext}) {
        steer(kConnect);
        noteOutcome(facebook.getSelfInfo(), "profile");
        noteOutcome(facebook.appInvites("link", ""), "invite");
        settle();
    }
    EXPECT_THAT(outcomes, ElementsAre("profile cancelled", "invite cancelled", "profile failed", "invite failed"));
    EXPECT_THAT(sandbox::callsOf(kConnect), ElementsAre(kDefaultLogin, kDefaultLogin));
}

// The steered answers are used up in order: "a" is cancelled, "b" fails and "c" gets the normal
// success. A bad end must not block the queue.
TEST_F(FacebookTest, RequestsAreServedOneAtATimeWhateverBecomesOfEach) {
    sandbox::cancelNext(kConnect);
    sandbox::failNext(kConnect);
    for (const char* name : {"a", "b", "c"})
        noteOutcome(facebook.appInvites(name, ""), name);
    // Before anything settles just the first invitation has been sent; the other two wait for it.
    EXPECT_THAT(sandbox::callsOf(kConnect), SizeIs(1));

    settle();
    EXPECT_THAT(outcomes, ElementsAre("a cancelled", "b failed", "c done"));
}

// "a" is already on its way when the login is requested. The login takes its place, so "a" is sent
// a second time after it, ahead of "b", yet its listener hears a single "done".
TEST_F(FacebookTest, ALoginGoesFirstAndTheRequestThatItDisplacesIsSentAgainAfterIt) {
    noteOutcome(facebook.appInvites("a", ""), "a");
    noteOutcome(facebook.appInvites("b", ""), "b");
    facebook.login(nullptr, true);
    settle();

    EXPECT_THAT(sandbox::callsOf(kConnect), ElementsAre(R"(appInvites("a", ""))", kDefaultLogin,
                                                        R"(appInvites("a", ""))", R"(appInvites("b", ""))"));
    EXPECT_THAT(outcomes, ElementsAre("a done", "b done"));
}

// The listener of "first" changes the queue while that queue is finishing a request. Logging out
// cancels "second", which was waiting, but must not touch "third", which is queued after the
// logout from inside the same callback.
TEST_F(FacebookTest, AListenerMayLogOutAndQueueNewRequests) {
    facebook.appInvites("first", "", [&](const FBResult*) {
        facebook.logout();
        noteOutcome(facebook.appInvites("third", ""), "third");
    });
    noteOutcome(facebook.appInvites("second", ""), "second");
    settle();

    EXPECT_THAT(outcomes, ElementsAre("second cancelled", "third done"));
}

// The answer has a name but no id. The caller gets one "nobody", and the global callback must not
// run at all.
TEST_F(FacebookTest, AProfileWithoutAnIdLogsNobodyIn) {
    logIn();
    *SocialConnectMan::_socialInfoCallBack = [](auto...) { ADD_FAILURE() << "an empty profile was announced"; };
    sandbox::failNext(kConnect);
    connector.socialLogin(noteProfile());
    // Hands the answer to the queue directly, before the device's own failure arrives. That later
    // failure must not reach the caller a second time.
    FBReqQueue::getInstance().reqResponseSuccess(R"({"name": "Ghost"})");
    settle();

    EXPECT_THAT(outcomes, ElementsAre("nobody"));
}

// An invitation is possible as soon as an app link is configured. Of the three calls two report
// back: the cancelled invitation gives "no" and the share gives "yes", while the middle one has no
// callback.
TEST_F(FacebookTest, TheConnectorInvitesAndSharesWithWhatTheChannelConfigures) {
    const auto note = [&](bool success) { outcomes.push_back(success ? "yes" : "no"); };
    EXPECT_FALSE(connector.canAppInvites());
    config.facebookConfig.appLinkUrl = "app";
    EXPECT_TRUE(connector.canAppInvites());

    sandbox::cancelNext(kConnect);
    connector.appInvites(note);
    // The first invitation has already gone out with an empty preview, so this change shows up in
    // the second one alone.
    config.facebookConfig.appInvitePreviewImageUrls = {"preview"};
    connector.appInvites(nullptr);
    // The link comes before the picture here, but the device call takes the picture first, as the
    // expected line shows.
    connector.share("Five of a kind 🎲", "text", "link", "picture", note);
    settle();

    EXPECT_THAT(outcomes, ElementsAre("no", "yes"));
    EXPECT_THAT(sandbox::callsOf(kConnect),
                ElementsAre(R"(appInvites("app", ""))", R"(appInvites("app", "preview"))",
                            R"(shareLinkByDialog("Five of a kind 🎲", "text", "picture", "link"))"));
}

// The recipients {"3", "2"} arrive sorted, and the texts "A", "B", "C" with the number 5 are
// reordered to "B", "A", "C", 5 for the device.
TEST_F(FacebookTest, FriendsAndGameRequestsComeBackAsResults) {
    logIn();
    const std::set<std::string> excluded = {"1"};
    facebook.getInvitableFriends(&excluded, 1, [&](const FBResult* result) {
        // Casting to a reference throws if the result is of another type, so a wrong result fails
        // the test instead of being misread.
        for (const FBInvitableFriend& invitable : dynamic_cast<const FBInvitableFriendsRes&>(*result).friends)
            outcomes.push_back(invitable.name);
    });
    facebook.sendGameRequests({"3", "2"}, "A", 5, "B", "C", [&](const FBResult* result) {
        const auto& sent = dynamic_cast<const FBSendGameRequestRes&>(*result);
        outcomes.push_back(fmt::format("request {} to {}", sent.requestId, fmt::join(sent.recipients, "+")));
    });
    settle();

    EXPECT_THAT(outcomes, ElementsAre("Ben Harrow", "request 1 to 2+3"));
    EXPECT_THAT(sandbox::callsOf(kConnect),
                ElementsAre(R"(getInvitableFriends(["1"], 1))", R"(gameRequest(["2", "3"], "B", "A", "C", 5))"));
}

// A web picture crosses as its link, while a picture in memory is first written to a file whose
// path crosses instead. The dialog needs no login, but sharing by graph asks for publish_actions
// before the content is sent.
TEST_F(FacebookTest, PicturesCrossAsFilesOrLinksAndPublishingAsksForItsPermission) {
    FBConnectHelper::ShareImageByDialog pictures;
    pictures.contentUrl = "link";
    pictures.images = {{.imageUrl = "web"}, {.image = std::make_shared<engine::Image>(8, 4), .userGenerated = true}};
    facebook.shareByDialog(pictures);
    facebook.shareByGraphApi({"1", "2", "3", "4", "5", "6"});
    settle();

    const std::string file = ClientUtils::getInternalTempDirectory() + "/shareImage/1.jpg";
    EXPECT_THAT(sandbox::callsOf(kConnect),
                ElementsAre(R"(shareImageByDialog("link", [web, file:)" + file + " (user-generated)])",
                            R"(login(["publish_actions"], false))",
                            R"(shareContentByGraph("1", "2", "3", "4", "5", "6"))"));
    // The image was 8 pixels wide, so decoding the file proves that its content was written, not
    // just its name.
    EXPECT_EQ(engine::Image::decode(CommonUtils::readFile(file).value()).value().getWidth(), 8);
}

// Covers an empty text, a text that is no JSON, a wrong outer type, and fields of the wrong type.
// For friends, an absent "data" is accepted, but an entry that is not an object makes the whole
// answer fail.
TEST(FacebookAnswerTest, AnAnswerOfTheWrongShapeIsNotUnderstood) {
    for (const char* answer : {"", "oops", "[1]", R"({"id": {}})", R"({"id": "1", "picture": "flat"})"})
        EXPECT_FALSE(FBGetSelfInfoReq().onResponse(answer)) << answer;
    EXPECT_FALSE(FBGetInvitableFriendsReq({}, 1).onResponse(R"({"data": [7]})"));
    EXPECT_TRUE(FBGetInvitableFriendsReq({}, 1).onResponse("{}"));
}

// An entry without an id is dropped without failing the answer. An absent name is tolerated and
// becomes an empty string.
TEST(FacebookAnswerTest, FriendsWithoutAnIdAreSkipped) {
    FBGetInvitableFriendsReq request({}, 2);
    ASSERT_TRUE(request.onResponse(R"({"data": [{"name": "X"}, {"id": "7", "picture": {"data": {"url": "p"}}}]})"));
    EXPECT_THAT(request.getResult()->friends, ElementsAre(FieldsAre("7", "", "p")));
}

// Recipients are read leniently: bare words, empty items and a list wrapped in a string are
// accepted. The 24-digit id is too large for a 64-bit integer, so it has to be kept as text.
TEST(FacebookAnswerTest, RecipientsAreReadWithOrWithoutQuotes) {
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {R"({"recipients": [123456789012345678901234, "b", , c ], "requestId": "9"})",
         {"123456789012345678901234", "b", "c"}},
        {R"({"recipients": "[1, 2]"})", {"1", "2"}},
        {R"({"recipients": []})", {}},
        {"{}", {}}};
    for (const auto& [answer, recipients] : cases) {
        // A new request for each answer, so that recipients from an earlier one cannot carry over.
        FBSendGameRequestReq request({}, "", 0, "", "");
        ASSERT_TRUE(request.onResponse(answer)) << answer;
        EXPECT_EQ(request.getResult()->recipients, recipients) << answer;
    }
}

} // namespace
