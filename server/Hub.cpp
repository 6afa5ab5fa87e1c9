#include "server/Hub.h"

#include "server/matches/TurnMatches.h"
#include "server/players/Profile.h"
#include "server/players/Wallet.h"
#include "server/rewards/LuckCards.h"
#include "server/social/Chat.h"
#include "server/social/Friends.h"
#include "server/social/Gifts.h"
#include "server/tournaments/Runs.h"
#include "server/tournaments/Tournaments.h"

namespace server::hub {

void poll(Call& call, const C2SGamblingProgress&) {
    S2CGamblingProgress reply;
    reply.gamblingProgressList = turns::reportNews(call);
    call.send(reply);
    chat::sendMarks(call);
    gifts::sendMarks(call);
    // A reply that told a change of balance may never have arrived, so the poll tells both balances every time.
    wallet::tell(call, Currency::Gold);
    wallet::tell(call, Currency::Diamonds);
    luck::sendNewDraws(call);
    runs::sendExpired(call);
    tournaments::sendPrizes(call);
}

// Finished matches are left to the poll, since only there does the client show their result.
void listEverything(Call& call, const C2SGamblingAndTournamentInfo&) {
    S2CGamblingAndTournamentInfo reply;
    reply.gamblingList = turns::listRunning(call);
    reply.currentTournamentList = runs::listOpen(call);
    call.send(reply);
}

void pollNotices(Call& call, const C2SUserNotice&) {
    S2CUserNotice reply;
    reply.newGift = call.db.contains<Gift>("receiverId = ? AND NOT listed", call.userId);
    reply.newInvitation = call.db.contains<Invitation>("receiverId = ?", call.userId);
    call.send(reply);
}

// The client's countdowns have stood still in the background.
void refresh(Call& call, const C2SFlushMainData&) {
    profile::send(call, call.db.get<User>(call.userId));
    tournaments::sendSummary(call);
    call.send(S2CFlushMainData());
}

} // namespace server::hub
