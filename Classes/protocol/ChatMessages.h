#pragma once

#include "Classes/protocol/Message.h"

#include <cstdint>
#include <string>
#include <vector>

/// One line of a chat.
struct GamblingChatItem : qel::StreamRecord<GamblingChatItem> {
    int64_t recordId = 0; ///< Grows with every line.
    int64_t senderId = 0;
    std::string content;
    int64_t createTime = 0;

    static void fields(auto& self, auto&& field) {
        field("recordId", self.recordId);
        field("senderId", self.senderId);
        field("content", self.content);
        field("createTime", self.createTime);
    }
};

/// Sends a line to a player.
struct C2SGamblingChat : Request<C2SGamblingChat, 100022> {
    int64_t opponentId = 0;
    std::string content;

    static void fields(auto& self, auto&& field) {
        field("opponentId", self.opponentId);
        field("content", self.content);
    }
};

/// Asks for a page of a chat's history.
struct C2SGamblingChatRecord : Request<C2SGamblingChatRecord, 100023> {
    int64_t opponentId = 0;
    int recordType = 0;   ///< A ChatPage.
    int64_t recordId = 0; ///< The oldest line held, when older ones are wanted.

    static void fields(auto& self, auto&& field) {
        field("opponentId", self.opponentId);
        field("recordType", self.recordType);
        field("recordId", self.recordId);
    }
};

/// Polls a chat for new lines.
struct C2SGamblingChatProgress : Request<C2SGamblingChatProgress, 100024> {
    int64_t opponentId = 0;

    static void fields(auto& self, auto&& field) { field("opponentId", self.opponentId); }
};

/// New lines of a chat.
struct S2CGamblingChat : Reply<S2CGamblingChat, 200023> {
    int64_t opponentId = 0;
    std::vector<GamblingChatItem> gamblingChatItemList;

    static void fields(auto& self, auto&& field) {
        field("opponentId", self.opponentId);
        field("gamblingChatItemList", self.gamblingChatItemList);
    }
};

/// A page of a chat's history.
struct S2CGamblingChatRecord : Reply<S2CGamblingChatRecord, 200024> {
    int64_t opponentId = 0;
    int recordType = 0; ///< That of the request.
    std::vector<GamblingChatItem> gamblingChatItemList;

    static void fields(auto& self, auto&& field) {
        field("opponentId", self.opponentId);
        field("recordType", self.recordType);
        field("gamblingChatItemList", self.gamblingChatItemList);
    }
};

/// The players whose lines I have not read.
struct S2CGamblingNewChatMark : Reply<S2CGamblingNewChatMark, 200025> {
    std::vector<int64_t> opponentIdList;

    static void fields(auto& self, auto&& field) { field("opponentIdList", self.opponentIdList); }
};
