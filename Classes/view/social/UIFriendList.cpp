/*
 * Runs the friend list screen: FriendRows keeps the rows, and this code adds what their buttons
 * do, the badge for invitations and the panel for inviting a player by name. Entering shows the
 * friends already held and requests a fresh list, whose arrival runs the same update again.
 * Requests for profiles and invitations are answered through events, which end the indicator.
 */
#include "Classes/view/social/UIFriendList.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/account/UIPlayerStatus.h"
#include "Classes/view/base/PanelFactory.h"
#include "Classes/view/base/Pulse.h"
#include "Classes/view/base/TypedText.h"
#include "Classes/view/hub/UISearchUser.h"
#include "Classes/view/social/UIChat.h"

namespace {

constexpr float kHeightAroundFriends = 236;
constexpr float kSearchPanelDrop = 270;

constexpr float kSlideSeconds = 0.3f;
// Panel and list both travel 629 to the right when the panel opens, from -315 to 314 and from 1 to
// 630, so they move as one.
constexpr float kPanelShownX = 314;
constexpr float kPanelHiddenX = -315;
constexpr float kListShownX = 1;
constexpr float kListHiddenX = 630;

void slideTo(Node& node, float x) {
    // A slide still under way is stopped first, so a quick change of mind starts from where the
    // node is now and the two moves do not compete.
    node.stopAllActions();
    node.runAction(engine::moveTo(kSlideSeconds, {x, node.getPosition().y}));
}

} // namespace

void UIFriendList::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back/ImageView_Main/ImageView_Search",
                             {"Label_Title", "TextField_BuddyName", "Button_Cancel", "Button_Search"});
    addWidgetToLocalizeList(&getAddRow().get("ImageView_Back/Button_AddFriend"), true);
    addWidgetToLocalizeList(&getAddRow().get("Panel_Empty/Label_Text"));
    addWidgetToLocalizeList(&getTitleRow().get("ImageView_Back/Label_Title"));
    // The template is still part of the layout here; once doInit has taken it out, this path no
    // longer leads to it.
    addWidgetToLocalizeList("Template_Friend/ImageView_Back/Button_Play");
    UIFriendBase::onLocalize();
}

void UIFriendList::onAdjustLayout() {
    // The base sizes the frame first, then the list inside it gets the window's height less 236.
    UIFriendBase::onAdjustLayout();
    getList().setHeight(getWinSize().height - kHeightAroundFriends);
    getTitleRow().setVisible(false);
    // It waits beside the window, where a transition would bring it into view.
    getSearchPanel().setVisible(false);
    getSearchPanel().setPositionY(getWinSize().height - kSearchPanelDrop);
}

bool UIFriendList::doInit() {
    UIFriendBase::doInit();
    useItemModel("Template_Friend");
    // The item model is set by now, and no friend has a row yet, so bind counts just the rows that
    // belong to the layout.
    m_rows.bind(getList(), FriendRows::Order::RecentFirst, std::bind_front(&UIFriendList::bindFriendItem, this));
    DDX_EditBox(m_nameInput, "ImageView_Back/ImageView_Main/ImageView_Search/TextField_BuddyName",
                "Cubehall/SearchUser/input.png");
    onClick(getAddRow().get("ImageView_Back/Button_AddFriend"), &UIFriendList::onBtnAddFriend);
    onClick(getSearchPanel().get("Button_Cancel"), &UIFriendList::onBtnCancelSearch);
    onClick(getSearchPanel().get("Button_Search"), &UIFriendList::onBtnSearch);
    return true;
}

void UIFriendList::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    // The transition is over, so the panel can wait at the side without being seen.
    getSearchPanel().setVisible(true);
    updateInvitationBadge();
    MsgMan::getInstance().getFriendList();
    LogicMan::getInstance().getPlayer().chat.hasNewFriendMsg = false;

    listen(kEventTypeFriendListChange, &UIFriendList::onEventFriendList);
    listen(kEventTypeShowElseInfo, &UIFriendList::onEventShowInfo);
    listen(kEventTypeProtocolVoid, &UIFriendList::onEventInviteFriendOK);
    listen(kEventTypeProtocolError, &UIFriendList::onEventInviteFriendFail);
    // Fills the list from the friends at hand, so that it is not blank until the reply comes.
    onEventFriendList();
}

