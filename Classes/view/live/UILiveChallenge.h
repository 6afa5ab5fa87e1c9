#pragma once

#include "Classes/logic/Screens.h"
#include "Classes/view/base/UIBase.h"

/// A friend's challenge to a live match, to accept or reject.
class UILiveChallenge : public UIScreen<UILiveChallenge> {
public:
    static constexpr int kTag = 4488;
    /// Filled by the controller before the dialog is shown.
    using OpponentInfo = LiveMatchChallenge;

    explicit UILiveChallenge(OpponentInfo challenge);

    void onEnterTransitionDidFinish() override;

    [[nodiscard]] const OpponentInfo& getChallenge() const { return m_challenge; }
    /// The player has accepted, so the next match to start is this one.
    [[nodiscard]] bool isAccepted() const { return m_stage == Stage::Accepted; }

private:
    enum class Stage { Open, Accepted, Leaving };

    void onLocalize() override;
    bool doInit() override;

    void onBtnReject();
    void onBtnAccept();
    void onEventMatchAccept();
    void onEventMatchAcceptFail(const LiveMatchFriendReply& event);
    void leave();

    OpponentInfo m_challenge;
    Stage m_stage = Stage::Open;
};
