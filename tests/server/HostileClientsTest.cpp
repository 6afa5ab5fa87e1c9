/*
 * Loads the server with many raw connections at once, or with oddly framed requests, and checks
 * that ordinary players are still served. RawConnection gives control over the source address, the
 * pace and the exact bytes, while a RemotePlayer stands for the ordinary player whose login is
 * timed. Several tests also check what became of the raw connections, because a quick login means
 * little if the server has merely dropped the rest. Worker threads are always joined before their
 * counters or connections go away.
 */
#include "framework/core/net/WireCoding.h"
#include "tests/server/RawConnection.h"
#include "tests/server/ServerTest.h"

#include <filesystem>
#include <thread>

namespace test {
namespace {

using HostileClients = ServerTest;

/// How long it takes a new player on 127.0.0.1 to log in; for ever when they are turned away.
std::chrono::steady_clock::duration timeALogin(int port, const std::string& device) {
    const auto asked = std::chrono::steady_clock::now();
    try {
        const RemotePlayer player(port, device);
    } catch (const std::exception&) {
        // The longest possible duration exceeds every limit, so a refused login fails the caller's
        // EXPECT_LT without a separate check.
        return std::chrono::steady_clock::duration::max();
    }
    return std::chrono::steady_clock::now() - asked;
}

TEST_F(HostileClients, AnswersALoginWithinTwoSecondsBesideHundredsOfSlowAndIdleConnections) {
    constexpr uint32_t kAddresses = 200;
    std::vector<std::unique_ptr<RawConnection>> uploads;
    // Offsets 1 to 200 are used, the first 100 of them twice. The idle connections below take 256
    // to 455, so the groups share no address with each other or with the player at offset 0.
    for (uint32_t upload = 0; upload < 300; ++upload)
        uploads.push_back(beginUpload(port(), loopback(1 + upload % kAddresses)));
    // The player's own address: a household's other devices, say.
    for (int upload = 0; upload < 16; ++upload)
        uploads.push_back(beginUpload(port(), loopback(0)));
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (uint32_t connection = 0; connection < kAddresses; ++connection)
        idle.push_back(std::make_unique<RawConnection>(port(), loopback(256 + connection)));

    std::atomic<bool> isOver = false;
    std::thread trickle([&] {
        // One byte a second keeps each upload active, yet far from the 1000 bytes it announced.
        // The second is slept in tenths so that the thread notices isOver soon and the join is
        // short.
        for (int second = 0; !isOver; ++second) {
            for (const auto& upload : uploads)
                upload->send("x");
            for (int step = 0; step < 10 && !isOver; ++step)
                std::this_thread::sleep_for(100ms);
        }
    });
    // Well within the 10 s in which a request must arrive, so that every connection of the attack stays open.
    for (int check = 0; check < 4; ++check) {
        std::this_thread::sleep_for(1s);
        EXPECT_LT(timeALogin(port(), fmt::format("player{}", check)), 2s) << "at check " << check;
    }
    // Read while the trickle is still running and before anything is closed, so it shows the
    // connections as they were during the logins.
    const bool isAttackBorne =
        std::ranges::none_of(uploads, &RawConnection::isCutOff) && std::ranges::none_of(idle, &RawConnection::isCutOff);
    isOver = true;
    trickle.join();
    EXPECT_TRUE(isAttackBorne) << "the attack was refused rather than borne";
}

std::size_t countThreads() {
    // Linux lists one entry here for each thread of the calling process, so the count says
    // something about the server only while it runs inside the test's own process.
    const std::filesystem::directory_iterator threads("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(threads), end(threads)));
}

TEST_F(HostileClients, LetsHundredsOfPollsForPushesWaitWithoutAThreadEachOrHoldingUpALogin) {
    engine::Clock::makeReal();
    // Taken before the first poll, so the exact comparison below fails if even one thread is added
    // for the 200 polls.
    const std::size_t threads = countThreads();
    std::vector<std::unique_ptr<RawConnection>> polls;
    for (uint32_t poll = 0; poll < 200; ++poll) {
        polls.push_back(std::make_unique<RawConnection>(port(), loopback(1 + poll)));
        polls.back()->send(fmt::format("GET /push/device{}?wait=30 HTTP/1.1\r\nHost: x\r\n\r\n", poll));
    }
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(timeALogin(port(), "player"), 1s);
    EXPECT_EQ(countThreads(), threads);
    EXPECT_EQ(std::ranges::count_if(polls, [](const auto& poll) { return poll->awaitStatus(0ms) != 0; }), 0)
        << "a poll was answered before its time";

    // Stopping the server must end every waiting poll with a proper 200, long before its 30
    // seconds are up, rather than just close the connection.
    stopServer();
    EXPECT_TRUE(std::ranges::all_of(polls, [](const auto& poll) { return poll->awaitStatus(1s) == 200; }));
}

TEST_F(HostileClients, AnswersFiftyClientsAtFullSpeedFromOneAddressWithoutAnError) {
    constexpr int kClients = 50;
    constexpr int kRequests = 40;
    const std::string message = qel::WireCoding::ofClient().pack(R"({"type": 2})").value();
    const std::string headers =
        fmt::format("POST /dice/gateserver/api HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n", message.size());
    std::atomic<int> failures = 0;
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&] {
            for (int request = 0; request < kRequests; ++request) {
                const RawConnection connection(port(), loopback(0));
                // As a phone's network may deliver it: the body a moment after the headers.
                connection.send(headers);
                std::this_thread::sleep_for(1ms);
                connection.send(message);
                // The comparison adds 1 for any other status, and also for no answer within five
                // seconds, since awaitStatus then returns 0.
                failures += connection.awaitStatus(5s) != 200;
            }
        });
    }
    // Destroying the jthreads joins them, so the count is final when it is read.
    clients.clear();
    EXPECT_EQ(failures, 0) << "of " << kClients * kRequests;
}

