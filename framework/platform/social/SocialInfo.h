#pragma once

#include "framework/core/streams/Record.h"

namespace qel {

/// The player's profile on a social network.
struct SocialInfo : Record<SocialInfo> {
    /// The network's id in `AccountType`.
    int type = 0;
    std::string identity;
    std::string name;
    /// The URL of the profile picture.
    std::string picture;

    static void fields(auto& self, auto&& field) {
        field("type", self.type);
        field("identity", self.identity);
        field("name", self.name);
        field("picture", self.picture);
    }
};

/// A profile on Facebook.
struct FBSocialInfo : Record<FBSocialInfo, SocialInfo> {
    /// 1 for male, else 0.
    int gender = 0;
    /// Empty when the player has not granted it.
    std::string email;

    static void fields(auto& self, auto&& field) {
        field("gender", self.gender);
        field("email", self.email);
    }
};

} // namespace qel
