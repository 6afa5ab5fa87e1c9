#pragma once

#include "Classes/protocol/AccountMessages.h"
#include "server/players/User.h"

namespace server {

/// Where on this server the portraits lie.
inline const std::string kPortraitPath = "/portraits/";

/// A picture that a user has uploaded. Its id is the user's.
struct Photo {
    static constexpr auto kTable = "photos";
    Id id = 0;
    std::string name;
    Blob bytes;

    static void fields(auto& self, auto&& field) {
        field("name", self.name);
        field("bytes", self.bytes);
    }
};

namespace profile {

/// Sends a user's profile, with the private parts only when it is the caller's.
void send(Call& call, const User& user);

void show(Call& call, const C2SUserInfo& request);
void showStats(Call& call, const C2SUserStats& request);
void resetStats(Call& call, const C2SResetStats& request);
void setName(Call& call, const C2SUserName& request);
void setPortrait(Call& call, const C2SUserPortrait& request);
void setGender(Call& call, const C2SUserGender& request);
void setAge(Call& call, const C2SUserAge& request);
void adoptSocialProfile(Call& call, const C2SUpdateSocialInfo& request);

} // namespace profile
} // namespace server
