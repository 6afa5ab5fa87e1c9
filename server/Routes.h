#pragma once

#include "server/base/Timers.h"

namespace server {

/// Reads a request and hands it to the function that answers its type, after checking the login if it needs one.
void dispatch(Call& call, const qel::JsonStream& request);
/// Makes happen what the timer was set for.
void dispatch(World& world, const Timer& timer);

} // namespace server
