#pragma once

#include "Classes/protocol/RewardMessages.h"
#include "server/base/World.h"

namespace server {

/// Twelve luck cards in the order in which they turn up. The first that repeats an earlier one is the prize.
struct Draw {
    struct Card {
        int type = 0;
        int count = 0;

        bool operator==(const Card&) const = default;

        static void fields(auto& self, auto&& field) {
            field("type", self.type);
            field("count", self.count);
        }
    };

    static constexpr auto kTable = "draws";
    static constexpr std::size_t kCardCount = 12;

    Id id = 0;
    Id userId = 0;
    Id matchId = 0;
    Id causeId = 0; ///< The draw that this one was bought after.
    bool fromRun = false;
    std::array<Card, kCardCount> cards;
    bool told = false;
    bool claimed = false;

    [[nodiscard]] std::optional<Card> findPair() const;

    static void fields(auto& self, auto&& field) {
        field("userId", self.userId);
        field("matchId", self.matchId);
        field("causeId", self.causeId);
        field("fromRun", self.fromRun);
        field("cards", self.cards);
        field("told", self.told);
        field("claimed", self.claimed);
    }
};

namespace luck {

enum class EarnedIn { Match, Run };

/// Deals a draw for a match won or a run finished.
void award(World& world, Id userId, Id matchId, EarnedIn earnedIn);
/// Sends the draws that the caller has not had.
void sendNewDraws(Call& call);
/// Makes the user's unclaimed draws new again, in case their message was lost; a client ignores those that it holds.
void offerAgain(World& world, Id userId);

void claim(Call& call, const C2SReceiveLuckCardLottery& request);
void buyAnother(Call& call, const C2SBuyLuckCardLottery& request);

} // namespace luck
} // namespace server
