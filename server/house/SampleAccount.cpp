/*
 * Creates one account and then lives through its past, a day for each house player it befriends.
 * Each day runs on a copy of the world whose clock is set back, so the ordinary functions date
 * their rows in the past. The copy still refers to the same database and chance, so its rows land
 * beside all others.
 */
#include "server/house/SampleAccount.h"

#include "BuildSettings.h"
#include "framework/core/crypto/MD5.h"
#include "server/base/Secrets.h"
#include "server/players/Stats.h"
#include "server/players/User.h"
#include "server/players/Wallet.h"
#include "server/social/Chat.h"
#include "server/social/Friends.h"
#include "server/social/Gifts.h"
#include "server/tournaments/Standings.h"
#include "server/tournaments/Tournaments.h"

namespace server {
namespace {

constexpr int kDaysPlayed = 25;
constexpr int kLowestScore = 140;
constexpr int kHighestScore = 260;
constexpr int kSavings = 600'000;

/// A day on which the user made a friend, got a gift, chatted, played a match and took part in the tournament.
void spendDay(World& day, Id userId, Id newFriendId, Id bestFriendId) {
    friends::befriend(day, userId, newFriendId, day.now);
    Gift gift{.kind = day.chance.pick(day.catalog.game.giftConfig).id,
              .giverId = newFriendId,
              .receiverId = userId,
              .givenAt = day.now,
              .listed = true};
    day.db.save(gift);
    for (const auto& [from, to] : {std::pair(userId, bestFriendId), std::pair(bestFriendId, userId)}) {
        ChatLine line = chat::write(day, from, to, day.chance.pick(day.catalog.smallTalk));
        line.unread = false;
        day.db.save(line);
    }

    const int score = day.chance.between(kLowestScore, kHighestScore);
    // Throws when the user has no Stats row, so one has to exist before the first day is spent.
    auto stats = day.db.get<Stats>(userId);
    stats.addFullCard(score);
    // The opponent's score is a second draw from the same range, and a tie counts as a loss.
    ++(score > day.chance.between(kLowestScore, kHighestScore) ? stats.wins : stats.losses);
    day.db.save(stats);

    Standing standing{.tournamentId = tournaments::idAt(day.now), .userId = userId, .runCount = 1, .score = score};
    // The rank follows from the score alone: 260 gives 1, 200 gives 1 + 60 / 3 = 21, and 140 gives
    // 41.
    standing.finalRank = 1 + (kHighestScore - score) / 3;
    standing.prize = standings::prizeFor(day.catalog.game.tournamentPrizeConfig, standing.finalRank);
    day.db.save(standing);
    wallet::credit(day, userId, Currency::Diamonds, standing.prize);
}

} // namespace

void createSampleAccount(World& world) {
    User user{.name = "Veteran",
              .email = settings::kSampleEmail,
              .passwordHash = secrets::hashPassword(qel::MD5::hexDigest(settings::kSamplePassword))};
    users::create(world, user);
    wallet::credit(world, user.id, Currency::Gold, kSavings);

    // With fewer house players than kDaysPlayed, the past is that many days shorter.
    const auto friends = world.db.all<User>("house = 1 ORDER BY id LIMIT ?", kDaysPlayed);
    World day = world;
    // With 3 friends the days fall 3, 2 and 1 days before now, oldest first.
    day.now -= std::ssize(friends) * kDay;
    for (const User& newFriend : friends) {
        // The first friend is also the chat partner throughout, befriended on the first day before
        // any line is written.
        spendDay(day, user.id, newFriend.id, friends.front().id);
        day.now += kDay;
    }
}

} // namespace server
