/*
 * Reads and changes the users' balances and reports them to the client. A change marks its
 * currency as untold, and the mark stays in the database until tell sends that balance. Handlers
 * can thus make several changes and call tellChanges once at the end.
 */
#include "server/players/Wallet.h"

#include "Classes/protocol/AccountMessages.h"
#include "server/players/User.h"

#include <algorithm>
#include <limits>

namespace server::wallet {

int balance(World& world, Id userId, Currency currency) {
    const int64_t amount = world.db.get<Wallet>(userId)[currency].amount;
    // Balances are stored in 64 bits but messages carry an int, so a larger amount is shown as the
    // greatest int.
    return static_cast<int>(std::min<int64_t>(amount, std::numeric_limits<int>::max()));
}

bool canPay(World& world, Id userId, Currency currency, int64_t amount) {
    return balance(world, userId, currency) >= amount || users::isHouse(world, userId);
}

void credit(World& world, Id userId, Currency currency, int64_t amount) {
    // Nothing changes, so the balance must not be marked as untold.
    if (amount == 0)
        return;
    auto wallet = world.db.get<Wallet>(userId);
    // The floor of 0 matters for house players, who may pay more than they have: 30 gold less a
    // charge of 50 leaves 0.
    wallet[currency] = {std::max<int64_t>(wallet[currency].amount + amount, 0), true};
    world.db.save(wallet);
}

void charge(World& world, Id userId, Currency currency, int64_t amount) {
    require(canPay(world, userId, currency, amount),
            currency == Currency::Gold ? ServerError::GoldNotEnough : ServerError::DiamondNotEnough);
    credit(world, userId, currency, -amount);
}

void tell(Call& call, Currency currency) {
    if (currency == Currency::Gold) {
        S2CUserGold reply;
        reply.gold = balance(call, call.userId, currency);
        call.send(reply);
    } else {
        S2CUserDiamond reply;
        reply.diamond = balance(call, call.userId, currency);
        call.send(reply);
    }
    // Only this currency's mark is cleared; the other may still have a change to report.
    auto wallet = call.db.get<Wallet>(call.userId);
    wallet[currency].untold = false;
    call.db.save(wallet);
}

void tellChanges(Call& call) {
    auto wallet = call.db.get<Wallet>(call.userId);
    for (const Currency currency : {Currency::Gold, Currency::Diamonds}) {
        if (wallet[currency].untold)
            tell(call, currency);
    }
}

} // namespace server::wallet
