#include "Classes/view/account/UIPlayerGift.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/view/social/UIGiftAnim.h"
#include "Classes/view/social/UIGiftShop.h"

namespace {

// Against the card's height.
constexpr float kRoomAboveGifts = 18;
constexpr float kRoomAroundGifts = 145;
constexpr float kRoomAroundList = 160;
constexpr float kRoomUnderList = 130;

} // namespace

void UIPlayerGift::onLocalize() {
    addWidgetsToLocalizeList(kMain, {"Button_BuyGift", "Label_Tips", "Panel_Empty/Label_Text"});
    addWidgetToLocalizeList("Template_MyGift/ImageView_Back/Button_ReturnFavor/Label_Text");
    UIPlayerInfoBase::onLocalize();
}

void UIPlayerGift::onAdjustLayout() {
    UIPlayerInfoBase::onAdjustLayout();
    getOnCard("ImageView_ListBack").setHeight(getCardHeight() - kRoomAroundGifts);
    getOnCard("ImageView_ListBack").setPositionY(getCardHeight() - kRoomAboveGifts);
    getOnCard("ListView_GiftList").setHeight(getCardHeight() - kRoomAroundList);
    getOnCard("ListView_GiftList").setPositionY(kRoomUnderList);
}

bool UIPlayerGift::doInit() {
    UIPlayerInfoBase::doInit();
    const RefPtr<ui::Widget> myRow = takeTemplate("Template_MyGift");
    const RefPtr<ui::Widget> otherRow = takeTemplate("Template_OppGift");
    m_rowTemplate = isSelf() ? myRow : otherRow;

    m_list = &getOnCard<ui::ListView>("ListView_GiftList");
    m_pages.bind(*this, *m_list,
                 {.countRecords = [this] { return static_cast<int>(getPlayer().getGifts().size()); },
                  .addRow = [this](int index) { addGiftItem(getPlayer().getGifts()[static_cast<size_t>(index)]); },
                  .requestPage = [this](int held) { return requestPage(held); }},
                 &getOnCard("Panel_Empty"));

    onClick(getOnCard("Button_BuyGift"), &UIPlayerGift::onBtnBuyGift);
    getOnCard("Button_BuyGift").setVisible(!isSelf());
    getOnCard("Label_Tips").setVisible(isSelf());
    return true;
}

void UIPlayerGift::onEnterTransitionDidFinish() {
    UIPlayerInfoBase::onEnterTransitionDidFinish();
    s_lastShown = isSelf() ? Whose::Mine : Whose::Other;
    m_listedId = getPlayer().id;
    updateName();
    m_pages.onListBounceBottom();
    getPlayer().hasNewGift = false;
    LogicMan::getInstance().stopGetUserNotice();
    listen(kEventTypeGiftListUpdate, &UIPlayerGift::onEventGiftListUpdate);
    listen(kEventTypeSendGift, &UIPlayerGift::onEventSendGift);
}

void UIPlayerGift::onExit() {
    LogicMan::getInstance().startGetUserNotice();
    UIPlayerInfoBase::onExit();
}

bool UIPlayerGift::requestPage(int held) const {
    return LogicMan::getInstance().requestGiftPage(getPlayer().id, held);
}

void UIPlayerGift::onEventGiftListUpdate() {
    if (std::exchange(m_listedId, getPlayer().id) != getPlayer().id)
        m_pages.clear();
    updateName();
    m_pages.onPageArrived();
    getPlayer().hasNewGift = false;
}

void UIPlayerGift::addGiftItem(const Player::Gift& gift) {
    const RefPtr<ui::Widget> row = m_rowTemplate->clone();
    m_list->pushBackItem(row);
    const ui::Widget& back = row->get("ImageView_Back");
    const GiftConfigItem* entry = ConfigMan::getInstance().getGiftByID(gift.giftId);
    if (!entry) {
        for (ui::Widget* part : back.getChildWidgets())
            part->setVisible(false);
        return;
    }

    back.get<ui::ImageView>("ImageView_Gift").loadTexture(entry->icon);
    back.get("ImageView_Gift/ImageView_New").setVisible(isSelf() && gift.isNew);
    back.get<ui::Text>("Label_Name").setString(localize(entry->name));
    back.get<ui::ImageView>("ImageView_Gold")
        .loadTexture(entry->diamond ? "Cubehall/Main/diamond.png" : "Cubehall/Main/gold.png");
    back.get<ui::Text>("Label_Gold").setString(std::to_string(entry->price));
    back.get<ui::Text>("Label_SendTime").setString(getSendTime(gift));
    PortraitHelper::getInstance().loadPortrait(&back.get<ui::ImageView>("ImageView_Portrait"), gift.giverPortrait);

    if (isSelf())
        onClick(back.get("Button_ReturnFavor"), [this, gift] { onBtnReturnFavor(gift); });
    row->setTouchListener([this, giftId = gift.giftId](ui::Widget* touched, ui::TouchPhase phase) {
        onTouchListItem(*touched, phase, giftId);
    });
}

std::string UIPlayerGift::getSendTime(const Player::Gift& gift) {
    return localize("playergift.sendtime", gift.giverName, GameUtil::getTimeDesc(gift.receiveTime));
}

void UIPlayerGift::onTouchListItem(const ui::Widget& row, ui::TouchPhase phase, int64_t giftId) {
    if (phase == ui::TouchPhase::Moved)
        return;
    row.get<ui::ImageView>("ImageView_Back")
        .loadTexture(phase == ui::TouchPhase::Began ? "Cubehall/PlayerInfo/gift_back2.png"
                                                    : "Cubehall/PlayerInfo/gift_back1.png");

    const GiftConfigItem* entry = ConfigMan::getInstance().getGiftByID(giftId);
    if (phase != ui::TouchPhase::Ended || !isSelf() || !entry || entry->animation.empty())
        return;
    if (const auto animation = UIGiftAnim::create()) {
        animation->startReceiveAnim(giftId);
        showDialog(animation);
    }
}

void UIPlayerGift::onBtnReturnFavor(const Player::Gift& gift) {
    showMsgBox(localize("playergift.confirm"), MsgBoxType::OkCancel,
               [this, gift](MsgBoxResult result) { onMsgBoxReturnGift(result, gift); });
}

void UIPlayerGift::onMsgBoxReturnGift(MsgBoxResult result, const Player::Gift& gift) {
    if (result != MsgBoxResult::Ok)
        return;
    MsgMan::getInstance().giveGift(gift.giftId, gift.giverId, Player::Gift::kNoMatch);
    startIndicator(localize("Sending..."));
}

void UIPlayerGift::onBtnBuyGift() {
    showDialog(UIGiftShop::create(), /*onlyIfFocused=*/true);
}

void UIPlayerGift::onEventSendGift() {
    if (isSelf()) {
        stopIndicator();
    } else {
        m_pages.clear();
        LogicMan::getInstance().requestFirstGiftPage(getPlayer().id);
    }
    showHints(localize("playergift.sendgift"));
}
