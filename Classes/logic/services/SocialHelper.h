#pragma once

#include "engine/base/Renewable.h"

/// Brags and app invitations through a social network, and the reward for sharing.
class SocialHelper {
public:
    enum class Brag { FiveOfAKind };

    static SocialHelper& getInstance();

    bool canShare() const;
    bool canAppInvites() const;
    /// Whether sharing would earn a reward now.
    bool haveShareBonus() const;

    void share(Brag brag) const;
    /// Claims the reward; the server knows whether one is due.
    void onShareSuccess() const;
    /// `type` tells analytics where the invitation was made.
    void appInvites(int type) const;
    /// Invitations earn nothing.
    void onAppInvitesSuccess() const {}

private:
    friend engine::Renewable<SocialHelper>;

    SocialHelper() = default;
};
