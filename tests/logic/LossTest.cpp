#include "BuildSettings.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/protocol/MatchMessages.h"
#include "framework/core/streams/JsonText.h"
#include "framework/platform/accounts/AccountMan.h"
#include "server/LocalServer.h"
#include "tests/support/LogicTest.h"
#include "tests/support/LossyLink.h"
#include "tests/support/RemotePlayer.h"

namespace test {
namespace {

using Loss = LossyLink::Loss;

constexpr int kStake = 100;
constexpr auto kPollInterval = 11s;
/// More than a whole match takes, with a loss to get over.
constexpr int kMostActions = 200;

std::string nameOf(Loss loss) {
    return loss == Loss::Request ? "request" : "reply";
}

/// The game and the real server, with a link between them that loses one message, or only its reply, on request.
class Losses : public LogicTest {
protected:
    void SetUp() override {
        device().setGate(link.host());
        launch(link.host());
        ASSERT_TRUE(logic().isLogin());
        // A guest's gold would not last for so many stakes.
        qel::Account veteran;
        veteran.setAccount(qel::AccountType::Email, settings::kSampleEmail,
                           qel::AccountMan::getInstance().digestPassword(settings::kSamplePassword));
        logic().login(veteran);
        passTime(1s);
        ASSERT_EQ(Game::getInstance().email, settings::kSampleEmail);
        // As the hub does while it shows.
        logic().startGetGamblingData();
        settle();
    }

    /// What the server answers to a request that bypasses the link, as this player.
    template <typename Message>
    Answer askServer(const auto&... values) {
        Message request = makeRequest<Message>(values...);
        MsgMan::fillBaseInfo(request);
        return postText(localServer.port(), qel::encodeJson(request));
    }
    int serverGold() { return askServer<C2SUserInfo>(player().id).get<S2CUserInfo>().gold; }

    class MatchRound;

    MsgMan& requests = MsgMan::getInstance();
    server::LocalServer localServer{{.dataDir = dataDir() / "server", .seed = 1}};
    LossyLink link{localServer.port()};
};

/// Plays one staked match against a random opponent as a player would on the board: each action once, and when the
/// game does not answer, back to the hub, whose next poll shows the match, which is then opened again.
class Losses::MatchRound {
public:
    explicit MatchRound(MsgMan& requests)
        : m_requests(requests), m_before(LogicMan::getInstance().getPlayer().getAllMatches()) {}

    /// The match, over unless it could not be played to its end; null when none began.
    GameMatchPtr play() {
        start();
        for (int action = 0; action < kMostActions; ++action) {
            if (!m_match && !(m_match = findNewMatch()))
                start();
            else if (m_match->isOver())
                return m_match;
            else if (!m_match->isMyTurn())
                Losses::passTime(1s);
            else if (LogicMan::getInstance().getCurMatch() != m_match)
                open();
            else if (m_match->roll.rollCount == 0)
                roll();
            else
                move();
        }
        return m_match;
    }

private:
    GameMatchPtr findNewMatch() const {
        for (const GameMatchPtr& match : LogicMan::getInstance().getPlayer().getAllMatches()) {
            if (!match->isLocal && std::ranges::find(m_before, match) == m_before.end())
                return match;
        }
        return nullptr;
    }

    // A match that a lost reply started shows in the list of the next poll; one that never started does not.
    void start() {
        if (m_hasAsked) {
            Losses::passTime(2 * kPollInterval);
            if (findNewMatch())
                return;
        }
        m_hasAsked = true;
        m_requests.matchMe(kStake);
        Losses::settle();
    }

    void open() {
        m_requests.getGamblingData(m_match->id);
        Losses::settle();
        if (LogicMan::getInstance().getCurMatch() != m_match)
            backToTheHub();
    }

    void roll() {
        m_requests.rollDice(m_match->id, {});
        Losses::settle();
        if (m_match->roll.rollCount == 0)
            backToTheHub();
    }

    void move() {
        const auto open = std::ranges::find_if(kAllBoxes, [&](Box box) { return m_match->myData.isOpen(box); });
        m_requests.sendGamblingResult(m_match->id, *open);
        Losses::settle();
        if (m_match->myData.isOpen(*open))
            backToTheHub();
    }

    void backToTheHub() {
        LogicMan::getInstance().cancelCurMatch();
        Losses::passTime(kPollInterval);
    }

    MsgMan& m_requests;
    const Player::MatchList m_before;
    GameMatchPtr m_match;
    bool m_hasAsked = false;
};

TEST_F(Losses, EachMessageOfAWholeMatchOrOnlyItsReplyCanBeLostAndTheGameCatchesUpWithoutChargingTwice) {
    link.loseNone();
    ASSERT_NE(MatchRound(requests).play(), nullptr);
    const std::vector<int> clean = link.counted();
    ASSERT_GE(clean.size(), 26u);

    for (const Loss loss : {Loss::Request, Loss::Reply}) {
        for (int number = 1; number <= std::ssize(clean); ++number) {
            SCOPED_TRACE(
                fmt::format("losing the {} to message {} of a match, a {}", nameOf(loss), number, clean[number - 1]));
            const int gold = serverGold();
            link.loseAt(number, loss);
            const GameMatchPtr match = MatchRound(requests).play();
            ASSERT_TRUE(match && match->isOver())
                << "the match could not be played to its end: " << (match ? qel::encodeJson(*match) : "none") << "\n"
                << fmt::format("{}", fmt::join(link.counted(), " "));
            EXPECT_TRUE(link.hasLost());

            // The next poll, or opening the match again, brings what the lost reply had to say.
            passTime(kPollInterval);
            requests.getGamblingData(match->id);
            settle();
            const auto onServer = askServer<C2SGamblingData>(match->id).get<S2CGamblingData>();
            EXPECT_EQ(match->getStatus(), MatchStatus{onServer.status});
            GameMatch::GamblingData mine;
            GameMatch::GamblingData theirs;
            mine = onServer.myData;
            theirs = onServer.opponentData;
            EXPECT_EQ(static_cast<const ScoreCard&>(match->myData), static_cast<const ScoreCard&>(mine));
            EXPECT_EQ(static_cast<const ScoreCard&>(match->oppData), static_cast<const ScoreCard&>(theirs));

            const int won = isWin(match->getStatus()) ? kStake : isLoss(match->getStatus()) ? -kStake : 0;
            EXPECT_EQ(serverGold(), gold + won);
            EXPECT_EQ(player().gold, serverGold());
            EXPECT_EQ(screens.busy, "");
        }
    }
}

} // namespace
} // namespace test
