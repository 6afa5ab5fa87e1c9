#pragma once

#include "Classes/protocol/TournamentMessages.h"
#include "server/base/World.h"

namespace server {

/// The contest of one day, from midnight to midnight UTC. Its id is the date, as the number YYYYMMDD.
struct Tournament {
    static constexpr auto kTable = "tournaments";
    Id id = 0;
    Seconds endsAt = 0;

    static void fields(auto& self, auto&& field) { field("endsAt", self.endsAt); }
};

namespace tournaments {

[[nodiscard]] Id idAt(Seconds time);
[[nodiscard]] Tournament current(World& world);
/// Opens the tournament of the present day.
void open(World& world);
/// Pays the prizes, and opens the next tournament.
void onEnd(World& world, Id tournamentId);

void sendSummary(Call& call);
/// Sends the prizes that the caller has not heard of.
void sendPrizes(Call& call);

void show(Call& call, const C2SCurrentTournament& request);

} // namespace tournaments
} // namespace server