TEST_F(HostileClients, RefusesABodyOfUncertainLengthAtOnce) {
    const std::string message = qel::WireCoding::ofClient().pack(R"({"type": 2})").value();
    const std::string chunked = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", message.size(), message);
    // A body is accepted only if its length is stated once and in one way; even two equal
    // Content-Length lines give 400. A single length above 65536 gives 413, and that answer must
    // come although the announced bytes never arrive.
    const struct {
        std::string framing;
        std::string body;
        int status;
    } cases[] = {
        {"Transfer-Encoding: chunked", chunked, 200},
        {fmt::format("Content-Length: {}\r\nContent-Length: 7", message.size()), message, 400},
        {fmt::format("Content-Length: {0}\r\nContent-Length: {0}", message.size()), message, 400},
        {fmt::format("Content-Length: {}\r\nTransfer-Encoding: chunked", message.size()), chunked, 400},
        {fmt::format("Transfer-Encoding: chunked\r\nContent-Length: {}", message.size()), chunked, 400},
        {"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked", chunked, 400},
        {"Transfer-Encoding: gzip", message, 400},
        {"Content-Length: -1", message, 400},
        {"Content-Length: 65537", message, 413},
        {"Content-Length: 18446744073709551615", message, 413},
        // More than 64 bits can hold: the HTTP library itself takes that for a body too large.
        {"Content-Length: 99999999999999999999999", message, 413},
    };
    // Each case gets its own connection, as bytes left over from a refused request could be taken
    // for the start of the next one.
    for (const auto& [framing, body, status] : cases) {
        const RawConnection client(port(), loopback(0));
        client.send("POST /dice/gateserver/api HTTP/1.1\r\nHost: x\r\n" + framing + "\r\n\r\n" + body);
        EXPECT_EQ(client.awaitStatus(1s), status) << framing;
    }
}

} // namespace
} // namespace test
