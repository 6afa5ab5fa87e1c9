/*
 * Keeps a queue of encoded messages per user until the user's device fetches them. Pushes are
 * stored under the user and not the device, and take finds them through the devices table by the
 * hash of the device's token. Row ids give the order, and the oldest push decides whether anything
 * can go out.
 */
#include "server/players/Pushes.h"

#include "framework/core/streams/JsonText.h"
#include "server/base/Secrets.h"
#include "server/players/User.h"

namespace server::pushes {

void send(World& world, Id userId, Id subject, const S2CProtocolBase& message, Seconds notBefore) {
    if (users::isHouse(world, userId))
        return;
    Push push{.userId = userId, .subject = subject, .notBefore = notBefore, .payload = qel::encodeJson(message)};
    world.db.save(push);
}

void withdraw(World& world, Id userId, Id subject) {
    world.db.remove<Push>("userId = ? AND subject = ?", userId, subject);
}

std::vector<std::string> take(World& world, const std::string& deviceToken) {
    std::vector<std::string> payloads;
    for (const Push& push : world.db.all<Push>("userId IN (SELECT id FROM devices WHERE tokenHash = ?) ORDER BY id",
                                               secrets::hashToken(deviceToken))) {
        // Stops here instead of skipping, so that news never overtakes older news. If pushes 5, 6
        // and 7 wait and only 6 is held back, 5 is handed over while 6 and 7 stay.
        if (push.notBefore > world.now)
            break;
        payloads.push_back(push.payload);
        world.db.remove(push);
    }
    return payloads;
}

// Looks at the same head of the queue as take does, since that push alone decides when the queue
// moves again. The time may already have passed.
std::optional<Seconds> nextHeldBack(World& world, const std::string& deviceToken) {
    const auto oldest = world.db.find<Push>(
        "userId IN (SELECT id FROM devices WHERE tokenHash = ?) ORDER BY id LIMIT 1", secrets::hashToken(deviceToken));
    return oldest ? std::optional(oldest->notBefore) : std::nullopt;
}

void forgetDevice(World& world, Id userId) {
    world.db.remove<Device>("id = ?", userId);
    world.db.remove<Push>("userId = ?", userId);
}

void registerDevice(Call& call, const C2SDeviceToken& request) {
    require(!request.deviceToken.empty(), ServerError::OperateIllegal);
    Device device{.id = call.userId, .tokenHash = secrets::hashToken(request.deviceToken)};
    // Whoever used the device before has logged out of it.
    call.db.remove<Device>("tokenHash = ?", device.tokenHash);
    // The row's id is the user's, so a user has one device and the one registered last gets the
    // pushes.
    call.db.save(device);

    S2CDeviceToken reply;
    reply.deviceToken = request.deviceToken;
    call.send(reply);
}

} // namespace server::pushes
