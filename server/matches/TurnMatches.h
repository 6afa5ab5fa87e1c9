#pragma once

#include "Classes/protocol/MatchMessages.h"
#include "server/matches/Duel.h"

namespace server {

/// A match that runs over hours or days. The inviter, on side 0, moves first; only then does the other hear of it.
struct TurnMatch : Duel {
    static constexpr auto kTable = "turnMatches";
    bool accepted = false;
    std::array<bool, 2> reported{}; ///< That side knows how the match has ended.

    [[nodiscard]] bool isKnownTo(Side side) const { return side == 0 || !seats[0].card.isBlank(); }
    [[nodiscard]] MatchStatus statusFor(Side side) const;

    static void fields(auto& self, auto&& field) {
        Duel::fields(self, field);
        field("accepted", self.accepted);
        field("reported", self.reported);
    }
};

namespace turns {

/// Starts a match, for which the inviter pays now and the invitee on accepting.
TurnMatch open(World& world, Id inviterId, Id inviteeId, int stake);
/// A house player moves, or a person's time has run out.
void onTurnDue(World& world, Id matchId);

/// Sends the match's list entry, without which a client ignores the match.
void sendEntry(Call& call, TurnMatch& match);
/// A board does not play the gifts that come with the reply to a move, so there they are kept for the next time.
enum class NewGifts { Deliver, Keep };
void sendCards(Call& call, TurnMatch& match, NewGifts newGifts = NewGifts::Deliver);
/// The list replaces the client's records, so `showCards` will tell it each match's dice again.
[[nodiscard]] std::vector<GamblingProgressItem> listRunning(Call& call);
/// The caller's running matches, and once each the finished ones.
[[nodiscard]] std::vector<GamblingProgressItem> reportNews(Call& call);

void answerInvitation(Call& call, const C2SInviteOpponentMsg& request);
void roll(Call& call, const C2SGamblingRoll& request);
void play(Call& call, const C2SGamblingPartResult& request);
void giveUp(Call& call, const C2SGamblingSurrender& request);
void showCards(Call& call, const C2SGamblingData& request);
void showEntry(Call& call, const C2SGamblingSpecificProgress& request);

} // namespace turns
} // namespace server
