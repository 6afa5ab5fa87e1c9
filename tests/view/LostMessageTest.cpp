#include "BuildSettings.h"
#include "Classes/logic/app/AppDelegate.h"
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/model/Game.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/view/GameScreens.h"
#include "Classes/view/base/UILoading.h"
#include "engine/app/Director.h"
#include "engine/app/MainLoop.h"
#include "framework/core/streams/JsonText.h"
#include "framework/platform/accounts/AccountMan.h"
#include "host/Frames.h"
#include "host/script/Arguments.h"
#include "host/script/ScriptDriver.h"
#include "host/script/Survey.h"
#include "server/LocalServer.h"
#include "tests/support/LossyLink.h"
#include "tests/support/RemotePlayer.h"
#include "tests/support/SandboxTest.h"

#include <gmock/gmock.h>
#include <json/value.h>

namespace test {
namespace {

using Loss = LossyLink::Loss;

constexpr int kStake = 100;
constexpr double kPollInterval = 11;
/// Longer than a request's busy indicator waits for its answer.
constexpr double kLongestBusy = 40;
/// How long the dice take to land and the previews to show.
constexpr double kRollTime = 1.3;
/// More than a whole match takes, with a loss to get over.
constexpr int kMostActions = 300;
/// How long a board that offers nothing to tap is given before the player goes back to the hub.
constexpr int kPatientLooks = 5;

constexpr auto kBoardRoll = "ImageView_RollBack/Button_Roll";
constexpr auto kBoardPlay = "ImageView_RollBack/Button_Play";
constexpr auto kHubPlay = "Template_MyTurn/ImageView_Back/Button_Play";
constexpr auto kFinishedRow = "Template_GameOver/ImageView_Back/Label_Name";

std::string nameOf(Loss loss) {
    return loss == Loss::Request ? "request" : "reply";
}

/// The numbers, counting from 1, of the moves in the messages of a match.
std::vector<int> movesIn(const std::vector<int>& messages) {
    std::vector<int> moves;
    for (int number = 1; number <= std::ssize(messages); ++number) {
        if (messages[number - 1] == C2SGamblingPartResult::kType)
            moves.push_back(number);
    }
    return moves;
}

/// The whole game in this process, on its real screens and played by the script driver's touches, against the real
/// server behind a link that loses one message, or only its reply, on request.
class LossesOnScreen : public SandboxTest {
protected:
    void SetUp() override {
        device().setGate(link.host());
        ASSERT_TRUE(loop.launch({.headless = true}));
        logic().clearFirstInstall();
        ASSERT_TRUE(awaitHub());
        // A guest's gold would not last for so many stakes.
        qel::Account veteran;
        veteran.setAccount(qel::AccountType::Email, settings::kSampleEmail,
                           qel::AccountMan::getInstance().digestPassword(settings::kSamplePassword));
        logic().login(veteran);
        frames.runUntil([] { return Game::getInstance().email == settings::kSampleEmail; }, kLongestBusy);
        ASSERT_EQ(Game::getInstance().email, settings::kSampleEmail);
        ASSERT_TRUE(awaitHub());
    }
    ~LossesOnScreen() override { engine::Director::getInstance().removeScenes(); }

    static LogicMan& logic() { return LogicMan::getInstance(); }
    static Player& player() { return Game::getInstance().player; }

    /// What the server answers to a request that bypasses the link, as this player.
    template <typename Message>
    Answer askServer(const auto&... values) {
        return askBypassing<Message>(localServer.port(), values...);
    }
    S2CUserInfo serverProfile() { return askServer<C2SUserInfo>(player().id).get<S2CUserInfo>(); }

    // What the player sees and does

