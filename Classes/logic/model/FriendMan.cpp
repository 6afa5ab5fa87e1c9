#include "Classes/logic/model/FriendMan.h"

#include "Classes/logic/model/Lookup.h"

const Friend* FriendMan::getFriendByID(int64_t id) const {
    return valueOf(m_friends, id);
}

const Friend* FriendMan::getFriendByName(const std::string& name) const {
    return firstValue(m_friends, [&](const Friend& buddy) { return buddy.name == name; });
}

std::vector<const Friend*> FriendMan::getAllFriends() const {
    std::vector<const Friend*> friends;
    for (const auto& [id, buddy] : m_friends)
        friends.push_back(&buddy);
    return friends;
}

const FriendInvitation* FriendMan::getInvitation(int index) const {
    return itemAt(m_invitations, index);
}

void FriendMan::addInvitation(int64_t senderId, const std::string& name, const std::string& portraitUrl) {
    FriendInvitation& invitation = m_invitations.emplace_back();
    invitation.id = senderId;
    invitation.name = name;
    invitation.portrait = portraitUrl;
}

void FriendMan::removeInvitationByID(int64_t senderId) {
    const auto found = std::ranges::find(m_invitations, senderId, &FriendInvitation::id);
    if (found != m_invitations.end())
        m_invitations.erase(found);
}
