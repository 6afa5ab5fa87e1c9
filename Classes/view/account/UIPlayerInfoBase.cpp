#include "Classes/view/account/UIPlayerInfoBase.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/view/account/UIPlayerGift.h"
#include "Classes/view/account/UIPlayerProfile.h"
#include "Classes/view/account/UIPlayerStatus.h"

namespace {

constexpr float kRoomAroundCard = 206;
constexpr float kRoomUnderCard = 7;
constexpr float kTabOverlap = 8;

struct Tab {
    const char* path;
    PanelId panel;
};

constexpr Tab kTabs[] = {{"ImageView_Back/ImageView_TabStatus", PanelId::PlayerStatus},
                         {"ImageView_Back/ImageView_TabProfile", PanelId::PlayerProfile},
                         {"ImageView_Back/ImageView_TabGift", PanelId::PlayerGift}};

RefPtr<UIBase> createTab(PanelId panel, Whose whose) {
    switch (panel) {
    case PanelId::PlayerProfile: return UIPlayerProfile::create(whose);
    case PanelId::PlayerGift: return UIPlayerGift::create(whose);
    default: return UIPlayerStatus::create(whose);
    }
}

} // namespace

UIPlayerInfoBase::UIPlayerInfoBase(std::string layoutFile, PanelId panelID, Whose whose)
    : UIBase(std::move(layoutFile), panelID), m_whose(whose) {}

void UIPlayerInfoBase::onLocalize() {
    addWidgetToLocalizeList("ImageView_Back/ImageView_Top/Label_Name");
    for (const Tab& tab : kTabs)
        addWidgetsToLocalizeList(tab.path, {"Label_Text"});
}

void UIPlayerInfoBase::onAdjustLayout() {
    const float height = getWinSize().height - kRoomAroundCard;
    get(kMain).setHeight(height);
    get(kMain).setPositionY(kRoomUnderCard + height / 2);
    for (const Tab& tab : kTabs)
        get(tab.path).setPositionY(kRoomUnderCard + height - kTabOverlap);
}

bool UIPlayerInfoBase::doInit() {
    updateName();
    for (const Tab& tab : kTabs)
        onClick(tab.path, [this, panel = tab.panel] { onTabPanel(panel); });
    onClick("ImageView_Back/ImageView_Top/Button_Close", &UIPlayerInfoBase::onBtnClose);
    return true;
}

void UIPlayerInfoBase::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    get("ImageView_Back/ImageView_TabGift/ImageView_New")
        .setVisible(isSelf() && getPlayer().hasNewGift && getPanelID() != PanelId::PlayerGift);
}

void UIPlayerInfoBase::onTabPanel(PanelId panel) {
    if (panel != getPanelID())
        switchTo(createTab(panel, m_whose), Transition::None);
}

void UIPlayerInfoBase::onBtnClose(Ref*) {
    if (isSwitching())
        return;
    LogicMan::getInstance().clearGifts(getPlayer());
    goBack(Transition::MoveInFromBottom);
}

Player& UIPlayerInfoBase::getPlayer() const {
    LogicMan& logic = LogicMan::getInstance();
    return isSelf() ? logic.getPlayer() : logic.getOtherPlayer();
}

void UIPlayerInfoBase::updateName() {
    setText("ImageView_Back/ImageView_Top/Label_Name", getPlayer().name);
}
