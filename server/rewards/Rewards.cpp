/*
 * Runs the lottery, pays the rewards for rating and sharing, and lists new announcements. The
 * times at which a user may next spin or share, and whether the user has rated, lie in the user's
 * row. Spinning and claiming update that row first, then credit the wallet and send the changed
 * balances ahead of their own reply.
 */
#include "server/rewards/Rewards.h"

#include "Classes/logic/rules/Codes.h"
#include "server/players/Wallet.h"

#include <utility>

namespace server::rewards {
namespace {

/// The client's countdown, which ticks in whole seconds, can end a little early.
constexpr Seconds kSpinGrace = 2;

enum class ClaimResult { Paid = 0, NotDue = 1 };

/// The diamonds that are due, noting in the user that they have been paid.
int takeReward(const World& world, User& user, RewardType type) {
    switch (type) {
    // The exchange marks the user as having rated and yields the old value, so the first claim
    // pays and later ones get 0.
    case RewardType::Rating: return std::exchange(user.hasRated, true) ? 0 : world.catalog.rating.rateReward;
    case RewardType::Sharing:
        // A claim that comes too early leaves the time as it is, so trying again doesn't lengthen
        // the wait.
        if (world.now < user.nextShareBonus)
            return 0;
        user.nextShareBonus = world.now + world.catalog.shareCoolDown;
        return world.config().shareBonus;
    }
    // Reached only by a type that the switch doesn't know. The user has not been saved by then.
    throw Refusal{ServerError::OperateIllegal};
}

} // namespace

void sendShareTime(Call& call, const User& user) {
    S2CShareBonusTime reply;
    reply.nextTimeToBonusShare = user.nextShareBonus;
    call.send(reply);
}

void spin(Call& call, const C2SLottery&) {
    auto user = call.db.get<User>(call.userId);
    // With nextSpin at 1000, a spin at 998 is accepted and one at 997 is refused.
    require(call.now + kSpinGrace >= user.nextSpin, ServerError::LotteryTimeError);
    // The wait counts from this spin and not from the time that was due, so cycles that were
    // missed don't add up.
    user.nextSpin = call.now + call.config().lotteryCycle;
    call.db.save(user);

    S2CLottery reply;
    reply.lotteryId = call.chance.pickPrize(call.catalog.game.lotteryConfig);
    // This is a span in seconds, and as the wait has just begun it is the whole cycle.
    reply.nextLotteryTime = call.config().lotteryCycle;
    // The lottery id is a position in the configured list, which the client gets as the result.
    const LotteryConfigItem& sector = call.catalog.game.lotteryConfig.at(reply.lotteryId);
    if (const auto prize = static_cast<LotteryPrize>(sector.type); prize != LotteryPrize::Nothing)
        wallet::credit(call, user.id, prize == LotteryPrize::Gold ? Currency::Gold : Currency::Diamonds, sector.count);
    wallet::tellChanges(call);
    call.send(reply);
}

void claim(Call& call, const C2SReceiveReward& request) {
    auto user = call.db.get<User>(call.userId);
    const auto type = static_cast<RewardType>(request.rewardType);
    const int diamonds = takeReward(call, user, type);
    call.db.save(user);
    // When nothing is due this credits 0, which leaves the wallet untouched.
    wallet::credit(call, user.id, Currency::Diamonds, diamonds);
    wallet::tellChanges(call);

    S2CReceiveReward reply;
    reply.rewardType = request.rewardType;
    reply.receiveResult = static_cast<int>(diamonds > 0 ? ClaimResult::Paid : ClaimResult::NotDue);
    call.send(reply);
    // Sent after a claim that wasn't due as well, so the client learns the right time. Unlike the
    // lottery's countdown, it is a point in time.
    if (type == RewardType::Sharing)
        sendShareTime(call, user);
}

void announce(Call& call, const C2SAnnouncement& request) {
    S2CAnnouncement reply;
    for (const AnnouncementItem& announcement : call.catalog.announcements) {
        // Only ids above the last one that the client knows are sent, so a client that knows 7
        // gets 8 and up. With none newer, the list goes out empty.
        if (announcement.announcementId > request.lastAnnouncementId)
            reply.announcementList.push_back(announcement);
    }
    call.send(reply);
}

} // namespace server::rewards