    static std::optional<host::Survey::Entry> find(const std::string& path) {
        const host::Survey survey;
        const host::Survey::Entry* entry = survey.findWidget(path);
        return entry ? std::optional(*entry) : std::nullopt;
    }
    static bool isEnabled(const std::string& path) {
        const auto entry = find(path);
        return entry && entry->enabled;
    }
    static std::string text(const std::string& path) {
        const auto entry = find(path);
        return entry ? entry->text : "";
    }
    /// The layouts that show, bottom first.
    static std::vector<std::string> layouts() {
        Json::Value survey;
        EXPECT_TRUE(qel::parseJson(host::Survey().toJson(), survey));
        std::vector<std::string> files;
        for (const Json::Value& file : survey["layouts"])
            files.push_back(file.asString());
        return files;
    }
    static bool isShowing(const std::string& file) { return host::Survey().findLayout(file) != nullptr; }
    static bool isBusy() { return UILoading::isShowing(); }

    /// A touch, once the widget is at rest; false when none shows.
    bool tap(const std::string& path) {
        try {
            driver.execute("tap " + path);
            return true;
        } catch (const host::ScriptError&) {
            return false;
        }
    }
    void wait(double seconds) { frames.runFor(seconds); }

    /// Waits until no busy indicator and no transition is left; false when one stays for longer than a request may.
    bool awaitCalm() {
        return frames.runUntil([] { return !isBusy() && !engine::Director::getInstance().isChangingScene(); },
                               kLongestBusy);
    }
    bool awaitHub() {
        return frames.runUntil([] { return isShowing("Cubehall.csb") && !isBusy(); }, kLongestBusy);
    }

    /// Answers whatever lies over the screen with its first way out; false when nothing does.
    bool closeDialog() {
        const std::vector<std::string> files = layouts();
        const auto screen = std::ranges::find_if(files, [](const std::string& file) {
            return file.ends_with("Cubehall.csb") || file.ends_with("GameMatch.csb");
        });
        if (screen == files.end() || screen + 1 == files.end())
            return false;
        for (const char* button : {"Button_OK", "Button_Continue", "Button_Close"}) {
            if (host::Survey().findWidget(button) && tap(button))
                return true;
        }
        return false;
    }

    class MatchByTaps;

    void expectAgreement(const GameMatch& match, const S2CUserInfo& before);

    /// The type of the message of that number in the present round; 0 while there is none.
    int lostType(int number) const {
        const std::vector<int> counted = link.counted();
        return number <= std::ssize(counted) ? counted[number - 1] : 0;
    }

    server::LocalServer localServer{{.dataDir = dataDir() / "server", .seed = 1}};
    LossyLink link{localServer.port()};
    GameScreens screens;
    AppDelegate app{screens, link.host()};
    engine::MainLoop loop{app};
    host::Frames frames{loop};
    host::ScriptDriver driver{loop};
};

/// Plays one staked match against a random opponent by taps, as a player would: from the hub, roll, hold two dice and
/// roll again, pick the first open box and play. When the game does not answer, the player taps again, or goes back
/// to the hub, whose next poll shows the match, and opens it again; a match that waits for the opponent for long is
/// opened to look. No roll is bought.
class LossesOnScreen::MatchByTaps {
public:
    explicit MatchByTaps(LossesOnScreen& test) : m_test(test) {
        for (const GameMatchPtr& match : player().getAllMatches())
            m_before.push_back(match->id);
    }

    /// What the link was told to lose, for telling which roll was lost.
    MatchByTaps& losing(int number, Loss loss) {
        m_lost = number;
        m_loss = loss;
        return *this;
    }
    /// Sends the game to the background for a while, in each turn at another step: right after opening the board, while
    /// the first roll is on its way, while the second is, and while the move is.
    MatchByTaps& goingAway() {
        m_goesAway = true;
        return *this;
    }
    /// Gives the match up in the first turn that the board offers after the loss and a move.
    MatchByTaps& givingUpAfterTheLoss(bool givesUp) {
        m_givesUp = givesUp;
        return *this;
    }

