#pragma once

#include "server/base/World.h"

/// The players who stand in for other people, so that one person can use every feature.
namespace server::house {

/// How long a house player takes over an invitation, a chat line or a gift.
inline constexpr Seconds kAnswerTime = 3;

/// Creates the house players, each with a past.
void moveIn(World& world);
[[nodiscard]] Id pickPlayer(World& world);
/// Has a house player offer a newcomer their friendship.
void welcome(World& world, Id userId);
/// Gives most house players a score in the tournament.
void enterTournament(World& world, Id tournamentId);
/// Answers a chat line, and starts a match when the line asks for one.
void onChatLine(World& world, Id lineId);

} // namespace server::house
