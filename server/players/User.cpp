/*
 * Creates users with the rows that belong to them, and finds users or checks names for the other
 * handlers. Names are compared without regard to ASCII case, both in lookups and when testing
 * whether one is taken.
 */
#include "server/players/User.h"

#include "server/base/Secrets.h"
#include "server/base/Text.h"
#include "server/players/Stats.h"
#include "server/players/Wallet.h"

namespace server::users {
namespace {

constexpr std::size_t kMaxNameLength = 20;

} // namespace

void create(World& world, User& user) {
    // A device that has played on another server must not mistake that save for this account's.
    user.savePath = "save-" + secrets::makeToken() + ".dat";
    // The user is saved first because the wallet and the statistics take over its id. Other code
    // expects both rows to exist for a user.
    world.db.save(user);

    Wallet wallet{.id = user.id, .gold = {world.catalog.startingGold}, .diamonds = {world.catalog.startingDiamonds}};
    world.db.save(wallet);
    Stats stats{.id = user.id};
    world.db.save(stats);
}

User withId(World& world, Id id) {
    return required(world.db.find<User>(id), ServerError::UserNotExist);
}

User withName(World& world, const std::string& name) {
    return required(world.db.find<User>("name = ? COLLATE NOCASE", name), ServerError::UserNotExist);
}

bool isHouse(World& world, Id id) {
    return world.db.contains<User>("id = ? AND house", id);
}

// Leaving out forUser lets users keep their name or change only its case, say from "anna" to
// "Anna".
bool isNameAvailable(World& world, const std::string& name, Id forUser) {
    return isPlainLine(name, kMaxNameLength) &&
           !world.db.contains<User>("name = ? COLLATE NOCASE AND id != ?", name, forUser);
}

void requireAvailableName(World& world, const std::string& name, Id forUser) {
    // Checked on its own first, so that a malformed name gets a different error from one that is
    // taken.
    require(isPlainLine(name, kMaxNameLength), ServerError::UserNameError);
    require(isNameAvailable(world, name, forUser), ServerError::UserNameExist);
}

} // namespace server::users
