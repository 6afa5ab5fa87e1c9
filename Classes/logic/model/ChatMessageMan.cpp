/*
 * Keeps one ChatMsgList per partner and passes each call on to it. Adding a line or setting the
 * mark creates a missing chat, while the other calls look it up and leave the map as it is.
 */
#include "Classes/logic/model/ChatMessageMan.h"

#include "Classes/logic/model/Game.h"
#include "Classes/logic/model/Lookup.h"

void ChatMessageMan::addChatMessage(int64_t partner, int recordId, int64_t senderId, const std::string& content,
                                    int64_t sendTime, bool isNew) {
    m_chats[partner].addChatMessage(recordId, senderId, content, sendTime, isNew);
}

void ChatMessageMan::setNewMsg(int64_t partner, bool value) {
    m_chats[partner].hasNewMsg = value;
    // A partner with a match leaves the friend mark untouched.
    if (!Game::getInstance().player.getMatchByOppID(partner))
        hasNewFriendMsg = value;
}

void ChatMessageMan::onChatMsgProcessed(int64_t partner, bool newOnes) {
    if (auto* chat = valueOf(m_chats, partner))
        chat->onChatMsgProcessed(newOnes);
}

void ChatMessageMan::removeAllMsg(int64_t partner) {
    if (auto* chat = valueOf(m_chats, partner))
        chat->removeAllMsg();
}

void ChatMessageMan::purgeObsoleteData() {
    const Player& player = Game::getInstance().player;
    // Being either an opponent or a friend is enough to keep a chat. A dropped chat also loses its
    // record of known ids.
    std::erase_if(m_chats, [&](const auto& entry) {
        return !player.getMatchByOppID(entry.first) && !player.friends.getFriendByID(entry.first);
    });
}

const ChatMsgList& ChatMessageMan::chatWith(int64_t partner) const {
    // Shared by all partners without a chat, so that the getters can return references that stay
    // valid.
    static const ChatMsgList s_none;
    const auto* chat = valueOf(m_chats, partner);
    return chat ? *chat : s_none;
}
