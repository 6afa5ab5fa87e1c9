#pragma once

#include "Classes/logic/model/GameMatch.h"
#include "Classes/logic/model/TournamentMatch.h"
#include "Classes/view/base/EngineNames.h"

// What the rows of the hub's list show, and how they answer a finger.

/// Gives a their-turn row the ring that counts the opponent's time down.
void addNudgeRing(ui::Widget& row);
void setNudgeRingVisible(ui::Widget& row, bool visible);

/// The row is of the template for the match's status.
void drawMatchRow(ui::Widget& row, const GameMatch& match);
void drawTournamentRow(ui::Widget& row, const TournamentMatch& run);

void setRowPressed(ui::Widget& row, bool pressed);
/// Lets the row follow a sideways touch, and calls `onSwipedAway` when it has been thrown out of the list. True for a
/// touch that has gone too far to be a tap.
bool followSwipe(ui::Widget& row, ui::TouchPhase phase, std::function<void()> onSwipedAway);