    /// The match, over unless it could not be played to its end; null when none began.
    GameMatchPtr play() {
        for (int action = 0; action < kMostActions && !::testing::Test::HasFatalFailure(); ++action) {
            if (!m_test.awaitCalm())
                ADD_FAILURE() << "the game stayed busy: " << fmt::format("{}", fmt::join(layouts(), " "));
            if (m_test.closeDialog())
                continue;
            const GameMatchPtr current = match();
            if (isShowing("GameMatch.csb")) {
                playOnBoard();
            } else if (!isShowing("Cubehall.csb")) {
                leaveForTheHub();
            } else if (current && current->isOver()) {
                return current;
            } else if (!current) {
                startMatch();
            } else if (!m_test.tap(kHubPlay)) {
                // Only the polls can show the player that the opponent has moved, or that the match has ended.
                m_test.wait(1);
            }
        }
        return match();
    }

    /// Where the board's count of free rolls disagreed with the rolls that reached the server.
    [[nodiscard]] const Lines& miscounted() const { return m_miscounted; }
    /// Where Roll or Play was on but a tap on it did nothing.
    [[nodiscard]] const Lines& deadTaps() const { return m_deadTaps; }

private:
    [[nodiscard]] GameMatchPtr match() {
        if (m_id)
            return player().getMatchByID(m_id);
        for (const GameMatchPtr& match : player().getAllMatches()) {
            if (!match->isLocal && std::ranges::find(m_before, match->id) == m_before.end())
                m_id = match->id;
        }
        return m_id ? player().getMatchByID(m_id) : nullptr;
    }

    // A match that a lost reply started shows in the list of the next poll; one that never started does not.
    void startMatch() {
        if (m_hasAsked) {
            m_test.wait(2 * kPollInterval);
            if (match())
                return;
        }
        m_hasAsked = true;
        m_test.tap("Button_StartNewGame");
        m_test.tap("Button_MatchMe");
        m_test.tap("ImageView_Bet100");
        m_test.tap("Button_Search");
        m_test.awaitCalm();
    }

    void leaveForTheHub() {
        for (const char* button : {"Button_Cancel", "Button_Close", "Button_Return"}) {
            if (m_test.tap(button))
                break;
        }
        m_test.awaitCalm();
    }

    void playOnBoard() {
        const GameMatchPtr current = match();
        if (!current || !logic().getCurMatch() || logic().getCurMatch()->id != m_id)
            return goBack();
        const int turn = current->myData.getTurnsLeft();
        if (turn != m_turn) {
            m_turn = turn;
            m_turnStart = std::ssize(m_test.link.counted());
            m_hasHeld = false;
            m_step = 0;
            goAwayAtStep();
        }
        if (m_givesUp && m_test.link.hasLost() && turn < std::ssize(kAllBoxes) && isEnabled(kBoardRoll))
            return giveUp();
        const std::string count = text(kBoardRoll + std::string("/Label_Count"));
        const bool canRoll = isEnabled(kBoardRoll) && text(kBoardRoll + std::string("/Label_Text")) == "Free Roll";
        if (canRoll && count == std::to_string(freeRolls()))
            return roll();
        if (canRoll && !m_hasHeld) {
            // Holds two dice, and rolls the rest.
            m_hasHeld = true;
            m_test.tap("ImageView_RollBack/ImageView_DiceBack1");
            m_test.tap("ImageView_RollBack/ImageView_DiceBack2");
            return roll();
        }
        if (pickBox())
            return move();
        // The turn is not open, or has no roll: the board leaves by itself after a move, or else the player does.
        if (++m_idleLooks < kPatientLooks)
            return m_test.wait(1);
        goBack();
    }

    void roll() {
        if (tapAndAnswer(kBoardRoll))
            checkRollCount();
    }

