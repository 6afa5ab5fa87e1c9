/*
 * Ranks players within a tournament and on the all-time leaderboard, which is stored in the same
 * table under the id `Standing::kAllTime`. `submit` keeps each player's best score, and `rankOf`
 * and `ranking` order them by the same rule: higher score first, then the earlier one. The three
 * `show` functions turn these rows into replies, two of them through `page`.
 */
#include "server/tournaments/Standings.h"

#include "server/players/User.h"
#include "server/tournaments/Tournaments.h"

namespace server::standings {
namespace {

constexpr int kHistoryPageSize = 10;

std::vector<TournamentStandingsItem> page(Call& call, Id tournamentId, int skipped) {
    require(skipped >= 0, ServerError::OperateIllegal);
    std::vector<TournamentStandingsItem> rows;
    for (const Standing& standing : ranking(call, tournamentId, skipped, call.config().standingsCount)) {
        const auto user = call.db.get<User>(standing.userId);
        TournamentStandingsItem& row = rows.emplace_back();
        // The ranking was fetched with the original offset, so counting on from it gives each
        // row's rank: with 20 skipped, the first row is 21.
        row.rank = ++skipped;
        row.userName = user.name;
        row.portrait = user.portraitUrl(call.origin);
        row.score = standing.score;
    }
    return rows;
}

} // namespace

// The blank standing is not stored until a caller saves it, so merely looking up a rank adds no
// row.
Standing of(World& world, Id tournamentId, Id userId) {
    return world.db.find<Standing>("userId = ? AND tournamentId = ?", userId, tournamentId)
        .value_or(Standing{.tournamentId = tournamentId, .userId = userId});
}

int rankOf(World& world, const Standing& standing) {
    if (standing.score == 0)
        return 0;
    // Counts the standings that are ahead. With scores of 300, 250 and 250, the later 250 has two
    // ahead of it and ranks third.
    return 1 + world.db.count<Standing>("tournamentId = ?1 AND (score > ?2 OR (score = ?2 AND scoredAt < ?3))",
                                        standing.tournamentId, standing.score, standing.scoredAt);
}

std::vector<Standing> ranking(World& world, Id tournamentId, int skipped, int count) {
    return world.db.all<Standing>("tournamentId = ? AND score > 0 ORDER BY score DESC, scoredAt LIMIT ? OFFSET ?",
                                  tournamentId, count, skipped);
}

int scoreAtRank(World& world, Id tournamentId, int rank) {
    // Rank 10 means skipping nine and taking one; with fewer ranked players the result is 0.
    const std::vector<Standing> found = ranking(world, tournamentId, rank - 1, 1);
    return found.empty() ? 0 : found.front().score;
}

int prizeFor(const std::vector<TournamentPrizeConfigItem>& bands, int rank) {
    for (const TournamentPrizeConfigItem& band : bands) {
        // Both ends of a band belong to it, and the first band that fits decides. A rank outside
        // all bands earns 0.
        if (rank >= band.rankBegin && rank <= band.rankEnd)
            return band.prize;
    }
    return 0;
}

bool submit(World& world, Id tournamentId, Id userId, int score) {
    Standing standing = of(world, tournamentId, userId);
    // Equalling the best score changes nothing, so the player keeps the earlier `scoredAt` and
    // with it the better place among ties.
    if (score <= standing.score)
        return false;
    standing.score = score;
    // A serial number instead of the time keeps apart two equal scores from the same second.
    standing.scoredAt = world.nextSerial();
    world.db.save(standing);
    return true;
}

void showToday(Call& call, const C2SCurrentTournamentStandings& request) {
    const Id today = tournaments::current(call).id;
    S2CCurrentTournamentStandings reply;
    // Stays 0 until the caller has finished a run with a score today.
    reply.myRank = rankOf(call, of(call, today, call.userId));
    reply.tournamentStandings = page(call, today, request.index);
    call.send(reply);
}

void showAllTime(Call& call, const C2SGlobalTournamentStandings& request) {
    S2CGlobalTournamentStandings reply;
    reply.tournamentStandings = page(call, Standing::kAllTime, request.index);
    call.send(reply);
}

void showHistory(Call& call, const C2STournamentRecord& request) {
    S2CTournamentRecord reply;
    // The client passes the last tournament it has, and the page goes on with the ones before it.
    // Those without a final rank are left out.
    for (const Standing& standing :
         call.db.all<Standing>("userId = ? AND tournamentId < ? AND finalRank > 0 ORDER BY tournamentId DESC LIMIT ?",
                               call.userId, request.lastTournamentId, kHistoryPageSize)) {
        TournamentRecordItem& record = reply.tournamentRecords.emplace_back();
        record.tournamentId = standing.tournamentId;
        // The tournament's id doubles as its date.
        record.tournamentDate = static_cast<int>(standing.tournamentId);
        record.score = standing.score;
        record.rank = standing.finalRank;
        record.prize = standing.prize;
    }
    call.send(reply);
}

} // namespace server::standings
