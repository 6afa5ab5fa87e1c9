#pragma once

#include "Classes/protocol/ChatMessages.h"
#include "server/base/World.h"

namespace server {

/// One line that a player has written to another.
struct ChatLine {
    static constexpr auto kTable = "chatLines";
    Id id = 0;
    Id senderId = 0;
    Id receiverId = 0;
    std::string text;
    Seconds writtenAt = 0;
    bool unread = true;

    static void fields(auto& self, auto&& field) {
        field("senderId", self.senderId);
        field("receiverId", self.receiverId);
        field("text", self.text);
        field("writtenAt", self.writtenAt);
        field("unread", self.unread);
    }
};

namespace chat {

ChatLine write(World& world, Id senderId, Id receiverId, const std::string& text);
/// Names the players whose lines the caller has not read.
void sendMarks(Call& call);

void say(Call& call, const C2SGamblingChat& request);
void poll(Call& call, const C2SGamblingChatProgress& request);
void showHistory(Call& call, const C2SGamblingChatRecord& request);

} // namespace chat
} // namespace server
