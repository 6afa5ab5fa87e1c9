/*
 * Gives the house players their accounts, an invented past, tournament scores and a voice in the
 * chat. moveIn has to run before the rest, because the other functions look the players up in the
 * database, where users with `house = 1` are theirs. What is stored there does not include their
 * strength, so enterTournament goes back to the catalog by name for it. Chat lines come in through
 * onChatLine, which may also open a match or send a challenge.
 */
#include "server/house/House.h"

#include "server/matches/LiveLobby.h"
#include "server/matches/TurnMatches.h"
#include "server/players/Profile.h"
#include "server/players/Stats.h"
#include "server/players/Wallet.h"
#include "server/social/Chat.h"
#include "server/social/Friends.h"
#include "server/tournaments/Standings.h"

#include <algorithm>
#include <cctype>

namespace server::house {
namespace {

constexpr int kMostPastGames = 90;
constexpr int kMostSavings = 40'000;
/// On one day in this many, a house player misses the tournament.
constexpr int kDaysPerDayOff = 8;
constexpr int kFriendlyBet = 100;

int makeUpScore(World& world, const HousePlayer& player) {
    // A best score of 250 gives 250 * 2 / 3 = 166 as the lowest.
    return world.chance.between(player.bestScore * 2 / 3, player.bestScore);
}

void makeUpPast(World& world, Id userId, const HousePlayer& player) {
    Stats stats{.id = userId};
    // The best score goes in as a game of its own, and a won one, so that the statistics agree
    // with the all-time standing below. The random games after it, 22 to 90 of them, cannot exceed
    // it.
    stats.addFullCard(player.bestScore);
    ++stats.wins;
    for (int games = world.chance.between(kMostPastGames / 4, kMostPastGames); games > 0; --games) {
        const int score = makeUpScore(world, player);
        const int opposing = makeUpScore(world, world.chance.pick(world.catalog.housePlayers));
        stats.addFullCard(score);
        ++(score > opposing ? stats.wins : score < opposing ? stats.losses : stats.ties);
    }
    world.db.save(stats);
    wallet::credit(world, userId, Currency::Gold, world.chance.between(0, kMostSavings));
    standings::submit(world, Standing::kAllTime, userId, player.bestScore);
}

// Ordered by id, so that front() is the same player on each call.
std::vector<User> everyone(World& world) {
    return world.db.all<User>("house = 1 ORDER BY id");
}

// Finds whole words only, and `word` has to be in lower case. "Live?" becomes " live  " and
// matches "live", but "alive" does not.
bool mentions(std::string text, std::string_view word) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::isalpha(c) ? std::tolower(c) : ' '; });
    return (' ' + text + ' ').find(' ' + std::string(word) + ' ') != std::string::npos;
}

std::string answer(World& world, const ChatLine& line) {
    // Tested before "match", so "a live match" gets a live challenge. The house player received
    // the line, so the receiver is the one who challenges.
    if (mentions(line.text, "live")) {
        const bool isSent = live::sendChallenge(world, line.receiverId, line.senderId, kFriendlyBet);
        return isSent ? "A live game? Here comes my challenge!" : "Finish your live game first, I'll wait.";
    }
    if (mentions(line.text, "match")) {
        turns::open(world, line.receiverId, line.senderId, kFriendlyBet);
        return "You're on! Look out for my invitation.";
    }
    // Counts what this house player has written to the user so far, so the small talk moves on
    // with each reply and starts over at its end: with 10 entries, 12 earlier lines pick entry 2.
    // The list must not be empty.
    const int earlierLines =
        world.db.count<ChatLine>("receiverId = ? AND senderId = ?", line.senderId, line.receiverId);
    return world.catalog.smallTalk[earlierLines % world.catalog.smallTalk.size()];
}

} // namespace

void moveIn(World& world) {
    for (const HousePlayer& player : world.catalog.housePlayers) {
        User user{.name = player.name,
                  .house = true,
                  .gender = player.gender,
                  .age = player.age,
                  .portrait = kPortraitPath + player.name + ".png"};
        // Comes before makeUpPast, which files everything under the new user's id.
        users::create(world, user);
        makeUpPast(world, user.id, player);
    }
}

Id pickPlayer(World& world) {
    return world.chance.pick(everyone(world)).id;
}

void welcome(World& world, Id userId) {
    friends::offer(world, everyone(world).front().id, userId);
}

void enterTournament(World& world, Id tournamentId) {
    const auto& players = world.catalog.housePlayers;
    for (const User& user : everyone(world)) {
        // A stored player whose name is no longer in the catalog sits the tournament out.
        const auto player = std::ranges::find(players, user.name, &HousePlayer::name);
        if (player != players.end() && world.chance.between(1, kDaysPerDayOff) > 1)
            standings::submit(world, tournamentId, user.id, makeUpScore(world, *player));
    }
}

void onChatLine(World& world, Id lineId) {
    const auto line = world.db.get<ChatLine>(lineId);
    // The answer is worked out before it is written, so it does not count itself among the earlier
    // lines.
    chat::write(world, line.receiverId, line.senderId, answer(world, line));
}

} // namespace server::house
