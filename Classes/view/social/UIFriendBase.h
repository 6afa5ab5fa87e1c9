#pragma once

#include "Classes/logic/model/FriendMan.h"
#include "Classes/view/base/UIBase.h"

/// The frame that the friend list and the inbox of invitations share: the title bar, the two tabs and a list.
class UIFriendBase : public UIBase {
public:
    using UIBase::UIBase;

    void onBtnClose(Ref*) override { goBack(Transition::MoveInFromLeft); }

protected:
    static constexpr auto kMainPath = "ImageView_Back/ImageView_Main";

    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;

    [[nodiscard]] static FriendMan& getFriendMan();
    [[nodiscard]] ui::ListView& getList() const { return get(kMainPath).get<ui::ListView>("ListView_Main"); }
    /// Takes a template out of the layout as the model of the list's rows.
    void useItemModel(std::string_view path);

private:
    void onTabPanel(PanelId tab);
};
