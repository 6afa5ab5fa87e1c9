#pragma once

#include "Classes/protocol/TournamentMessages.h"
#include "server/matches/Turn.h"

namespace server {

/// One solo game in a tournament.
struct Run {
    static constexpr auto kTable = "runs";
    Id id = 0;
    Id tournamentId = 0;
    Id userId = 0;
    ScoreCard card;
    Turn turn;
    bool closed = false; ///< It is finished, or its player knows that it has expired.

    static void fields(auto& self, auto&& field) {
        field("tournamentId", self.tournamentId);
        field("userId", self.userId);
        field("card", self.card);
        field("turn", self.turn);
        field("closed", self.closed);
    }
};

namespace runs {

/// Starts a run for the caller in today's tournament, free of charge, and sends it.
void start(Call& call);
/// The list replaces the client's records, so `show` will tell it each run's dice again.
[[nodiscard]] std::vector<TournamentDataItem> listOpen(Call& call);
/// Names the caller's open runs, if any, for a client whose save is older than some of them.
void sendOpen(Call& call);
/// Closes the caller's runs that have outlived their tournament, and says so.
void sendExpired(Call& call);

void enter(Call& call, const C2SEnterTournament& request);
void show(Call& call, const C2STournamentData& request);
void roll(Call& call, const C2STournamentRoll& request);
void play(Call& call, const C2STournamentPartResult& request);

} // namespace runs
} // namespace server
