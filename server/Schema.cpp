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

namespace server {
namespace {

/// 1: identities are kept as digests.
constexpr int kVersion = 1;

void digestIdentities(Database& db) {
    for (Identity identity : db.all<Identity>("TRUE")) {
        identity.name = secrets::digestIdentity(identity.name);
        db.save(identity);
    }
}

} // namespace

void createSchema(Database& db) {
    db.createTable<Serial>();
    db.createTable<Timer>({"due", "alarm, subject"});

    db.createTable<User>({"name COLLATE NOCASE", "email COLLATE NOCASE", "house"});
    db.createTable<Wallet>();
    db.createTable<Stats>();
    db.createTable<Photo>({"name"});
    db.createTable<Identity>({"accountType, name"});
    db.createTable<Session>({"tokenHash", "userId"});
    db.createTable<Device>({"tokenHash"});
    db.createTable<Push>({"userId"});

    db.createTable<TurnMatch>({"seats_0_userId, reported_0", "seats_1_userId, reported_1"});
    db.createTable<Seeker>({"since"});
    db.createTable<LiveMatch>({"seats_0_userId", "seats_1_userId"});
    db.createTable<LiveRequest>({"userId", "friendId, answer"});

    db.createTable<Tournament>();
    db.createTable<Standing>({"userId, tournamentId", "tournamentId, score DESC, scoredAt"});
    db.createTable<Run>({"userId, closed"});

    db.createTable<Friendship>({"userId, friendId"});
    db.createTable<Invitation>({"receiverId"});
    db.createTable<ChatLine>({"receiverId, senderId"});
    db.createTable<Gift>({"receiverId, matchId"});

    db.createTable<Draw>({"userId, told"});
    db.createTable<Purchase>({"orderId", "userId"});

    if (db.version() < 1)
        digestIdentities(db);
    db.setVersion(kVersion);
}

} // namespace server
