#include "framework/core/net/WireCoding.h"
#include "tests/server/ServerTest.h"
#include "tests/support/Journey.h"
#include "tests/support/ResidentMemory.h"

#include <mutex>
#include <thread>

namespace test {
namespace {

/// A body of a few kilobytes at most, which inflates to an array of that many zeros.
std::string bodyOfZeros(std::size_t count) {
    std::string text = "[0";
    for (std::size_t zero = 1; zero < count; ++zero)
        text += ",0";
    return qel::WireCoding::ofClient().pack(text + "]").value();
}

struct AttackOutcome {
    double peakRise = 0;
    /// Once the attack has been over for four seconds.
    double riseAfter = 0;
    std::map<int, int> statuses;
    std::chrono::steady_clock::duration slowestLogin{};
};

/// Has eight clients post the body to the server without pause for a while, as a player logs in every second.
AttackOutcome attack(const SharedServer& server, const std::string& body) {
    constexpr int kClients = 8;
    constexpr auto kAttackTime = 4s;
    const int port = server.port();
    AttackOutcome outcome;
    const ResidentMemoryWatch memory(server.processId());
    std::atomic<bool> isOver = false;
    std::mutex statusesMutex;
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&] {
            while (!isOver) {
                const int status = postBody(port, body).status;
                const std::scoped_lock lock(statusesMutex);
                ++outcome.statuses[status];
            }
        });
    }
    static int players = 0;
    for (auto time = 0s; time < kAttackTime; time += 1s) {
        std::this_thread::sleep_for(1s);
        const auto asked = std::chrono::steady_clock::now();
        const RemotePlayer player(port, fmt::format("player{}", ++players));
        EXPECT_NE(player.id, 0);
        outcome.slowestLogin = std::max(outcome.slowestLogin, std::chrono::steady_clock::now() - asked);
    }
    isOver = true;
    clients.clear();
    outcome.peakRise = memory.peakRise();
    std::this_thread::sleep_for(4s);
    outcome.riseAfter = memory.rise();
    return outcome;
}

// The server in a process of its own, as it runs alone or in the game, with their allocator.
TEST(InflatedRequests, InflateNoFurtherThanTheLargestRequestAndGiveTheMemoryOfAnAttackBack) {
    SKIP_WHERE_FREED_MEMORY_STAYS();
    const SharedServer server;
    RemotePlayer ann(server.port(), "ann");
    // The largest request is a portrait, as large as the largest body can hold, once of noise and once of zeros.
    std::vector<signed char> photo = {-1, -40, -1, 0};
    std::generate_n(std::back_inserter(photo), 40'000, std::minstd_rand());
    EXPECT_THAT(ann.ask<C2SUserPortrait>(photo).get<S2CUserPortrait>().portraitUrl, testing::EndsWith(".jpg"));
    photo.resize(65'536 - 4);
    std::fill(photo.begin() + 4, photo.end(), 0);
    EXPECT_THAT(ann.ask<C2SUserPortrait>(photo).get<S2CUserPortrait>().portraitUrl, testing::EndsWith(".jpg"));
    EXPECT_EQ(postBody(server.port(), bodyOfZeros(70'000)).status, 400);

    const std::string bomb = bodyOfZeros(1'000'000);
    ASSERT_LT(bomb.size(), 2500U);
    const AttackOutcome refused = attack(server, bomb);
    EXPECT_THAT(refused.statuses, ElementsAre(testing::Pair(400, testing::Gt(8))));
    EXPECT_LT(refused.peakRise, 100);
    EXPECT_LT(refused.riseAfter, 30);
    EXPECT_LT(refused.slowestLogin, 1s);

    // Bodies that stay within the bounds are read into trees of values, which come back as well.
    const AttackOutcome read = attack(server, bodyOfZeros(60'000));
    EXPECT_THAT(read.statuses, ElementsAre(testing::Pair(200, testing::Gt(8))));
    EXPECT_LT(read.peakRise, 100);
    EXPECT_LT(read.riseAfter, 30);
    EXPECT_LT(read.slowestLogin, 1s);
}

} // namespace
} // namespace test
