#include "BuildSettings.h"
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/text/Localize.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/protocol/TournamentMessages.h"
#include "framework/core/streams/JsonText.h"
#include "framework/platform/accounts/AccountMan.h"
#include "framework/platform/shop/ShopMan.h"
#include "server/LocalServer.h"
#include "tests/support/LogicTest.h"
#include "tests/support/LossyLink.h"
#include "tests/support/RemotePlayer.h"

namespace test {
namespace {

using Loss = LossyLink::Loss;
using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kStake = 100;
constexpr auto kPollInterval = 11s;
/// More than a whole match takes, with a loss to get over.
constexpr int kMostActions = 250;
constexpr auto kAway = 30s;
/// The turn, counting from 1, in which the player rolls as often as a turn allows; in every other one, once.
constexpr int kTurnOfAllRolls = 2;
/// Enough for a few hundred turns of all rolls.
constexpr auto kDiamondPack = "diamonds_3000";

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
        return askBypassing<Message>(localServer.port(), values...);
    }
    int serverGold() { return askServer<C2SUserInfo>(player().id).get<S2CUserInfo>().gold; }
    int serverDiamonds() { return askServer<C2SUserInfo>(player().id).get<S2CUserInfo>().diamond; }
    /// The rolls of the turn in progress as the server counts them: after a list of everything it tells each again.
    int serverRolls(int64_t matchId) {
        (void)askServer<C2SGamblingAndTournamentInfo>();
        return static_cast<int>(askServer<C2SGamblingData>(matchId).all<S2CGamblingRoll>().size());
    }
    int serverRunRolls(int64_t serialNumber) {
        (void)askServer<C2SGamblingAndTournamentInfo>();
        return static_cast<int>(askServer<C2STournamentData>(serialNumber).all<S2CTournamentRoll>().size());
    }

    void buyDiamonds() {
        qel::ShopMan& shop = *qel::ShopMan::getActiveShopMan(qel::PurchasePlatform::GooglePlay);
        link.loseNone();
        shop.buyProduct(shop.getProduct(kDiamondPack));
        passTime(2s);
        ASSERT_EQ(player().diamond, serverDiamonds());
        // The notice of thanks goes by itself.
        screens.stopBusy();
    }

    class MatchRound;

    /// The type of the message of that number in the present round; 0 while there is none.
    int lostType(int number) const {
        const std::vector<int> counted = link.counted();
        return number <= std::ssize(counted) ? counted[number - 1] : 0;
    }

    qel::Account veteran;
    MsgMan& requests = MsgMan::getInstance();
    server::LocalServer localServer{{.dataDir = dataDir() / "server", .seed = 1}};
    LossyLink link{localServer.port()};
};

/// Plays one staked match against a random opponent as a player would on the board: each action once, and when the
/// game does not answer, back to the hub, whose next poll shows the match, which is then opened again.
class Losses::MatchRound {
public:
    explicit MatchRound(Losses& test) : m_test(test), m_before(test.player().getAllMatches()) {}

    /// Sends the game to the background while the reply to the move of that turn, counting from 1, is on its way.
    MatchRound& goAwayAtTurn(int turn) {
        m_awayAtTurn = turn;
        return *this;
    }
    /// Moves whose box did not get the points that the game had shown for it.
    [[nodiscard]] const Lines& misscored() const { return m_misscored; }
    /// Turns in which the game counted other rolls than the server, or showed other prices than were charged.
    [[nodiscard]] const Lines& miscounted() const { return m_miscounted; }

    /// The match, over unless it could not be played to its end; null when none began.
    GameMatchPtr play() {
        m_diamonds = m_test.serverDiamonds();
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
            else if (m_match->roll.rollCount < rollsWanted())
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
        m_test.requests.matchMe(kStake);
        Losses::settle();
    }

    void open() {
        m_test.requests.getGamblingData(m_match->id);
        Losses::settle();
        if (LogicMan::getInstance().getCurMatch() != m_match)
            backToTheHub();
    }

