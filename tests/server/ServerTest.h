#pragma once

#include "Classes/logic/rules/Codes.h"
#include "Classes/logic/rules/MatchStatus.h"
#include "Classes/logic/rules/ScoreCard.h"
#include "Classes/protocol/ChatMessages.h"
#include "Classes/protocol/LiveMessages.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/protocol/RewardMessages.h"
#include "Classes/protocol/SocialMessages.h"
#include "engine/base/Clock.h"
#include "server/LocalServer.h"
#include "tests/support/RemotePlayer.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <atomic>
#include <random>

namespace test {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Matches an answer that consists of these messages, in this order.
template <typename... Messages>
auto isBatch() {
    return testing::Property(&Answer::types, ElementsAre(Messages::kType...));
}

/// A fresh server on a clock that stands at noon, with two guests logged in.
class ServerTest : public testing::Test {
protected:
    static constexpr int64_t kToday = 20300315;
    static constexpr int kGold = 2000;
    static constexpr int kDiamonds = 25;
    /// What cards of nothing but ones and nothing but sixes come to, when they are filled from top to bottom.
    static constexpr int kAllOnes = 145;
    static constexpr int kAllSixes = 245;

    static void pass(engine::Clock::Duration time) { engine::Clock::advance(time); }

    [[nodiscard]] std::unique_ptr<server::LocalServer> start(const TempDir& folder) {
        const auto die = [this, generator = std::mt19937()]() mutable {
            return m_face != 0 ? m_face.load() : std::uniform_int_distribution(1, 6)(generator);
        };
        return std::make_unique<server::LocalServer>(
            server::LocalServer::Options{.dataDir = folder.path(), .seed = 1, .loadedDie = die});
    }

    /// Goes on with a server that finds the files as a kill at this moment would leave them.
    void killAndRestart() {
        auto copy = std::make_unique<TempDir>();
        std::filesystem::copy(m_folder->path(), copy->path(), std::filesystem::copy_options::recursive);
        m_server = start(*copy);
        m_folder = std::move(copy);
        ann.port = bob.port = port();
    }

    [[nodiscard]] int port() const { return m_server->port(); }
    void stopServer() { m_server->stop(); }
    [[nodiscard]] const TempDir& folder() const { return *m_folder; }
    /// From now on every die shows this face; 0 makes them fair.
    void loadDice(int face) { m_face = face; }

    static void befriend(RemotePlayer& player, RemotePlayer& other) {
        player.ask<C2SFriendInvite>(other.name);
        other.ask<C2SFriendInvitationAnswer>(player.id, true);
    }

    /// Makes friends with a house player, and gives their id.
    static int64_t befriendHouse(RemotePlayer& player) {
        player.ask<C2SFriendInvite>("Oscar");
        pass(3s);
        return player.ask<C2SFriendList>().get<S2CFriendList>().friendList.at(0).friendId;
    }

    static int64_t invite(RemotePlayer& player, const std::string& name, int bet) {
        return player.ask<C2SInviteOpponent>(name, bet).get<S2CGamblingData>().gamblingId;
    }

    static Answer move(RemotePlayer& player, int64_t match, Box box) {
        player.ask<C2SGamblingRoll>(match);
        return player.ask<C2SGamblingPartResult>(match, box);
    }

    static Answer moveLive(RemotePlayer& player, int64_t match, Box box) {
        player.ask<C2SLiveGamblingRoll>(match);
        return player.ask<C2SLiveGamblingPartResult>(match, box);
    }

    static std::vector<GamblingProgressItem> matchesOf(RemotePlayer& player) {
        return player.ask<C2SGamblingProgress>().get<S2CGamblingProgress>().gamblingProgressList;
    }

    /// The statuses that the player's next poll reports.
    static std::vector<MatchStatus> poll(RemotePlayer& player) {
        std::vector<MatchStatus> statuses;
        for (const GamblingProgressItem& match : matchesOf(player))
            statuses.push_back(static_cast<MatchStatus>(match.status));
        return statuses;
    }

private:
    struct Noon {
        Noon() { engine::Clock::makeVirtual(std::chrono::sys_days(2030y / 3 / 15).time_since_epoch() + 12h); }
    } m_noon;
    std::atomic<int> m_face = 0;
    std::unique_ptr<TempDir> m_folder = std::make_unique<TempDir>();
    std::unique_ptr<server::LocalServer> m_server = start(*m_folder);

protected:
    RemotePlayer ann{port(), "ann"};
    RemotePlayer bob{port(), "bob"};
};

} // namespace test
