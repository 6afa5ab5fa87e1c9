/*
 * Holds a chat as one full list, newest line first, with separate lists of new and older lines
 * that wait to be shown. The set of known record ids guards both ways in, addChatMessage and
 * decode, against duplicates. Saving keeps only the newest part of the chat.
 */
#include "Classes/logic/model/ChatMsgList.h"

#include <algorithm>

namespace {

constexpr int kShownLinesKept = 10;

std::string itemKey(int index) {
    return "item" + std::to_string(index);
}

} // namespace

void ChatMsgList::addChatMessage(int recordId, int64_t senderId, const std::string& content, int64_t sendTime,
                                 bool isNew) {
    if (!m_knownIds.insert(recordId).second)
        return;
    ChatMessage message;
    message.recordId = recordId;
    message.senderId = senderId;
    message.content = content;
    message.sendTime = sendTime;
    if (isNew) {
        // New lines go to the front and older ones to the back, so both must be added one by one,
        // moving away from the lines already held.
        m_messages.push_front(message);
        m_newMessages.push_front(message);
    } else {
        m_messages.push_back(message);
        m_oldMessages.push_back(message);
    }
}

void ChatMsgList::removeAllMsg() {
    m_messages.clear();
    m_newMessages.clear();
    m_oldMessages.clear();
}

void ChatMsgList::encode(qel::JsonStream& stream) const {
    const int newCount = static_cast<int>(m_newMessages.size());
    // With 25 lines, 3 of them new, 13 are written; with 4 lines, 2 of them new, all 4 are.
    const int count = std::min(static_cast<int>(m_messages.size()), newCount + kShownLinesKept);
    stream.push("count", count);
    stream.push("newcount", newCount);
    stream.push("newmsg", qel::asInteger(hasNewMsg));
    for (int i = 0; i < count; ++i)
        stream.push(itemKey(i), m_messages[static_cast<std::size_t>(i)]);
}

void ChatMsgList::decode(const qel::JsonStream& stream) {
    int count = 0;
    int newCount = 0;
    stream.pop("count", count);
    stream.pop("newcount", newCount);
    stream.pop("newmsg", qel::asInteger(hasNewMsg));
    for (int i = 0; i < count; ++i) {
        ChatMessage message;
        stream.pop(itemKey(i), message);
        if (!m_knownIds.insert(message.recordId).second)
            continue;
        m_messages.push_back(message);
        // The lines were written newest first, so the first newCount entries are the ones not yet
        // shown.
        if (i < newCount)
            m_newMessages.push_back(message);
    }
}
