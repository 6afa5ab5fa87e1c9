/*
 * Lists the player's friends and opens the bet screen with the chosen one as rival. On entry it
 * requests the friend list, shows the friends already known, and updates the rows whenever the
 * list-change event arrives. If there is nobody to show on entry, a message box leads back to the
 * start screen.
 */
#include "Classes/view/live/UILiveSelectFriend.h"

#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/live/UILiveGameStart.h"
#include "Classes/view/live/UILiveSelectBet.h"

namespace {

constexpr auto kHeadPath = "ImageView_Back/ImageView_ListHead";
constexpr auto kListPath = "ImageView_Back/ListView_Friends";
constexpr float kRoomAboveHead = 180;
constexpr float kRoomAboveList = 230;

} // namespace

void UILiveSelectFriend::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back",
                             {"ImageView_Top/ImageView_Title/Label_Text", "ImageView_ListHead/Label_Text"});
    addWidgetToLocalizeList("Template_Friend/ImageView_Back/Button_Play");
}

// Both values leave a fixed room at the top: a window 1136 high puts the head at 956 and makes the
// list 906 high.
void UILiveSelectFriend::onAdjustLayout() {
    get(kHeadPath).setPositionY(getWinSize().height - kRoomAboveHead);
    get(kListPath).setHeight(getWinSize().height - kRoomAboveList);
}

bool UILiveSelectFriend::doInit() {
    auto& list = get<ui::ListView>(kListPath);
    list.setItemModel(takeTemplate("Template_Friend"));
    list.setGravity(ui::ListView::Gravity::CenterVertical);
    m_friends.bind(list, FriendRows::Order::RecentLast, [this](ui::Widget& card, const Friend&) {
        onClick(card.get("Button_Play"), &UILiveSelectFriend::onBtnPlay);
    });
    get(kHeadPath).setVisible(false);
    onClick("ImageView_Back/ImageView_Top/Button_Close", &UILiveSelectFriend::onBtnClose);
    return true;
}

void UILiveSelectFriend::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    MsgMan::getInstance().getFriendList();
    listen(kEventTypeFriendListChange, &UILiveSelectFriend::onEventFriendList);
    // Called directly so that known friends appear without waiting for the event. The emptiness
    // check below relies on the rows this call has filled in.
    onEventFriendList();
    if (m_friends.isEmpty())
        showMsgBox(localize("liveselectfriend.nofriends"), MsgBoxType::Ok, &UILiveSelectFriend::onMsgBoxNoFriends);
}

void UILiveSelectFriend::onEventFriendList() {
    stopIndicator();
    m_friends.updateFriendList();
    get(kHeadPath).setVisible(!m_friends.isEmpty());
}

void UILiveSelectFriend::onBtnPlay() {
    // Without a selected friend the tap has no effect.
    if (const Friend* buddy = m_friends.getSelectedFriend())
        switchTo(UILiveSelectBet::create(Opponent{buddy->id, buddy->name, buddy->portrait}),
                 Transition::MoveInFromRight);
}

void UILiveSelectFriend::onBtnClose(Ref*) {
    switchTo(UILiveGameStart::create(), Transition::MoveInFromLeft);
}
