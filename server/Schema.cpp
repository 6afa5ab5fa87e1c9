/*
 * Keeps one list of the world's tables and indexes, and uses it both to judge a database and to
 * build one. requireWorld only reads, so it can run on a connection opened for reading, and it
 * reports a misfit by the exception that refuse throws. createSchema writes: it adds what is
 * lacking, converts old rows, and sets the version and the mark last. A row type that is absent
 * from the list is neither checked nor created.
 */
#include "server/Schema.h"

#include "server/base/Secrets.h"
#include "server/base/Timers.h"
#include "server/matches/LiveLobby.h"
#include "server/matches/LiveMatches.h"
#include "server/matches/TurnLobby.h"
#include "server/matches/TurnMatches.h"
#include "server/players/Accounts.h"
#include "server/players/Profile.h"
#include "server/players/Pushes.h"
#include "server/players/Stats.h"
#include "server/rewards/LuckCards.h"
#include "server/rewards/Shop.h"
#include "server/social/Chat.h"
#include "server/social/Friends.h"
#include "server/social/Gifts.h"
#include "server/tournaments/Runs.h"
#include "server/tournaments/Standings.h"
#include "server/tournaments/Tournaments.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace server {
namespace {

// The table is held by reference, so it must outlive the list. Each entry of indexes is the column
// list of one index: "due" and "alarm, subject" make two, the second over two columns.
struct WorldTable {
    const Database::Table& table;
    std::vector<Sql> indexes;
};

template <typename Row>
WorldTable tableOf(std::initializer_list<Sql> indexes = {}) {
    return {Database::tableOf<Row>(), indexes};
}

// Built at the first call and shared from then on. Names such as seats_0_userId are the paths that
// forEachColumn makes, so renaming a field means changing its indexes here too. The text of an
// entry is part of the index's name: after an edit, an existing database gets a new index and
// keeps the old one.
const std::vector<WorldTable>& worldTables() {
    static const std::vector<WorldTable> tables = {
        tableOf<Serial>(),
        tableOf<Timer>({"due", "alarm, subject"}),

        tableOf<User>({"name COLLATE NOCASE", "email COLLATE NOCASE", "house"}),
        tableOf<Wallet>(),
        tableOf<Stats>(),
        tableOf<Photo>({"name"}),
        tableOf<Identity>({"accountType, name"}),
        tableOf<Session>({"tokenHash", "userId"}),
        tableOf<Device>({"tokenHash"}),
        tableOf<Push>({"userId"}),

        tableOf<TurnMatch>({"seats_0_userId, reported_0", "seats_1_userId, reported_1"}),
        tableOf<Seeker>({"since"}),
        tableOf<LiveMatch>({"seats_0_userId", "seats_1_userId"}),
        tableOf<LiveRequest>({"userId", "friendId, answer"}),

        tableOf<Tournament>(),
        tableOf<Standing>({"userId, tournamentId", "tournamentId, score DESC, scoredAt"}),
        tableOf<Run>({"userId, closed"}),

        tableOf<Friendship>({"userId, friendId"}),
        tableOf<Invitation>({"receiverId"}),
        tableOf<ChatLine>({"receiverId, senderId"}),
        tableOf<Gift>({"receiverId, matchId"}),

        tableOf<Draw>({"userId, told"}),
        tableOf<Purchase>({"orderId", "userId"}),
    };
    return tables;
}

/// "the column x", or "the columns x, y", naming a few of many.
std::string named(std::string_view noun, const std::vector<std::string>& names) {
    // Seven columns a to g give "the columns a, b, c, d, e and 2 more"; five are all named. The
    // callers pass no empty list.
    constexpr std::size_t kNamed = 5;
    if (names.size() == 1)
        return fmt::format("the {} {}", noun, names.front());
    const std::size_t shown = std::min(names.size(), kNamed);
    const std::string more = names.size() > shown ? fmt::format(" and {} more", names.size() - shown) : "";
    return fmt::format("the {}s {}{}", noun, fmt::join(std::span(names).first(shown), ", "), more);
}

/// What the file's table lacks of the world's, and what it has that no world's has; nothing when they agree.
std::vector<std::string> columnFaults(Database& db, const Database::Table& table) {
    // Row types do not list the id, because createTable adds it by itself. Without it here, the id
    // of every table would be reported as an unknown column.
    std::vector<std::string> expected = {"id"};
    expected.insert(expected.end(), table.columns.begin(), table.columns.end());
    const std::vector<std::string> found = db.columnsOf(table.name);
    // Called both ways round, it gives both differences. With id, name, age expected and id, name,
    // old found, the table lacks age and has old as an unknown. Only names are compared, with
    // their case; order and types are not.
    const auto missing = [](const std::vector<std::string>& names, const std::vector<std::string>& among) {
        std::vector<std::string> lacking;
        std::ranges::copy_if(names, std::back_inserter(lacking),
                             [&](const std::string& name) { return std::ranges::find(among, name) == among.end(); });
        return lacking;
    };
    std::vector<std::string> faults;
    if (const auto lacking = missing(expected, found); !lacking.empty())
        faults.push_back(fmt::format("its table {} lacks {}", table.name, named("column", lacking)));
    // Saving a row would drop what such a column holds.
    if (const auto unknown = missing(found, expected); !unknown.empty())
        faults.push_back(fmt::format("its table {} has {}, which no world has", table.name, named("column", unknown)));
    return faults;
}

// Must run only once on a database: a second run would make digests of digests, which no longer
// match any name. The version check in createSchema sees to that.
void digestIdentities(Database& db) {
    for (Identity identity : db.all<Identity>("TRUE")) {
        identity.name = secrets::digestIdentity(identity.name);
        db.save(identity);
    }
}

} // namespace

