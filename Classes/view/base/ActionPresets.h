#pragma once

#include <functional>

class UIBase;

/// The ways in which a dialog comes and goes. Those that hide it end by removing it.
enum class Preset { DropIn, FlyOut, PopInFromLarge, PopInFromSmall, FoldAway, FadeOut, FadeIn };

/// Runs a preset on a dialog. `done` is called when it is over, before any removal.
void playActionByID(UIBase& screen, Preset preset, std::function<void()> done = {});

/// Moves a panel out of view as `Preset::FlyOut` does, but leaves it in its parent; then calls `done`.
void flyOutAndStay(UIBase& screen, std::function<void()> done);
