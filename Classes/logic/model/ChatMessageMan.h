#pragma once

#include "Classes/logic/model/ChatMsgList.h"

#include <map>

/// My chats, by the partner's user id. A partner without a chat has empty lists.
class ChatMessageMan : public qel::Record<ChatMessageMan> {
public:
    bool hasNewFriendMsg = false; ///< An unseen line is from a friend who is no opponent, so no match row marks it.

    void addChatMessage(int64_t partner, int recordId, int64_t senderId, const std::string& content, int64_t sendTime,
                        bool isNew);
    void setNewMsg(int64_t partner, bool value);
    bool haveNewMsg(int64_t partner) const { return chatWith(partner).hasNewMsg; }
    /// The screen has shown the new lines, or the older ones.
    void onChatMsgProcessed(int64_t partner, bool newOnes);
    void removeAllMsg(int64_t partner);

    /// Every line held, newest first.
    const ChatMessages& getMsgList(int64_t partner) const { return chatWith(partner).getMsgList(); }
    /// The lines that have arrived and are not yet shown, newest first.
    const ChatMessages& getNewMsgList(int64_t partner) const { return chatWith(partner).getNewMsgList(); }
    /// The older lines that were asked for and are not yet shown, in the order in which they came.
    const ChatMessages& getOldMsgList(int64_t partner) const { return chatWith(partner).getOldMsgList(); }

    int getChatMsgCount(int64_t partner) const { return static_cast<int>(getMsgList(partner).size()); }
    int getNewMsgCount(int64_t partner) const { return static_cast<int>(getNewMsgList(partner).size()); }
    int getOldMsgCount(int64_t partner) const { return static_cast<int>(getOldMsgList(partner).size()); }
    int getNewestChatMsgID(int64_t partner) const { return chatWith(partner).getNewestChatMsgID(); }
    int getOldestChatMsgID(int64_t partner) const { return chatWith(partner).getOldestChatMsgID(); }

    /// Drops the chats with everybody who is neither an opponent nor a friend.
    void purgeObsoleteData();
    void resetData() { *this = {}; }

    static void fields(auto& self, auto&& field) {
        field("chatmsgmap", self.m_chats);
        field("new_friend_msg", qel::asInteger(self.hasNewFriendMsg));
    }

private:
    const ChatMsgList& chatWith(int64_t partner) const;

    std::map<int64_t, ChatMsgList> m_chats;
};
