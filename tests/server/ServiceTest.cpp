#include "Classes/protocol/ConfigMessages.h"
#include "Classes/protocol/ShopMessages.h"
#include "Classes/protocol/StartupMessages.h"
#include "framework/core/net/WireCoding.h"
#include "server/base/Timers.h"
#include "tests/server/RawConnection.h"
#include "tests/server/ServerTest.h"

#include <future>
#include <numeric>
#include <thread>

namespace test {
namespace {

using Service = ServerTest;

std::string pathOf(const std::string& url) {
    return url.substr(url.find('/', std::size("http://")));
}

TEST_F(Service, KnowsEveryRequestAndWantsALoginForAllButLoadingAndLoggingIn) {
    std::vector<int> types(60);
    std::iota(types.begin(), types.end(), 100000);
    types.insert(types.end(), {2, 4, 6, 12, 13, 16});
    const std::map<int, ServerError> withoutLogin = {{2, ServerError::Success},
                                                     {4, ServerError::Success},
                                                     {6, ServerError::Success},
                                                     {100000, ServerError::UserPtypeError},
                                                     {100009, ServerError::UserEmailError}};
    for (const int type : types) {
        const auto askWith = [&](const std::string& token) {
            return postText(port(), fmt::format(R"({{"type": {}, "token": "{}"}})", type, token)).error();
        };
        EXPECT_EQ(askWith("forged"), withoutLogin.contains(type) ? withoutLogin.at(type) : ServerError::Token) << type;
        EXPECT_THAT(askWith(ann.token),
                    testing::Not(testing::AnyOf(ServerError::InvalidProtocol, ServerError::ServerException)))
            << type;
    }
}

TEST_F(Service, TurnsAwayWhatItCannotRead) {
    const auto wire = qel::WireCoding::ofClient();
    for (const std::string& body :
         {std::string(), std::string("garbage"), *wire.pack("{ not json"), *wire.pack(std::string(5000, '[')),
          *wire.pack("{}" + std::string(9'000'000, ' ')), *wire.pack(R"({"type": 2} {"type": 4})"),
          *wire.pack(R"({"type": 2} garbage)"), *wire.pack("// the list\n{\"type\": 2}"), *wire.pack(R"({"type": 2,})"),
          *wire.pack(R"({"type": 2, "type": 4})"), *wire.pack(R"({/* after a brace */ "type": 2})"),
          *wire.pack(R"({"type": 2 /* before a comma */, "appId": 0})"),
          *wire.pack("{\"type\": 2, // after a comma\n\"appId\": 0}"),
          *wire.pack(R"({"type": 2 /* before a brace */})"), *wire.pack(R"({"type": 2, "ids": [1 /* in an array */]})"),
          *wire.pack("{\"type\": 2, \"version\": \"\xC3\"}"),
          *wire.pack(std::string(R"({"type": 2})") + '\0' + R"({"type": 4})")})
        EXPECT_EQ(postBody(port(), body).status, 400) << qel::WireCoding::ofServer().unpack(body);
    EXPECT_EQ(postBody(port(), std::string(65537, 'x')).status, 413);
    for (const std::string text : {"[1]", "{}", R"({"type": 200010})", R"({"type": "2"})",
                                   R"({"type": 2, "appId": "x"})", R"({"type": 100013.5})", R"({"type": 2e0})"})
        EXPECT_EQ(postText(port(), text).error(), ServerError::InvalidProtocol) << text;
    // Read as numbers, true and null would name the matches 1 and 0, and a double rounds the last two to whole ids.
    for (const char* stake : {"1.5", "true", "null", "1e0", "1.0000000000000000001", "-9223372036854775809"}) {
        const std::string roll =
            fmt::format(R"({{"type": 100020, "gamblingId": {}, "token": "{}"}})", stake, ann.token);
        EXPECT_EQ(postText(port(), roll).error(), ServerError::InvalidProtocol) << roll;
    }
    EXPECT_EQ(postText(port(), R"({"type": 2.0})").error(), ServerError::Success);
}

TEST_F(Service, AnswersALoginAtOnceWhileFiftyUploadsTrickleInAndCutsThemOffInTime) {
    constexpr auto kRequestTime = 10s;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<RawConnection>> uploads;
    for (int upload = 0; upload < 50; ++upload) {
        uploads.push_back(beginUpload(port(), loopback(1)));
        // Half of them send a header that never ends instead.
        if (upload % 2 == 0) {
            uploads.back() = std::make_unique<RawConnection>(port(), loopback(1));
            uploads.back()->send("POST /dice/gateserver/api HTTP/1.1\r\nHost: x\r\nX-Padding: ");
        }
    }
    std::atomic<bool> isCarolIn = false;
    std::thread trickle([&] {
        while (std::chrono::steady_clock::now() - start < kRequestTime + 3s) {
            if (isCarolIn && std::ranges::all_of(uploads, &RawConnection::isCutOff))
                return;
            for (const auto& upload : uploads)
                upload->send(" ");
            std::this_thread::sleep_for(200ms);
        }
    });

    std::this_thread::sleep_for(500ms);
    const auto asked = std::chrono::steady_clock::now();
    const RemotePlayer carol(port(), "carol");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
    isCarolIn = true;
    trickle.join();
    EXPECT_TRUE(std::ranges::all_of(uploads, &RawConnection::isCutOff));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kRequestTime + 2s);
}

TEST_F(Service, CutsOffARequestLineThatNeverEndsBeforeItFillsTheMemory) {
    const RawConnection endless(port(), loopback(1));
    endless.send("GET /");
    const auto start = std::chrono::steady_clock::now();
    const std::string line(1 << 20, 'a');
    while (!endless.isCutOff() && std::chrono::steady_clock::now() - start < 3s)
        endless.send(line);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST_F(Service, SendsTheConfigurationOnlyToAClientThatLacksIt) {
    const Answer first = ann.ask<C2SGetServerInfo>("", "en", "old", std::vector{2, 6});
    EXPECT_THAT(
        first,
        (isBatch<S2CGameConfig, S2CAdLocationConfig, S2CAdLocationConfig, S2CAdLogicConfig, S2CGetServerInfo>()));
    EXPECT_THAT(first.get<S2CGetServerInfo>().forbidPurchasePlatforms, ElementsAre(6));
    const auto config = first.get<S2CGameConfig>();
    EXPECT_THAT(config.lotteryConfig, SizeIs(12));
    EXPECT_THAT(config.tournamentNameConfig, testing::Not(IsEmpty()));
    EXPECT_THAT(ann.ask<C2SGetServerInfo>("", "en", config.globalConfig.gameConfigVersion).all<S2CGameConfig>(),
                IsEmpty());
}

TEST_F(Service, ServesHelpAndPublishedResourcesButNothingOutsideTheirFolder) {
    const auto servers = ann.ask<C2SGetServerList>().get<S2CGetServerList>();
    EXPECT_THAT(servers.logicServers, ElementsAre(fmt::format("http://127.0.0.1:{}", port())));
    EXPECT_THAT(httpGet(port(), pathOf(servers.helpDocServer) + "/help-zh-Hant.html").body,
                testing::HasSubstr("Full house"));

    EXPECT_EQ(ann.ask<C2SCheckVersion>().get<S2CCheckVersion>().resMetaFileMD5, "");
    folder().write("resources/latest.txt", "012 ABCD\n");
    folder().write("resources/012/ABCD", "meta");
    const auto version = ann.ask<C2SCheckVersion>().get<S2CCheckVersion>();
    const std::string resources = pathOf(servers.resServers.at(0));
    EXPECT_EQ(httpGet(port(), resources + "/" + version.resMetaFileDir + "/" + version.resMetaFileMD5).body, "meta");

    // Far longer than any route's.
    const std::string longPath = "/portraits/" + std::string(60'000, 'a') + ".png";
    for (const char* path : {"/resources/../server.db", "/resources/%2e%2e/server.db", "/resources/012/../../server.db",
                             "/resources../server.db", "/portraits/../catalog.json", "/help/../catalog.json",
                             "/server.db", longPath.c_str()})
        EXPECT_EQ(httpGet(port(), path).status, 404) << path;
}

TEST_F(Service, ServesAPortraitForEveryHousePlayerAndForAnUpload) {
    std::set<std::string> pictures;
    for (const int index : {0, 20, 40}) {
        const auto page = ann.ask<C2SGlobalTournamentStandings>(index).get<S2CGlobalTournamentStandings>();
        for (const TournamentStandingsItem& row : page.tournamentStandings)
            pictures.insert(httpGet(port(), pathOf(row.portrait)).body);
    }
    EXPECT_THAT(pictures, testing::AllOf(SizeIs(48), testing::Each(testing::StartsWith("\x89PNG"))));

    std::vector<signed char> photo = {-1, -40, -1, 0};
    std::generate_n(std::back_inserter(photo), 20'000, std::minstd_rand());
    const std::string url = ann.ask<C2SUserPortrait>(photo).get<S2CUserPortrait>().portraitUrl;
    EXPECT_EQ(httpGet(port(), pathOf(url)).body, std::string(photo.begin(), photo.end()));
    EXPECT_NE(ann.ask<C2SUserPortrait>(photo).get<S2CUserPortrait>().portraitUrl, url);
}

TEST_F(Service, GoesOnAnsweringAfterSomethingThatWasDueHasFailed) {
    {
        server::Database db(folder().path() / "server.db");
        server::Timer orphan{.alarm = server::Alarm::MatchTurn, .subject = 999'999, .due = 0};
        db.save(orphan);
    }
    for (int request = 0; request < 2; ++request)
        EXPECT_THAT(ann.ask<C2SFriendList>(), isBatch<S2CFriendList>());
}

TEST_F(Service, RefusesToShareItsPort) {
    const TempDir other;
    EXPECT_THROW(server::LocalServer({.port = port(), .dataDir = other.path()}), std::runtime_error);
}

TEST_F(Service, ConservesGoldApartFromFeesWhenFiftyPlayAtOnce) {
    constexpr int kTables = 25;
    constexpr int kLiveBet = 100;
    constexpr int kLiveFee = 10;
    const auto playBothModes = [&](int table) {
        RemotePlayer one(port(), fmt::format("one{}", table));
        RemotePlayer two(port(), fmt::format("two{}", table));
        befriend(one, two);
        const int64_t match = invite(one, two.name, 10 * table);
        one.ask<C2SLiveMatchFriend>(two.id, kLiveBet);
        const int64_t live = two.ask<C2SLiveMatchFriendAnswer>(true, one.id).get<S2CLiveGamblingData>().liveGamblingId;
        for (const Box box : kAllBoxes) {
            EXPECT_EQ(move(one, match, box).error(), ServerError::Success);
            if (box == Box::Ones)
                two.ask<C2SInviteOpponentMsg>(match, true);
            auto turnBased = std::async(std::launch::async, [&] { return move(two, match, box).error(); });
            EXPECT_EQ(moveLive(one, live, box).error(), ServerError::Success);
            EXPECT_EQ(moveLive(two, live, box).error(), ServerError::Success);
            EXPECT_EQ(turnBased.get(), ServerError::Success);
        }
        return one.gold() + two.gold();
    };

    std::vector<std::future<int>> tables;
    for (int table = 0; table < kTables; ++table)
        tables.push_back(std::async(std::launch::async, playBothModes, table));
    for (auto& goldAtTable : tables)
        EXPECT_EQ(goldAtTable.get(), 2 * (kGold - kLiveFee));
}

/// How long a poll for Bob's pushes that asks for that patience takes, and that it finds none.
std::chrono::steady_clock::duration timeAnEmptyPoll(const RemotePlayer& bob, std::chrono::seconds patience) {
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_THAT(bob.takePushes(patience), isBatch<>());
    return std::chrono::steady_clock::now() - asked;
}

TEST_F(Service, APollForPushesWaitsForNewsNoLongerThanItsPatienceAndTheServer) {
    EXPECT_LT(timeAnEmptyPoll(bob, 20s), 5s) << "a virtual clock would stand still while the poll waits";

    engine::Clock::makeReal();
    EXPECT_GE(timeAnEmptyPoll(bob, 1s), 1s);
    auto news = std::async(std::launch::async, [&] { return bob.takePushes(20s); });
    ASSERT_EQ(news.wait_for(300ms), std::future_status::timeout);
    const int64_t match = invite(ann, bob.name, 500);
    move(ann, match, Box::Ones);
    ASSERT_EQ(news.wait_for(5s), std::future_status::ready) << "another player's request wakes the poll";
    EXPECT_EQ(news.get().get<S2CGamblingPlayPush>().gamblingId, std::to_string(match));

    auto cutShort = std::async(std::launch::async, [&] { return timeAnEmptyPoll(bob, 20s); });
    ASSERT_EQ(cutShort.wait_for(300ms), std::future_status::timeout);
    stopServer();
    EXPECT_LT(cutShort.get(), 5s);
}

} // namespace
} // namespace test