// The checks go from the broadest to the finest, and the first that fails decides the message, so
// their order matters.
void requireWorld(Database& db) {
    // SQLite gives 0 for a file that was never marked. Such a file passes here and is judged by
    // its tables.
    if (const int32_t mark = db.mark(); mark != 0 && mark != kWorldMark)
        db.refuse(fmt::format("belongs to another program (its application id is {:#010x})", mark));
    const std::vector<std::string> tables = db.tables();
    if (tables.empty())
        db.refuse("holds no world: it has no tables");

    // Faults are gathered rather than refused one by one, so that a single message can tell them
    // all, and so that the version is looked at first.
    std::vector<std::string> missingTables;
    std::vector<std::string> faults;
    for (const WorldTable& world : worldTables()) {
        // Columns are compared only for a table that exists; a missing one would otherwise also be
        // reported as lacking every column.
        if (std::ranges::find(tables, world.table.name) == tables.end())
            missingTables.emplace_back(world.table.name);
        else
            std::ranges::move(columnFaults(db, world.table), std::back_inserter(faults));
    }
    // This comes before the version check, since the version number of a database without any of
    // these tables says nothing about a world.
    if (missingTables.size() == worldTables().size())
        db.refuse("is not a world: it has none of the world's tables");
    // A newer release may have changed the tables, which then are no fault.
    if (const int version = db.version(); version > kWorldVersion)
        db.refuse(fmt::format("holds a world of a newer release: its version is {}, and this server knows {} at most",
                              version, kWorldVersion));
    // Put in front, so that missing tables are told before the faults of single columns.
    if (!missingTables.empty())
        faults.insert(faults.begin(), fmt::format("it lacks {}", named("table", missingTables)));
    if (!faults.empty())
        db.refuse(fmt::format("is not a whole world: {}", fmt::join(faults, "; ")));
}

// Tables that exist are passed over, not altered. A column added to a row type therefore needs a
// conversion step here, and requireWorld refuses older files that lack it until its checks allow
// for them.
void createSchema(Database& db) {
    for (const WorldTable& world : worldTables())
        db.createTable(world.table, world.indexes);
    // A new database has version 0 too, but no identities yet, so the loop does nothing there. The
    // tables must exist by now, because the rows are read from one of them.
    if (db.version() < 1)
        digestIdentities(db);
    // Set after the conversion: with the new version already in place, the condition above would
    // be false and the names would stay undigested.
    db.setVersion(kWorldVersion);
    db.setMark(kWorldMark);
}

} // namespace server
