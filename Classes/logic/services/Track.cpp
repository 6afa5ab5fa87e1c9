/*
 * Turns game happenings into named analytics events with text or number parameters. Most methods
 * translate an enumerator or a prize into a word and pass it to record(), which builds the
 * parameter set and sends it. Events without parameters, and the one with two, go to the
 * framework's helper directly.
 */
#include "Classes/logic/services/Track.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/model/Lookup.h"
#include "framework/core/config/QELConfigMan.h"

#include <fmt/format.h>

using qel::TrackHelper;

namespace {

// The value keeps its own type up to addParam(), so numbers and strings both pass through here.
void record(const char* event, const char* key, const auto& value) {
    qel::TrackParams params;
    TrackHelper::addParam(params, key, value);
    TrackHelper::eventWithParams(event, params);
}

/// The name of an enumerator that counts from 0; empty for any other value.
std::string nameOf(auto value, const std::vector<std::string>& names) {
    // The enumerator's number is the index, so each list must follow the order of its enum in the
    // header: RandomMatch is 1 and picks the second name.
    const std::string* name = itemAt(names, static_cast<int>(value));
    return name ? *name : "";
}

std::string gold(int amount) {
    return fmt::format("gold({})", amount);
}

std::string diamonds(int amount) {
    return fmt::format("diamond({})", amount);
}

// The prize's enum type selects the overload. A win of 50 gold becomes "gold(50)"; the amount is
// ignored when nothing was won.
std::string describe(LotteryPrize type, int amount) {
    switch (type) {
    case LotteryPrize::Nothing: return "thanks";
    case LotteryPrize::Gold: return gold(amount);
    case LotteryPrize::Diamonds: return diamonds(amount);
    }
    // Reached only by a number that matches no enumerator. With no default case, the compiler can
    // warn when a new prize is not handled.
    return "";
}

std::string describe(LuckCardPrize type, int amount) {
    switch (type) {
    case LuckCardPrize::Diamonds: return diamonds(amount);
    case LuckCardPrize::Gold: return gold(amount);
    // A free run has no amount to report.
    case LuckCardPrize::FreeRun: return "playgain";
    }
    return "";
}

} // namespace

void Track::startGame(GameKind kind) {
    record("startGame", "type", nameOf(kind, {"SearchUser", "RandomMatch", "PlayWithFriends", "LocalGame"}));
}

void Track::startTournament(TournamentEntry entry) {
    const std::vector<std::string> names = {"Enter freely", "Enter with diamonds"};
    record("startTournament", "type", nameOf(entry, names));
}

void Track::newbieGuide(GuideStep step) {
    record("newbieguide", "type",
           nameOf(step, {"Start the newbieguide", "Skip the newbieguide at the beginning",
                         "Skip during the newbieguide", "Complete the newbieguide"}));
}

void Track::lotteryResult(LotteryPrize type, int amount) {
    record("lottery", "result", describe(type, amount));
}

void Track::luckCardResult(LuckCardPrize type, int amount) {
    record("luckcard", "result", describe(type, amount));
}

void Track::giftSend(int64_t giftId) {
    // The event carries the gift's configured name rather than its id.
    if (const GiftConfigItem* gift = ConfigMan::getInstance().getGiftByID(giftId))
        record("giftsend", "result", gift->name);
}

void Track::outOfCoin() {
    TrackHelper::event("outOfCoin");
}

void Track::outOfDiamond() {
    TrackHelper::event("outOfDiamond");
}

void Track::openShop(bool agree) {
    record("openShop", "agree", agree ? 1 : 0);
}

void Track::openRewardedVideo(bool watch) {
    // Two parameters belong to this event, so it cannot go through record(), which takes one.
    qel::TrackParams params;
    TrackHelper::addParam(params, "targetPlatform", qel::QELConfigMan::_targetPlatform);
    TrackHelper::addParam(params, "watch", watch ? 1 : 0);
    TrackHelper::eventWithParams("openRewardedVideo", params);
}

void Track::netTimeout(const std::string& error) {
    record("netTimeout", "error", error);
}
