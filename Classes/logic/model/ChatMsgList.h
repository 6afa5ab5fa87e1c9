#pragma once

#include "framework/core/streams/Record.h"

#include <cstdint>
#include <deque>
#include <set>
#include <string>

/// One line of a chat.
struct ChatMessage : qel::Record<ChatMessage> {
    int recordId = 0;
    int64_t senderId = 0;
    std::string content;
    int64_t sendTime = 0;

    static void fields(auto& self, auto&& field) {
        field("record_id", self.recordId);
        field("sender_id", self.senderId);
        field("content", self.content);
        field("send_time", self.sendTime);
    }
};

using ChatMessages = std::deque<ChatMessage>;

/// The chat with one partner.
class ChatMsgList : public qel::JsonStreamObj {
public:
    bool hasNewMsg = false; ///< The partner has written something that I have not seen.

    /// Adds the newest line, or with `isNew` false the next older one. A record is never added twice.
    void addChatMessage(int recordId, int64_t senderId, const std::string& content, int64_t sendTime, bool isNew);
    /// Forgets the lines, but not that their records have been seen.
    void removeAllMsg();
    /// The screen has shown the new lines, or the older ones.
    void onChatMsgProcessed(bool newOnes) { (newOnes ? m_newMessages : m_oldMessages).clear(); }

    /// -1 without lines.
    int getNewestChatMsgID() const { return m_messages.empty() ? -1 : m_messages.front().recordId; }
    int getOldestChatMsgID() const { return m_messages.empty() ? -1 : m_messages.back().recordId; }

    const ChatMessages& getMsgList() const { return m_messages; }
    const ChatMessages& getNewMsgList() const { return m_newMessages; }
    const ChatMessages& getOldMsgList() const { return m_oldMessages; }

    /// Writes the lines not yet shown and a few more.
    void encode(qel::JsonStream& stream) const override;
    void decode(const qel::JsonStream& stream) override;

private:
    ChatMessages m_messages;
    ChatMessages m_newMessages;
    ChatMessages m_oldMessages;
    std::set<int> m_knownIds;
};
