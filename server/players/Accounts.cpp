/*
 * Creates accounts, logs players in and ties each request to a user by its token. Every successful
 * login or sign-up ends in `admit`, which opens the session and sends the login reply before the
 * profile and shop data. A user has at most one current session, and the one before it is kept as
 * superseded so that its device can be told why it was shut out. Passwords arrive as digests and
 * are hashed again before they are stored.
 */
#include "server/players/Accounts.h"

#include "framework/core/config/Platforms.h"
#include "server/base/Secrets.h"
#include "server/base/Text.h"
#include "server/house/House.h"
#include "server/players/Profile.h"
#include "server/players/Pushes.h"
#include "server/players/Stats.h"
#include "server/rewards/LuckCards.h"
#include "server/rewards/Rewards.h"
#include "server/rewards/Shop.h"

#include <fmt/format.h>

namespace server::accounts {
namespace {

constexpr std::size_t kMaxIdentityLength = 254;
constexpr std::size_t kDigestLength = 32;
constexpr int kFirstGuestNumber = 1000;

std::optional<Session> findSession(World& world, Id userId) {
    return world.db.find<Session>("userId = ? AND NOT superseded", userId);
}

std::string openSession(Call& call) {
    // The older superseded session goes first, and only then is the current one marked; in the
    // other order both would be deleted. After three logins the first token is unknown, the second
    // is superseded and the third is valid.
    call.db.remove<Session>("userId = ? AND superseded", call.userId);
    if (auto earlier = findSession(call, call.userId)) {
        earlier->superseded = true;
        call.db.save(*earlier);
    }
    std::string token = secrets::makeToken();
    // Only the hash is stored, so the token can be handed out just this once.
    Session session{.userId = call.userId, .tokenHash = secrets::hashToken(token), .origin = call.origin};
    call.db.save(session);
    return token;
}

void admit(Call& call, const C2SProtocolBase& request, const User& user, bool isNew) {
    // Must come first, since `openSession` takes the user from the call.
    call.userId = user.id;
    pushes::forgetDevice(call, user.id);
    luck::offerAgain(call, user.id);
    if (isNew)
        house::welcome(call, user.id);

    S2CUserLogin reply;
    reply.token = openSession(call);
    reply.localDataSavePath = user.savePath;
    reply.reachAdLevel = call.db.get<Stats>(user.id).gamesPlayed() >= call.catalog.adPolicy.enableAdAtLevel;
    reply.newUser = isNew;
    call.send(reply);
    profile::send(call, user);
    rewards::sendShareTime(call, user);
    shop::sendProducts(call, request);
}

std::optional<User> findByEmail(World& world, const std::string& email) {
    return world.db.find<User>("email = ? COLLATE NOCASE AND email != ''", email);
}

bool isEmail(const std::string& text) {
    // Without an '@' both searches give `npos`, and the search for a dot from there fails, so such
    // text is refused. Otherwise there must be exactly one '@', not in front, with a dot somewhere
    // after it.
    const std::size_t at = text.find('@');
    return isPlainLine(text, kMaxIdentityLength) && text.find(' ') == std::string::npos && at > 0 &&
           at == text.rfind('@') && text.find('.', at) != std::string::npos;
}

void setEmail(World& world, User& user, const std::string& email) {
    require(isEmail(email), ServerError::UserEmailError);
    const auto owner = findByEmail(world, email);
    // The owner may be the same user, so binding one's own address again, perhaps with a new
    // password, is allowed.
    require(!owner || owner->id == user.id, ServerError::UserEmailExist);
    user.email = email;
}

void setPassword(User& user, const std::string& digest) {
    // Only the length of the digest can be checked here; how good the password is cannot be seen
    // from it.
    require(digest.size() == kDigestLength, ServerError::UserPasswordError);
    user.passwordHash = secrets::hashPassword(digest);
}

std::string makeGuestName(World& world) {
    // Starting from the number of identities avoids trying every earlier name: with 5 of them,
    // Guest1005 comes first, and the number rises until a name is free.
    for (int number = kFirstGuestNumber + world.db.count<Identity>("TRUE");; ++number) {
        std::string name = fmt::format("Guest{}", number);
        if (users::isNameAvailable(world, name, 0))
            return name;
    }
}

void logInByEmail(Call& call, const C2SUserLogin& request) {
    const User user = required(findByEmail(call, request.identity), ServerError::UserNotExist);
    require(secrets::isPassword(request.password, user.passwordHash), ServerError::UserPasswordError);
    admit(call, request, user, false);
}

void logInByIdentity(Call& call, const C2SUserLogin& request) {
    require(isPlainLine(request.identity, kMaxIdentityLength), ServerError::UserPidError);
    // Identities are stored as digests, so the lookup and the new record below must use the same
    // one.
    const std::string digest = secrets::digestIdentity(request.identity);
    if (const auto known = call.db.find<Identity>("accountType = ? AND name = ?", request.accountType, digest))
        return admit(call, request, call.db.get<User>(known->userId), false);

    User user{.name = makeGuestName(call)};
    // The user is created before the identity, which needs the user's id.
    users::create(call, user);
    Identity identity{.accountType = request.accountType, .name = digest, .userId = user.id};
    call.db.save(identity);
    admit(call, request, user, true);
}

} // namespace

Id authenticate(World& world, const std::string& token) {
    const Session session =
        required(world.db.find<Session>("tokenHash = ?", secrets::hashToken(token)), ServerError::Token);
    // A superseded token is looked up on purpose, so that its holder hears of the other login and
    // not of an unknown token.
    require(!session.superseded, ServerError::LoginElsewhere);
    return session.userId;
}

std::string originOf(World& world, Id userId) {
    // With no current session this gives the origin of a default `Session`.
    return findSession(world, userId).value_or(Session()).origin;
}

void logIn(Call& call, const C2SUserLogin& request) {
    switch (request.accountType) {
    case qel::AccountType::IOS:
    case qel::AccountType::Android:
    case qel::AccountType::Facebook: return logInByIdentity(call, request);
    case qel::AccountType::Email: return logInByEmail(call, request);
    default: throw Refusal{ServerError::UserPtypeError};
    }
}

void signUp(Call& call, const C2SSignUp& request) {
    User user{.name = request.name};
    // Email, name and password are all checked before `create`, so a refused sign-up leaves no
    // account behind.
    setEmail(call, user, request.email);
    users::requireAvailableName(call, user.name, user.id);
    setPassword(user, request.password);
    users::create(call, user);
    admit(call, request, user, true);
}

void bindEmail(Call& call, const C2SEMailBind& request) {
    auto user = call.db.get<User>(call.userId);
    // Replaces an address bound earlier. Nothing is saved until both the address and the password
    // have passed.
    setEmail(call, user, request.email);
    setPassword(user, request.password);
    call.db.save(user);

    S2CEMailBind reply;
    reply.email = request.email;
    reply.password = request.password;
    call.send(reply);
}

void changePassword(Call& call, const C2SUpdatePwd& request) {
    auto user = call.db.get<User>(call.userId);
    // A password is used only together with an email address, so an account without one has no
    // password to change.
    require(!user.email.empty(), ServerError::OperateIllegal);
    setPassword(user, request.password);
    call.db.save(user);

    S2CUpdatePwd reply;
    reply.password = request.password;
    call.send(reply);
}

} // namespace server::accounts
