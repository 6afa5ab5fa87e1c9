#pragma once

#include "Classes/view/hub/UISearchUser.h"

/// Takes a stake, and asks the server for an opponent or invites an old one to a rematch.
class UIMatchBuddy : public UIScreen<UIMatchBuddy, UISearchUser> {
public:
    static constexpr int64_t kRandomOpponent = 0;

    explicit UIMatchBuddy(int64_t opponentId = kRandomOpponent)
        : UIScreen("", PanelId::MatchBuddy), m_opponentId(opponentId) {}

    void onBtnSearch(Ref* sender) override;
    void onBtnCancel(Ref* sender) override;
    /// Gives the setup up for the hub, whatever the answer.
    void onMsgBoxInfo(MsgBoxResult result);

    void onEnterTransitionDidFinish() override;

private:
    void onAdjustLayout() override;
    bool doInit() override;
    void onEventMatchBuddy(const MatchBuddyFinishEvent& event);
    [[nodiscard]] bool isRematch() const { return m_opponentId > kRandomOpponent; }

    int64_t m_opponentId;
};