    /// The board's count of free rolls against the rolls of this turn that reached the server, whose reply was lost or
    /// not.
    void checkRollCount() {
        const std::vector<int> counted = m_test.link.counted();
        int rolls = 0;
        for (int number = m_turnStart + 1; number <= std::ssize(counted); ++number) {
            if (counted[number - 1] == C2SGamblingRoll::kType && !(number == m_lost && m_loss == Loss::Request))
                ++rolls;
        }
        const GameMatchPtr current = match();
        if (!current || !current->isMyTurn())
            return;
        const int left = freeRolls() - rolls;
        const std::string shown = text(kBoardRoll + std::string("/Label_Count"));
        if (left > 0 && shown != std::to_string(left))
            m_miscounted.push_back(fmt::format("{} free rolls shown after {} rolls, {} turns before the end: {}", shown,
                                               rolls, m_turn, fmt::join(counted, " ")));
    }

    /// Picks the first open box of my column; false when none can be picked.
    bool pickBox() {
        constexpr std::string_view kLabel = "/Label_Text";
        constexpr std::string_view kMyLabel = "Me/Label_Text";
        Json::Value survey;
        EXPECT_TRUE(qel::parseJson(host::Survey().toJson(), survey));
        for (const Json::Value& widget : survey["widgets"]) {
            const std::string path = widget["path"].asString();
            if (path.find("ScrollView_Center") == std::string::npos || !path.ends_with(kMyLabel))
                continue;
            m_test.tap(path.substr(0, path.size() - kLabel.size()));
            if (isEnabled(kBoardPlay))
                return true;
        }
        return false;
    }

    void move() { tapAndAnswer(kBoardPlay); }

    /// Taps Roll or Play, and waits for the answer; false, after going back to the hub, when the tap did nothing.
    bool tapAndAnswer(const std::string& button) {
        m_idleLooks = 0;
        const size_t sent = m_test.link.counted().size();
        m_test.tap(button);
        goAwayAtStep();
        if (!m_test.awaitCalm())
            ADD_FAILURE() << "the board stayed busy after " << button;
        m_test.wait(kRollTime);
        if (m_test.link.counted().size() > sent || !isShowing("GameMatch.csb") || !isEnabled(button))
            return true;
        m_deadTaps.push_back(fmt::format("{} in turn {}", button, m_turn));
        goBack();
        return false;
    }

    void goAwayAtStep() {
        constexpr int kSteps = 4;
        constexpr double kAway = 30;
        if (!m_goesAway || m_step++ != m_turn % kSteps)
            return;
        m_test.driver.execute("background");
        m_test.wait(kAway);
        m_test.driver.execute("foreground");
    }

    void giveUp() {
        m_test.tap("ImageView_NameBack/Button_GiveUp");
        m_test.tap("Button_OK");
        m_test.awaitCalm();
    }

    void goBack() {
        m_idleLooks = 0;
        m_test.tap("ImageView_ScoreBack/Button_Return");
        m_test.awaitCalm();
        m_test.wait(kPollInterval);
    }

    static int freeRolls() { return ConfigMan::getInstance().getGlobalConfig().freeRollMaxCount; }

