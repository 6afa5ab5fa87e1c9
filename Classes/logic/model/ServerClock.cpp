/*
 * Adds Game's clockOffset to the local sysUpTime reading, so the result is only as right as that
 * offset.
 */
#include "Classes/logic/model/ServerClock.h"

#include "Classes/logic/model/Game.h"
#include "framework/core/util/ClientUtils.h"

int64_t serverNow() {
    return qel::ClientUtils::sysUpTime() + Game::getInstance().clockOffset;
}
