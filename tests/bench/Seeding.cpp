/*
 * Fills a player's data folder with matches by calling the server's own code on its database,
 * without starting the game. It builds a World from the folder's catalog and database and the
 * present time, then opens the matches through it.
 */
#include "engine/base/Clock.h"
#include "host/Serve.h"
#include "server/matches/TurnMatches.h"
#include "server/players/User.h"
#include "server/players/Wallet.h"
#include "tests/bench/Modes.h"

#include <stdexcept>

namespace bench {

void addMatches(const std::filesystem::path& dataDir, int count) {
    constexpr int kStake = 100;
    const std::filesystem::path folder = dataDir / host::kServerFolder;
    const server::Catalog catalog = server::Catalog::load(folder / "resources");
    server::Database db(folder / "server.db");
    server::Chance chance(1, {});
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::wallTime()).count();
    server::World world{db, catalog, chance, now};
    const auto players = db.all<server::User>("house = 0");
    const auto house = db.all<server::User>("house = 1");
    // With exactly one player there is no doubt who gets the matches; the house must have a user
    // to play against.
    if (players.size() != 1 || house.empty())
        throw std::runtime_error("the data folder has not one player, or no house");
    db.transact([&] {
        // Credits the stakes before the matches are opened: 50 matches at 100 come to 5000 gold.
        // The product is formed in 64 bits, so a large count does not overflow an int.
        server::wallet::credit(world, players.front().id, server::Currency::Gold, int64_t{kStake} * count);
        // House users take turns as opponents: with three of them, match 4 goes to index 4 % 3 =
        // 1.
        for (int i = 0; i < count; ++i)
            (void)server::turns::open(world, players.front().id, house[static_cast<size_t>(i) % house.size()].id,
                                      kStake);
    });
}

} // namespace bench