    LossesOnScreen& m_test;
    std::vector<int64_t> m_before;
    int64_t m_id = 0;
    bool m_hasAsked = false;
    int m_turn = -1;
    int m_turnStart = 0;
    bool m_hasHeld = false;
    int m_idleLooks = 0;
    int m_step = 0;
    bool m_givesUp = false;
    bool m_goesAway = false;
    int m_lost = 0;
    Loss m_loss = Loss::Request;
    Lines m_miscounted;
    Lines m_deadTaps;
};

/// Opened again after the next poll, the finished match shows what the server has; nothing was paid twice, and the
/// hub shows what the server holds.
void LossesOnScreen::expectAgreement(const GameMatch& match, const S2CUserInfo& before) {
    wait(kPollInterval);
    while (closeDialog())
        ASSERT_TRUE(awaitCalm());
    ASSERT_TRUE(tap(kFinishedRow)) << fmt::format("{}", fmt::join(layouts(), " "));
    ASSERT_TRUE(awaitCalm());
    ASSERT_TRUE(isShowing("GameMatch.csb")) << fmt::format("{}", fmt::join(layouts(), " "));
    const auto onServer = askServer<C2SGamblingData>(match.id).get<S2CGamblingData>();
    GameMatch::GamblingData mine;
    GameMatch::GamblingData theirs;
    mine = onServer.myData;
    theirs = onServer.opponentData;
    EXPECT_EQ(match.getStatus(), MatchStatus{onServer.status});
    EXPECT_EQ(static_cast<const ScoreCard&>(match.myData), static_cast<const ScoreCard&>(mine));
    EXPECT_EQ(static_cast<const ScoreCard&>(match.oppData), static_cast<const ScoreCard&>(theirs));
    EXPECT_EQ(text("SpinNum_Me"), std::to_string(mine.getTotalScore()));
    EXPECT_EQ(text("SpinNum_Other"), std::to_string(theirs.getTotalScore()));
    ASSERT_TRUE(tap("ImageView_ScoreBack/Button_Return"));
    ASSERT_TRUE(awaitHub());

    const int won = isWin(match.getStatus()) ? kStake : isLoss(match.getStatus()) ? -kStake : 0;
    const S2CUserInfo after = serverProfile();
    EXPECT_EQ(after.gold, before.gold + won);
    EXPECT_EQ(after.diamond, before.diamond);
    EXPECT_EQ(text("ImageView_HeadBack/Label_Gold"), std::to_string(after.gold));
    EXPECT_EQ(text("ImageView_HeadBack/Label_Diamond"), std::to_string(after.diamond));
}

TEST_F(LossesOnScreen, EachMessageOfTheStartAndEndOfAMatchByTapsOrOnlyItsReplyCanBeLostWithoutChargingTwice) {
    link.loseNone();
    const GameMatchPtr cleanMatch = MatchByTaps(*this).play();
    ASSERT_TRUE(cleanMatch && cleanMatch->isOver());
    const std::vector<int> clean = link.counted();
    const std::vector<int> moves = movesIn(clean);
    ASSERT_EQ(moves.size(), kAllBoxes.size());
    RecordProperty("messages", static_cast<int>(clean.size()));

    for (const Loss loss : {Loss::Request, Loss::Reply}) {
        for (int number = 1; number <= std::ssize(clean); ++number) {
            // The turns between are like the first, and a whole match through the screens for each of their messages
            // would take too long under the sanitizers. A loss in the first turn is followed by one more turn and a
            // surrender.
            const bool isStart = number <= moves.front() + 1;
            if (!isStart && number < moves.back())
                continue;
            SCOPED_TRACE(fmt::format("losing the {} to message {} of a match", nameOf(loss), number));
            const S2CUserInfo before = serverProfile();
            link.loseAt(number, loss);
            MatchByTaps round(*this);
            const GameMatchPtr match = round.losing(number, loss).givingUpAfterTheLoss(isStart).play();
            // The polls come by the clock, so that the message of a number need not be the one of the clean match.
            SCOPED_TRACE(fmt::format("the message lost was of type {}", lostType(number)));
            ASSERT_TRUE(match && match->isOver())
                << "the match could not be played to its end: " << (match ? qel::encodeJson(*match) : "none") << "\n"
                << fmt::format("{}", fmt::join(link.counted(), " "));
            EXPECT_THAT(round.miscounted(), testing::IsEmpty());
            EXPECT_THAT(round.deadTaps(), testing::IsEmpty());

            expectAgreement(*match, before);
        }
    }
}

TEST_F(LossesOnScreen, AMatchPlayedByTapsGoesOnAsBeforeWhenTheGameWentAwayAtAnyStepOfATurn) {
    const S2CUserInfo before = serverProfile();
    link.loseNone();
    MatchByTaps round(*this);
    const GameMatchPtr match = round.goingAway().play();
    ASSERT_TRUE(match && match->isOver());
    EXPECT_THAT(round.miscounted(), testing::IsEmpty());
    EXPECT_THAT(round.deadTaps(), testing::IsEmpty());
    expectAgreement(*match, before);
}

} // namespace
} // namespace test
