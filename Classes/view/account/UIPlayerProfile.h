#pragma once

#include "Classes/view/account/UIPlayerInfoBase.h"
#include "Classes/view/base/CakeDiagram.h"

/// A player's statistics. The logged-in player can pay to have them reset.
class UIPlayerProfile : public UIScreen<UIPlayerProfile, UIPlayerInfoBase> {
public:
    explicit UIPlayerProfile(Whose whose = Whose::Mine)
        : UIScreen("Cubehall/PlayerProfile.csb", PanelId::PlayerProfile, whose) {}

    void onEnterTransitionDidFinish() override;

private:
    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;
    void updateData();

    void onBtnResetStats();
    void onMsgBoxResetStats(MsgBoxResult result);
    void onEventProfileUpdate();

    const RefPtr<CakeDiagram> m_pie = CakeDiagram::create();
};