    int turn() const { return static_cast<int>(std::ssize(kAllBoxes)) - m_match->myData.getTurnsLeft() + 1; }
    int rollsWanted() const {
        const GlobalConfigItem& rules = ConfigMan::getInstance().getGlobalConfig();
        return turn() == kTurnOfAllRolls ? rules.freeRollMaxCount + rules.gemRollMaxTimesInMatch : 1;
    }

    // A roll that gets no answer is tapped again, once the board shows the dice that the server has.
    void roll() {
        const int before = m_match->roll.rollCount;
        const int price = GameUtil::getBonusRollDiamond(before);
        (void)LogicMan::getInstance().rollDice(m_match->id, {});
        Losses::settle();
        if (m_match->roll.rollCount > before)
            m_shownPrices += price;
    }

    void checkTurn() {
        const int diamonds = m_test.serverDiamonds();
        const int rolls = m_test.serverRolls(m_match->id);
        if (rolls != m_match->roll.rollCount || m_diamonds - diamonds != m_shownPrices)
            m_miscounted.push_back(
                fmt::format("turn {}: {} rolls for the server's {}, {} diamonds charged for {} shown", turn(),
                            m_match->roll.rollCount, rolls, m_diamonds - diamonds, m_shownPrices));
        m_diamonds = diamonds;
        m_shownPrices = 0;
    }

    void move() {
        checkTurn();
        const auto open = std::ranges::find_if(kAllBoxes, [&](Box box) { return m_match->myData.isOpen(box); });
        const int shown = GameUtil::calculateScore(*m_match, *open);
        m_test.requests.sendGamblingResult(m_match->id, *open);
        if (std::ssize(kAllBoxes) - m_match->myData.getTurnsLeft() + 1 == m_awayAtTurn) {
            m_test.app().onEnterBackground();
            Losses::passTime(kAway);
            m_test.app().onEnterForeground();
        }
        Losses::settle();
        if (m_match->myData.isOpen(*open))
            return backToTheHub();
        if (m_match->myData[*open] != shown)
            m_misscored.push_back(
                fmt::format("{} for {} in box {}", m_match->myData[*open], shown, static_cast<int>(*open)));
    }

    void backToTheHub() {
        LogicMan::getInstance().cancelCurMatch();
        Losses::passTime(kPollInterval);
    }

    Losses& m_test;
    const Player::MatchList m_before;
    int m_awayAtTurn = 0;
    Lines m_misscored;
    Lines m_miscounted;
    GameMatchPtr m_match;
    bool m_hasAsked = false;
    int m_diamonds = 0;
    int m_shownPrices = 0; ///< Of the rolls in this turn that took place.
};

