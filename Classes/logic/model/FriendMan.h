#pragma once

#include "framework/core/streams/Record.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// One of my friends.
struct Friend : qel::Record<Friend> {
    int64_t id = 0;
    std::string name;
    std::string portrait;
    int64_t lastMatchTime = 0; ///< 0 when we have never played.

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("portrait", self.portrait);
        field("last_matchtime", self.lastMatchTime);
    }
};

/// A player who wants to be my friend.
struct FriendInvitation : qel::Record<FriendInvitation> {
    int64_t id = 0;
    std::string name;
    std::string portrait;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("portrait_url", self.portrait);
    }
};

/// My friends and the invitations that wait for my answer. Every poll replaces them, so keep ids and not pointers.
class FriendMan : public qel::Record<FriendMan> {
public:
    /// False when that player is a friend already.
    bool addFriend(const Friend& buddy) { return m_friends.emplace(buddy.id, buddy).second; }
    void removeFriend(int64_t id) { m_friends.erase(id); }
    void removeAllFriends() { m_friends.clear(); }
    const Friend* getFriendByID(int64_t id) const;
    const Friend* getFriendByName(const std::string& name) const;
    /// In the order of their ids.
    std::vector<const Friend*> getAllFriends() const;

    const std::vector<FriendInvitation>& getInvitations() const { return m_invitations; }
    const FriendInvitation* getInvitation(int index) const;
    void addInvitation(int64_t senderId, const std::string& name, const std::string& portraitUrl);
    void removeInvitationByID(int64_t senderId);
    void removeAllInvitations() { m_invitations.clear(); }

    void resetData() { *this = {}; }

    static void fields(auto& self, auto&& field) { field("friends", self.m_friends); }

private:
    std::map<int64_t, Friend> m_friends;
    std::vector<FriendInvitation> m_invitations;
};
