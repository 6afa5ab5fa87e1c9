/*
 * Provides what the two friend screens have in common: the frame's size, the tabs, the list and
 * its row model. Subclasses call these steps from their own overrides and then add their part.
 */
#include "Classes/view/social/UIFriendBase.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/view/base/PanelFactory.h"

namespace {

constexpr float kHeightAroundFrame = 206;
constexpr float kFrameBottom = 10;

} // namespace

void UIFriendBase::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back/ImageView_Top", {"ImageView_Title", "ImageView_Title/Label_Text"});
    addWidgetsToLocalizeList(kMainPath, {"ImageView_TabFriends/Label_Text", "ImageView_TabInvitation/Label_Text"});
}

void UIFriendBase::onAdjustLayout() {
    const float height = getWinSize().height - kHeightAroundFrame;
    ui::Widget& frame = get(kMainPath);
    // For a window 1000 high the frame is 794 high and placed at 407, which leaves 10 below it if
    // it is anchored at its middle.
    frame.setHeight(height);
    frame.setPositionY(height / 2 + kFrameBottom);
}

bool UIFriendBase::doInit() {
    const ui::Widget& frame = get(kMainPath);
    onClick(frame.get("ImageView_TabFriends"), [this] { onTabPanel(PanelId::FriendList); });
    onClick(frame.get("ImageView_TabInvitation"), [this] { onTabPanel(PanelId::FriendInvite); });
    onClick("ImageView_Back/ImageView_Top/Button_Close", &UIFriendBase::onBtnClose);
    return true;
}

FriendMan& UIFriendBase::getFriendMan() {
    return LogicMan::getInstance().getPlayer().friends;
}

void UIFriendBase::useItemModel(std::string_view path) {
    // This must precede the first row made from the list's default item, which is a clone of this
    // model.
    getList().setItemModel(takeTemplate(path));
    getList().setGravity(ui::ListView::Gravity::CenterVertical);
}

void UIFriendBase::onTabPanel(PanelId tab) {
    // A tap on the tab of the open screen does nothing, so the screen is not built anew.
    if (tab != getPanelID())
        switchTo(createPanelByID(tab), Transition::None);
}