TEST_F(Losses, EachMessageOfAWholeMatchOrOnlyItsReplyCanBeLostAndTheGameCatchesUpWithoutChargingTwice) {
    buyDiamonds();
    link.loseNone();
    ASSERT_NE(MatchRound(*this).play(), nullptr);
    const std::vector<int> clean = link.counted();
    ASSERT_GE(clean.size(), 26u);
    RecordProperty("messages", static_cast<int>(clean.size()));

    for (const Loss loss : {Loss::Request, Loss::Reply}) {
        for (int number = 1; number <= std::ssize(clean); ++number) {
            SCOPED_TRACE(fmt::format("losing the {} to message {} of a match", nameOf(loss), number));
            const int gold = serverGold();
            link.loseAt(number, loss);
            MatchRound round(*this);
            const GameMatchPtr match = round.play();
            // The polls come by the clock, so that the message of a number need not be the one of the clean match.
            SCOPED_TRACE(fmt::format("the message lost was of type {}", lostType(number)));
            ASSERT_TRUE(match && match->isOver())
                << "the match could not be played to its end: " << (match ? qel::encodeJson(*match) : "none") << "\n"
                << fmt::format("{}", fmt::join(link.counted(), " "));
            EXPECT_TRUE(link.hasLost());
            EXPECT_THAT(round.misscored(), IsEmpty());
            EXPECT_THAT(round.miscounted(), IsEmpty());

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

TEST_F(Losses, AMatchPlaysOnAsBeforeWhenTheGameGoesAwayWhileAMoveIsUnderWay) {
    buyDiamonds();
    for (int turn = 1; turn <= std::ssize(kAllBoxes); ++turn) {
        SCOPED_TRACE(fmt::format("away in turn {}", turn));
        link.loseNone();
        const int gold = serverGold();
        MatchRound round(*this);
        const GameMatchPtr match = round.goAwayAtTurn(turn).play();
        ASSERT_TRUE(match && match->isOver());
        EXPECT_THAT(round.misscored(), IsEmpty());
        EXPECT_THAT(round.miscounted(), IsEmpty());
        const auto onServer = askServer<C2SGamblingData>(match->id).get<S2CGamblingData>();
        EXPECT_EQ(match->getStatus(), MatchStatus{onServer.status});
        const int won = isWin(match->getStatus()) ? kStake : isLoss(match->getStatus()) ? -kStake : 0;
        EXPECT_EQ(serverGold(), gold + won);
        EXPECT_EQ(player().gold, serverGold());
    }
}

TEST_F(Losses, ARunCountsEachRollWhoseReplyWasLostAndChargesThePriceThatItShowed) {
    buyDiamonds();
    requests.getCurrentTournament();
    settle();
    requests.enterTournament(player().tournament.tournamentId);
    settle();
    const TournamentMatchPtr run = logic().getCurTournamentMatch();
    ASSERT_NE(run, nullptr);

    const GlobalConfigItem& rules = ConfigMan::getInstance().getGlobalConfig();
    for (int rolled = 0; rolled < rules.freeRollMaxCount + rules.gemRollMaxTimesInTournament; ++rolled) {
        SCOPED_TRACE(fmt::format("losing the reply to roll {}", rolled + 1));
        const int diamonds = serverDiamonds();
        const int price = GameUtil::getBonusRollDiamond(run->roll.rollCount);
        link.loseAt(1, Loss::Reply);
        ASSERT_TRUE(logic().tournamentRoll(run->serialNumber, {}));
        settle();
        ASSERT_TRUE(link.hasLost());
        EXPECT_EQ(lostType(1), C2STournamentRoll::kType);

        EXPECT_EQ(logic().getCurTournamentMatch(), run);
        EXPECT_EQ(run->roll.rollCount, rolled + 1);
        EXPECT_EQ(serverRunRolls(run->serialNumber), rolled + 1);
        EXPECT_EQ(diamonds - serverDiamonds(), price);
    }
}

TEST_F(Losses, EachMessageOfAPurchaseOrOnlyItsReplyCanBeLostAndTheOrderIsCreditedOnceByTheNextLogin) {
    qel::ShopMan& shop = *qel::ShopMan::getActiveShopMan(qel::PurchasePlatform::GooglePlay);
    const auto product = shop.getProducts().front();
    const auto buy = [&] {
        const int diamonds = serverDiamonds();
        sandbox::clearJournal();
        shop.buyProduct(product);
        passTime(2s);
        return serverDiamonds() - diamonds;
    };
    // The first purchase of a product gives double.
    link.loseNone();
    buy();
    link.loseNone();
    const int credit = buy();
    const std::vector<int> clean = link.counted();
    ASSERT_FALSE(clean.empty());

    for (const Loss loss : {Loss::Request, Loss::Reply}) {
        for (int number = 1; number <= std::ssize(clean); ++number) {
            SCOPED_TRACE(fmt::format("losing the {} to message {} of a purchase", nameOf(loss), number));
            const int diamonds = serverDiamonds();
            link.loseAt(number, loss);
            buy();
            EXPECT_TRUE(link.hasLost());
            EXPECT_NE(screens.busy, localize("purchase.process"));
            // The store hands an order that it has not consumed in again.
            logic().logout(false);
            logic().login(veteran);
            passTime(2s);

            EXPECT_EQ(serverDiamonds(), diamonds + credit);
            EXPECT_EQ(player().diamond, serverDiamonds());
            EXPECT_THAT(sandbox::callsOf("GoogleIAB"), Contains(StartsWith("launchPurchaseFlow(")).Times(1));
        }
    }
}

} // namespace
} // namespace test