void UIFriendList::onExit() {
    // The callbacks given to inviteFriend capture this screen, so they have to be withdrawn before
    // it goes.
    MsgMan::getInstance().removeAllCallbacksForListener(this);
    UIBase::onExit();
}

void UIFriendList::updateInvitationBadge() {
    ui::Widget& badge = get(kMainPath).get("ImageView_TabInvitation/ImageView_NewInvite");
    badge.setVisible(LogicMan::getInstance().getPlayer().hasNewInvitation);
    // The pulse is started only for a badge that shows.
    if (badge.isVisible())
        startPulse(badge);
}

void UIFriendList::onEventFriendList() {
    stopIndicator();
    m_rows.updateFriendList();
    // The title row and the note about having no friends exclude each other, and both depend on
    // the rows as just updated.
    getTitleRow().setVisible(!m_rows.isEmpty());
    getAddRow().get("Panel_Empty").setVisible(m_rows.isEmpty());
}

// Called once for each new row, so a row that is merely refreshed keeps its handlers. The handlers
// carry no id; each asks m_rows for the selected friend when it is tapped.
void UIFriendList::bindFriendItem(ui::Widget& card, const Friend& buddy) {
    onClick(card, &UIFriendList::onImgPortrait);
    onClick(card.get("ImageView_Portrait"), &UIFriendList::onImgPortrait);
    onClick(card.get("Button_Play"), &UIFriendList::onBtnPlay);
    onClick(card.get("Button_Chat"), &UIFriendList::onBtnChat);
    if (LogicMan::getInstance().getPlayer().chat.haveNewMsg(buddy.id))
        startPulse(card.get("Button_Chat"));
}

void UIFriendList::onImgPortrait() {
    // Without a selected friend nothing is requested, and no indicator is left running.
    const Friend* buddy = m_rows.getSelectedFriend();
    if (!buddy)
        return;
    MsgMan& requests = MsgMan::getInstance();
    requests.getUserStats(buddy->id);
    LogicMan::getInstance().requestFirstGiftPage(buddy->id);
    requests.getUserInfo(buddy->id);
    startIndicator(localize("Loading..."));
}

void UIFriendList::onEventShowInfo() {
    stopIndicator();
    // The viewed player is whoever the reply named, whichever row has been touched since.
    if (m_rows.shows(LogicMan::getInstance().getOtherPlayer().id))
        switchTo(UIPlayerStatus::create(Whose::Other), Transition::MoveInFromTop, History::Push);
}

void UIFriendList::onBtnPlay() {
    if (const Friend* buddy = m_rows.getSelectedFriend())
        switchTo(UISearchUser::create(buddy->name), Transition::MoveInFromRight, History::Push);
}

void UIFriendList::onBtnChat() {
    const Friend* buddy = m_rows.getSelectedFriend();
    if (!buddy)
        return;
    // UIChat finds its partner through this id, so it must be set before the switch. No history
    // entry is needed, as the chat's return button creates the friend list itself.
    LogicMan::getInstance().setChatOppId(buddy->id);
    switchTo(UIChat::create(), Transition::MoveInFromRight);
}

void UIFriendList::togglePanel(bool show) {
    slideTo(getSearchPanel(), show ? kPanelShownX : kPanelHiddenX);
    slideTo(getList(), show ? kListHiddenX : kListShownX);
}

void UIFriendList::onBtnSearch() {
    const std::string name = getTrimmedText(*m_nameInput);
    // A name made up of blanks is empty after trimming and sends no invitation.
    if (name.empty())
        return;
    // The flag remembers that an invitation is under way, for the success event carries nothing
    // here that tells whose request it answers.
    m_isInviting = MsgMan::getInstance().inviteFriend(
        name, {.listener = this, .onFailure = [this] { onEventInviteFriendFail(); }});
    startIndicator(localize("Inviting..."));
}

void UIFriendList::onEventInviteFriendOK() {
    // The exchange reads and clears the flag in one step: the first success after an invitation
    // shows the hint, and a further one finds false and is ignored.
    if (!std::exchange(m_isInviting, false))
        return;
    stopIndicator();
    showHints(localize("friend.invitetips"));
}
