/*
 * Answers requests to show or edit a user's profile, statistics and portrait. The editing handlers
 * check the request first, then go through change, which loads the caller's row, sets one field,
 * saves it and returns it, so the reply is built from what was stored. The social import sets
 * several fields and therefore does its own load and save. Paid work goes through the wallet,
 * which must be charged before the thing bought is written and asked to report its changes
 * afterwards.
 */
#include "server/players/Profile.h"

#include "server/base/Secrets.h"
#include "server/base/Text.h"
#include "server/players/Accounts.h"
#include "server/players/Stats.h"
#include "server/players/Wallet.h"

#include <algorithm>

namespace server::profile {
namespace {

constexpr int kGenderCount = 3;
constexpr int kMaxAge = 100;
constexpr std::size_t kMaxUrlLength = 1024;

bool isGender(int code) {
    return code >= 0 && code < kGenderCount;
}

bool isWebAddress(const std::string& text) {
    return isPlainLine(text, kMaxUrlLength) && (text.starts_with("http://") || text.starts_with("https://"));
}

// Judges the picture by its leading bytes, the PNG signature or the start of a JPEG, and not by
// anything the client says about it. Other formats, and an empty upload, give no extension, which
// setPortrait turns into a refusal.
std::optional<std::string> extensionOf(const Blob& picture) {
    const std::string bytes(picture.begin(), picture.end());
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return ".png";
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return ".jpg";
    return std::nullopt;
}

// The member pointer picks the field, so change(call, &User::age, 30) loads the caller's row, sets
// its age and saves the whole row.
template <typename Value>
User change(Call& call, Value User::*member, const Value& value) {
    auto user = call.db.get<User>(call.userId);
    user.*member = value;
    call.db.save(user);
    return user;
}

} // namespace

void send(Call& call, const User& user) {
    S2CUserInfo reply;
    reply.userId = user.id;
    reply.name = user.name;
    reply.portraitUrl = user.portraitUrl(call.origin);
    reply.diamond = wallet::balance(call, user.id, Currency::Diamonds);
    reply.gold = wallet::balance(call, user.id, Currency::Gold);
    reply.gender = user.gender;
    reply.age = user.age;
    if (user.id == call.userId) {
        reply.email = user.email;
        // The client gets the seconds left and not a point in time. With nextSpin at 1000 and now
        // at 940 it is told 60; once the time has passed it is told 0, never a negative number.
        reply.nextLotteryTime = static_cast<int>(std::max<Seconds>(user.nextSpin - call.now, 0));
    }
    call.send(reply);
}

void show(Call& call, const C2SUserInfo& request) {
    send(call, users::withId(call, request.userId));
}

void showStats(Call& call, const C2SUserStats& request) {
    // The statistics are looked up by user id, so an unknown user shows up as a missing row.
    const Stats stats = required(call.db.find<Stats>(request.userId), ServerError::UserNotExist);
    S2CUserStats reply;
    reply.userId = stats.id;
    reply.gamePlayed = stats.gamesPlayed();
    reply.wins = stats.wins;
    reply.losses = stats.losses;
    reply.ties = stats.ties;
    reply.forfeits = stats.forfeits;
    reply.highestScore = stats.highestScore;
    reply.lowestScore = stats.lowestScore;
    reply.averageScore = stats.averageScore();
    call.send(reply);
}

void resetStats(Call& call, const C2SResetStats& request) {
    require(request.userId == call.userId, ServerError::OperateIllegal);
    // The charge refuses the request when the diamonds don't suffice, so it has to come before the
    // old statistics are overwritten.
    wallet::charge(call, call.userId, Currency::Diamonds, call.config().resetStatsPrice);
    // Carrying the caller's id makes the zeros replace the existing row.
    Stats blank{.id = call.userId};
    call.db.save(blank);
    wallet::tellChanges(call);
    call.send(S2CResetStats());
}

void setName(Call& call, const C2SUserName& request) {
    users::requireAvailableName(call, request.name, call.userId);
    S2CUserName reply;
    reply.name = change(call, &User::name, request.name).name;
    call.send(reply);
}

void setPortrait(Call& call, const C2SUserPortrait& request) {
    // Devices cache a picture under its name, so each upload gets a new one.
    const std::string extension = required(extensionOf(request.portrait), ServerError::UserPortraitError);
    // The photo's id is the user's, so a user has one stored picture and a new upload takes the
    // place of the last.
    Photo photo{.id = call.userId, .name = secrets::makeToken() + extension, .bytes = request.portrait};
    call.db.save(photo);

    S2CUserPortrait reply;
    reply.portraitUrl = change(call, &User::portrait, kPortraitPath + photo.name).portraitUrl(call.origin);
    call.send(reply);
}

void setGender(Call& call, const C2SUserGender& request) {
    require(isGender(request.gender), ServerError::OperateIllegal);
    S2CUserGender reply;
    reply.gender = change(call, &User::gender, request.gender).gender;
    call.send(reply);
}

void setAge(Call& call, const C2SUserAge& request) {
    require(request.age >= 1 && request.age <= kMaxAge, ServerError::OperateIllegal);
    S2CUserAge reply;
    reply.age = change(call, &User::age, request.age).age;
    call.send(reply);
}

// Takes over whatever parts of the social profile are acceptable. The request is refused only when
// the identity doesn't belong to the caller; a bad name, gender or picture is passed over and the
// old value stays.
void adoptSocialProfile(Call& call, const C2SUpdateSocialInfo& request) {
    require(call.db.contains<Identity>("accountType = ? AND name = ? AND userId = ?", request.socialType,
                                       secrets::digestIdentity(request.identity), call.userId),
            ServerError::UserPidError);
    auto user = call.db.get<User>(call.userId);
    // The caller's own id is left out of the check, so a name that the caller already bears counts
    // as available.
    if (users::isNameAvailable(call, request.name, user.id))
        user.name = request.name;
    if (isGender(request.gender))
        user.gender = request.gender;
    if (isWebAddress(request.picture))
        user.portrait = request.picture;
    call.db.save(user);

    // The profile goes out even if nothing was adopted, so that the client sees which values hold
    // now.
    send(call, user);
    call.send(S2CUpdateSocialInfo());
}

} // namespace server::profile
