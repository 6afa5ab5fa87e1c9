/*
 * Deals draws of luck cards, sends them to the client and pays out their prizes. A draw is settled
 * and stored when it is dealt, so that the client only reveals it and later claims it by its
 * serial number. The told flag governs whether the draw is sent again, and the claimed flag keeps
 * it from being paid twice.
 */
#include "server/rewards/LuckCards.h"

#include "Classes/logic/rules/Codes.h"
#include "server/players/Wallet.h"
#include "server/tournaments/Runs.h"

#include <algorithm>
#include <utility>

namespace server {

std::optional<Draw::Card> Draw::findPair() const {
    for (auto card = cards.begin(); card != cards.end(); ++card) {
        // Searches only the cards before this one, and gets this one's own position back when none
        // is equal. For A, B, C, B the fourth card finds the second, so B is the prize.
        if (std::find(cards.begin(), card, *card) != card)
            return *card;
    }
    return std::nullopt;
}

namespace luck {
namespace {

Draw deal(World& world, Draw draw) {
    // A copy, as the catalog's own list must keep the prizes that are struck out here.
    std::vector<LuckCardConfigItem> prizes = world.catalog.game.luckCardConfig;
    // Only the screens that follow a run can start another.
    std::erase_if(prizes, [&](const LuckCardConfigItem& prize) {
        return !draw.fromRun && static_cast<LuckCardPrize>(prize.type) == LuckCardPrize::FreeRun;
    });
    // Deals all the cards anew until two match, because claim relies on there being a pair. With
    // fewer than twelve different prizes the first deal always has one.
    do {
        for (Draw::Card& card : draw.cards) {
            // The pick is a position in the filtered list, so it must be looked up there and not
            // in the catalog.
            const LuckCardConfigItem& prize = prizes.at(world.chance.pickPrize(prizes));
            card = {prize.type, prize.count};
        }
    } while (!draw.findPair());

    draw.id = world.nextSerial();
    world.db.save(draw);
    return draw;
}

void send(Call& call, Draw& draw) {
    S2CLuckCardLottery reply;
    reply.serialNumber = draw.id;
    reply.causeSerialNumber = draw.causeId;
    reply.matchId = draw.matchId;
    for (const Draw::Card& card : draw.cards) {
        LuckCardItem& item = reply.luckCardList.emplace_back();
        item.type = card.type;
        item.count = card.count;
    }
    call.send(reply);
    draw.told = true;
    call.db.save(draw);
}

// A draw of another user is refused just like one that doesn't exist.
Draw ownDraw(Call& call, Id id) {
    return required(call.db.find<Draw>("id = ? AND userId = ?", id, call.userId), ServerError::OperateIllegal);
}

} // namespace

void award(World& world, Id userId, Id matchId, EarnedIn earnedIn) {
    deal(world, {.userId = userId, .matchId = matchId, .fromRun = earnedIn == EarnedIn::Run});
}

void sendNewDraws(Call& call) {
    for (Draw& draw : call.db.all<Draw>("userId = ? AND told = 0 ORDER BY id", call.userId))
        send(call, draw);
}

void offerAgain(World& world, Id userId) {
    for (Draw& draw : world.db.all<Draw>("userId = ? AND told AND NOT claimed", userId)) {
        draw.told = false;
        world.db.save(draw);
    }
}

void claim(Call& call, const C2SReceiveLuckCardLottery& request) {
    Draw draw = ownDraw(call, request.serialNumber);
    // The exchange sets the flag and yields its old value, so a second claim is refused before
    // anything is paid.
    require(!std::exchange(draw.claimed, true), ServerError::OperateIllegal);
    // A client that claims a draw evidently holds it, even if offerAgain has since marked it as
    // new.
    draw.told = true;
    call.db.save(draw);

    const Draw::Card prize = draw.findPair().value();
    switch (static_cast<LuckCardPrize>(prize.type)) {
    case LuckCardPrize::Diamonds: wallet::credit(call, call.userId, Currency::Diamonds, prize.count); break;
    case LuckCardPrize::Gold: wallet::credit(call, call.userId, Currency::Gold, prize.count); break;
    case LuckCardPrize::FreeRun: runs::start(call); break;
    }
    wallet::tellChanges(call);
}

void buyAnother(Call& call, const C2SBuyLuckCardLottery& request) {
    const Draw cause = ownDraw(call, request.serialNumber);
    // A request that is repeated because its answer was lost buys nothing more.
    auto next = call.db.find<Draw>("userId = ? AND causeId = ?", call.userId, cause.id);
    if (!next) {
        wallet::charge(call, call.userId, Currency::Diamonds, call.config().luckCardPrice);
        // The new draw inherits fromRun, so a free run can be won in it only if it could be in the
        // first one.
        next = deal(call,
                    {.userId = call.userId, .matchId = cause.matchId, .causeId = cause.id, .fromRun = cause.fromRun});
    }
    // Sent whether or not the balance has changed, since a repeated request may mean that the
    // earlier message was lost too. The draw below is sent again for the same reason.
    wallet::tell(call, Currency::Diamonds);
    send(call, *next);
}

} // namespace luck
} // namespace server
