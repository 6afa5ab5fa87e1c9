#pragma once

#include "Classes/protocol/LiveMessages.h"
#include "server/matches/Duel.h"
#include "server/players/User.h"
#include "server/players/Wallet.h"

namespace server {

/// A match in which both players are present and each turn runs against the clock.
struct LiveMatch : Duel {
    static constexpr auto kTable = "liveMatches";
    static constexpr int kFirstVersion = 1;

    int fee = 0;
    int version = kFirstVersion;   ///< Counts the states; clients know it as the time stamp.
    std::array<int, 2> seen{};     ///< The last version sent to that side; 0 until it has come to the table.
    std::array<int, 2> timeouts{}; ///< In a row.

    [[nodiscard]] bool hasEntered(Side side) const { return seen[side] != 0; }
    [[nodiscard]] LiveStatus statusFor(Side side) const;

    static void fields(auto& self, auto&& field) {
        Duel::fields(self, field);
        field("fee", self.fee);
        field("version", self.version);
        field("seen", self.seen);
        field("timeouts", self.timeouts);
    }
};

namespace live {

[[nodiscard]] int feeOn(const World& world, int bet);
/// Starts a match, taking the bet from both.
LiveMatch open(World& world, Id firstId, Id secondId, int bet);
[[nodiscard]] std::optional<LiveMatch> findRunning(World& world, Id userId);
/// Takes a player out of their running match, if any: it is lost once they have seen it, and called off before.
void abandon(World& world, Id userId);
/// A house player moves, or a person's time has run out.
void onTurnDue(World& world, Id matchId);
void sendState(Call& call, LiveMatch& match);

/// Fills what the messages that introduce or close a match share. Replies carry ids as numbers, pushes as text.
template <typename Message>
[[nodiscard]] Message describe(World& world, const LiveMatch& match, Id userId, const std::string& origin) {
    const auto opponent = world.db.get<User>(match.seats[opposite(match.sideOf(userId))].userId);
    Message message;
    if constexpr (std::integral<decltype(message.opponentId)>) {
        message.opponentId = opponent.id;
        message.liveGamblingId = match.id;
    } else {
        message.opponentId = std::to_string(opponent.id);
        message.liveGamblingId = std::to_string(match.id);
    }
    message.opponentName = opponent.name;
    message.portraitUrl = opponent.portraitUrl(origin);
    message.bet = match.stake;
    message.userGold = wallet::balance(world, userId, Currency::Gold);
    if constexpr (requires { message.entryFee; })
        message.entryFee = match.fee;
    return message;
}

void enter(Call& call, const C2SLiveGamblingData& request);
void roll(Call& call, const C2SLiveGamblingRoll& request);
void play(Call& call, const C2SLiveGamblingPartResult& request);
void poll(Call& call, const C2SLiveGamblingProgress& request);
void giveUp(Call& call, const C2SLiveGamblingSurrender& request);

} // namespace live
} // namespace server
