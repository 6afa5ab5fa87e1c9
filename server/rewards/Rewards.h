#pragma once

#include "Classes/protocol/RewardMessages.h"
#include "server/players/User.h"

/// What players get for nothing: the lottery, the thanks for rating and sharing, and the news.
namespace server::rewards {

void sendShareTime(Call& call, const User& user);

void spin(Call& call, const C2SLottery& request);
void claim(Call& call, const C2SReceiveReward& request);
void announce(Call& call, const C2SAnnouncement& request);

} // namespace server::rewards
