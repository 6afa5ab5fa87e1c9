/*
 * Lets players buy gifts for each other, inside a match or outside any, and shows them to their
 * receivers. `give` checks the request, charges the caller and stores a `Gift`; a house player
 * answers later through `onHouseReturns`. A gift carries two separate marks: `takeNewInMatch` sets
 * `played` when the board gets it, and `list` sets `listed` when the receiver sees it in the list.
 */
#include "server/social/Gifts.h"

#include "server/base/Timers.h"
#include "server/house/House.h"
#include "server/matches/TurnMatches.h"
#include "server/players/User.h"
#include "server/players/Wallet.h"

#include <algorithm>
#include <utility>

namespace server::gifts {
namespace {

constexpr int kGiftsPerPage = 10;

} // namespace

// If a player's first gift has been played and a second has not, that player still gets the kind
// of the first, while the opponent already gets that of the second.
Id lastInMatch(Call& call, Id receiverId, Id matchId) {
    // The caller's own gifts stay a surprise until the board has unwrapped them.
    const auto gift =
        call.db.find<Gift>("receiverId = ? AND matchId = ? AND (played OR receiverId != ?) ORDER BY id DESC LIMIT 1",
                           receiverId, matchId, call.userId);
    return gift ? gift->kind : Gift::kNone;
}

std::vector<Id> takeNewInMatch(Call& call, Id matchId) {
    std::vector<Id> kinds;
    for (Gift& gift :
         call.db.all<Gift>("receiverId = ? AND matchId = ? AND NOT played ORDER BY id", call.userId, matchId)) {
        kinds.push_back(gift.kind);
        // Saving the mark is what makes a second call return nothing, and it also lets
        // `lastInMatch` show the gift to its receiver.
        gift.played = true;
        call.db.save(gift);
    }
    return kinds;
}

void sendMarks(Call& call) {
    S2CGamblingNewGiftMark reply;
    // Gifts outside a match are left out, having no board to play on. Grouping names each match
    // once, however many gifts wait there.
    for (const Gift& gift :
         call.db.all<Gift>("receiverId = ? AND matchId != ? AND NOT played GROUP BY matchId", call.userId, Gift::kNone))
        reply.gamblingIdList.push_back(gift.matchId);
    call.send(reply);
}

// Sends back the same kind of gift in the same match, with giver and receiver swapped. No wallet
// is charged, and no timer is set for an answer to the answer.
void onHouseReturns(World& world, Id giftId) {
    const auto received = world.db.get<Gift>(giftId);
    Gift gift{.kind = received.kind,
              .giverId = received.receiverId,
              .receiverId = received.giverId,
              .matchId = received.matchId,
              .givenAt = world.now};
    world.db.save(gift);
}

void give(Call& call, const C2SGiftGive& request) {
    const auto& catalogue = call.catalog.game.giftConfig;
    const auto item = std::ranges::find(catalogue, request.giftId, &GiftConfigItem::id);
    require(item != catalogue.end(), ServerError::GiftNotExist);
    const User receiver = users::withId(call, request.opponentId);
    require(receiver.id != call.userId, ServerError::OperateIllegal);
    // `Gift::kNone` marks a gift outside any match. Otherwise the match must be the caller's own
    // and include the receiver too.
    if (request.gamblingId != Gift::kNone)
        require(ownMatch<TurnMatch>(call, request.gamblingId).includes(receiver.id), ServerError::GamblingNotExist);

    // The charge follows all the checks above, so a request they refuse costs nothing.
    wallet::charge(call, call.userId, item->diamond ? Currency::Diamonds : Currency::Gold, item->price);
    Gift gift{.kind = item->id,
              .giverId = call.userId,
              .receiverId = receiver.id,
              .matchId = request.gamblingId,
              .givenAt = call.now};
    call.db.save(gift);
    // The gift must be saved by now, since the timer refers to it by id.
    if (receiver.house)
        setTimer(call, Alarm::HouseReturnsGift, gift.id, house::kAnswerTime);

    wallet::tellChanges(call);
    S2CGiftGive reply;
    reply.giftId = gift.kind;
    reply.opponentId = gift.receiverId;
    reply.gamblingId = gift.matchId;
    call.send(reply);
}

void list(Call& call, const C2SGiftReceivedList& request) {
    S2CGiftReceivedList reply;
    reply.userId = users::withId(call, request.userId).id;
    // The index counts gifts, not pages: 10 skips the ten newest and starts with the eleventh.
    for (Gift& gift : call.db.all<Gift>("receiverId = ? ORDER BY id DESC LIMIT ? OFFSET ?", reply.userId, kGiftsPerPage,
                                        request.index)) {
        const auto giver = call.db.get<User>(gift.giverId);
        GiftReceivedItem& item = reply.giftList.emplace_back();
        item.giftId = gift.kind;
        item.gamblingId = gift.matchId;
        item.giverId = giver.id;
        item.giverName = giver.name;
        item.giverPortrait = giver.portraitUrl(call.origin);
        item.receiveTime = gift.givenAt;
        // The order of the two tests matters: for someone else's list the exchange never runs, so
        // looking at it does not use up the receiver's mark. For one's own list, an unlisted gift
        // is reported as not seen once and then saved as listed.
        item.notSeen = gift.receiverId == call.userId && !std::exchange(gift.listed, true);
        if (item.notSeen)
            call.db.save(gift);
    }
    call.send(reply);
}

} // namespace server::gifts
