#pragma once

#include "Classes/protocol/AccountMessages.h"
#include "server/base/World.h"

namespace server {

/// The device that gets a user's pushes. Its id is the user's.
struct Device {
    static constexpr auto kTable = "devices";
    Id id = 0;
    std::string tokenHash;

    static void fields(auto& self, auto&& field) { field("tokenHash", self.tokenHash); }
};

/// A message that waits for a user's device to fetch it.
struct Push {
    static constexpr auto kTable = "pushes";
    Id id = 0;
    Id userId = 0;
    Id subject = 0; ///< The match or challenge that it is about.
    Seconds notBefore = 0;
    std::string payload;

    static void fields(auto& self, auto&& field) {
        field("userId", self.userId);
        field("subject", self.subject);
        field("notBefore", self.notBefore);
        field("payload", self.payload);
    }
};

namespace pushes {

/// Queues a push, unless the user is a house player. One that must wait holds up those behind it.
void send(World& world, Id userId, Id subject, const S2CProtocolBase& message, Seconds notBefore = 0);
/// Takes back the pushes whose news the user has had another way.
void withdraw(World& world, Id userId, Id subject);
/// Hands over the payloads that are ready for the device, oldest first, never to be handed over again.
[[nodiscard]] std::vector<std::string> take(World& world, const std::string& deviceToken);
/// The time from which the oldest push for the device that still waits may go, if one does.
[[nodiscard]] std::optional<Seconds> nextHeldBack(World& world, const std::string& deviceToken);
/// Drops the user's device with all that waits for it.
void forgetDevice(World& world, Id userId);

void registerDevice(Call& call, const C2SDeviceToken& request);

} // namespace pushes
} // namespace server
