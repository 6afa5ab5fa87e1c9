#pragma once

#include "engine/scene/Node.h"

// Streams of twenty coins, each a little off the others' way. Points are in the window, which `layer` must fill.

/// Straight from a pot to its winner.
void flyCoins(engine::Node& layer, engine::Vec2 from, engine::Vec2 to);
/// Tumbling in an arc through `via`, as a stake goes into the pot.
void tossCoins(engine::Node& layer, engine::Vec2 from, engine::Vec2 via, engine::Vec2 to);
/// As gold or diamonds, in a wide sweep that ends on the very spot of the purse.
void flyPrize(engine::Node& layer, const std::string& picture, engine::Vec2 from,
              std::initializer_list<engine::Vec2> via, engine::Vec2 to);
