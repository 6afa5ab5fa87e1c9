#pragma once

#include "server/base/World.h"

namespace server {

/// What a timer is for, which also tells what its subject is. The values are stored.
enum class Alarm {
    MatchTurn = 1,
    LiveTurn = 2,
    LiveRequest = 3,
    TournamentEnd = 4,
    HouseAnswersInvitation = 5,
    HouseAnswersChat = 6,
    HouseReturnsGift = 7,
};

/// Something that is to happen. The first request after its time, or a poll for pushes that waits past it, makes it
/// happen first.
struct Timer {
    static constexpr auto kTable = "timers";
    Id id = 0;
    Alarm alarm{};
    Id subject = 0;
    Seconds due = 0;

    static void fields(auto& self, auto&& field) {
        field("alarm", self.alarm);
        field("subject", self.subject);
        field("due", self.due);
    }
};

inline void cancelTimer(World& world, Alarm alarm, Id subject) {
    world.db.remove<Timer>("alarm = ? AND subject = ?", alarm, subject);
}

/// Replaces the subject's earlier timer of that kind.
inline void setTimer(World& world, Alarm alarm, Id subject, Seconds delay) {
    cancelTimer(world, alarm, subject);
    Timer timer{.alarm = alarm, .subject = subject, .due = world.now + delay};
    world.db.save(timer);
}

} // namespace server
