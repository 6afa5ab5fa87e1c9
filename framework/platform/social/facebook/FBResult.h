#pragma once

#include <set>
#include <string>
#include <vector>

namespace qel {

/// What a Facebook request has found out.
struct FBResult {
    virtual ~FBResult() = default;
};

/// The player's own profile.
struct FBSelfInfoRes : FBResult {
    std::string id;
    std::string name;
    /// 1 for male, else 0.
    int gender = 0;
    std::string email;
    std::string picture;
};

/// A friend who does not play yet.
struct FBInvitableFriend {
    std::string id;
    std::string name;
    std::string picture;
};

struct FBInvitableFriendsRes : FBResult {
    std::vector<FBInvitableFriend> friends;
};

/// A game request that was sent, and to whom.
struct FBSendGameRequestRes : FBResult {
    std::string requestId;
    std::set<std::string> recipients;
};

} // namespace qel
