#pragma once

#include "Classes/logic/model/Game.h"

/// The player who is logged in.
inline Player& me() {
    return Game::getInstance().player;
}
