/*
 * Runs the chat screen around the list: it sets up the templates and buttons, sends messages and
 * asks for more of them. Sending and loading only start a request and an indicator; the rows
 * follow when onEventUpdateChatList passes the batch to updateChatMsg. The partner's id is read
 * from the controller each time, so it must be set before the screen is entered.
 */
#include "Classes/view/social/UIChat.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/text/BadWordsFilter.h"
#include "Classes/view/account/UIPlayerStatus.h"
#include "Classes/view/base/PanelFactory.h"
#include "Classes/view/base/TypedText.h"

namespace {

constexpr float kInputBarHeight = 100;
constexpr float kHeightAroundLines = 260;
constexpr auto kBubbleFont = "Helvetica";

LogicMan& logic() {
    return LogicMan::getInstance();
}

} // namespace

void UIChat::onLocalize() {
    addWidgetsToLocalizeList(
        "ImageView_Back/ImageView_Top",
        {"Button_LoadEarlier", "Button_Clear", "Button_LoadEarlier/Label_Text", "Button_Clear/Label_Text"});
    addWidgetsToLocalizeList("ImageView_Back/ImageView_InputBack", {"TextField_Input", "Button_Send"});
    addWidgetToLocalizeList("ImageView_Back/Panel_Empty/Label_Text");
}

void UIChat::onAdjustLayout() {
    ui::Widget& list = get("ImageView_Back/ListView_Main");
    // The list starts 100 above the input bar's position and takes the window's height less 260,
    // so a window 1000 high gives a list of 740.
    list.setPositionY(get("ImageView_Back/ImageView_InputBack").getPosition().y + kInputBarHeight);
    list.setHeight(getWinSize().height - kHeightAroundLines);
}

bool UIChat::doInit() {
    m_dateRow = takeTemplate("Template_Time");
    m_myRow = takeTemplate("Template_MyChat");
    m_opponentRow = takeTemplate("Template_OppChat");
    // Set on the templates, the font reaches each row cloned from them. Both need the same one,
    // because calcMessagePanelSize measures every text with the opponent's label.
    m_myRow->get<ui::Text>("ImageView_Chat/Label_Text").setFontName(kBubbleFont);
    m_opponentRow->get<ui::Text>("ImageView_PortraitBack/ImageView_Chat/Label_Text").setFontName(kBubbleFont);

    DDX_EditBox(m_input, "ImageView_Back/ImageView_InputBack/TextField_Input", "Cubehall/Chat/input2.jpg");
    m_input->setDelegate(this);

    bindWidget(m_list, "ImageView_Back/ListView_Main");
    m_list->setBounceEnabled(true);
    m_list->setGravity(ui::ListView::Gravity::CenterVertical);
    m_list->setScrollListener(std::bind_front(&UIChat::onListBounceTop, this));

    const ui::Widget& top = get("ImageView_Back/ImageView_Top");
    top.get("Button_Dice").setVisible(logic().getCurMatch() != nullptr);
    onClick(top.get("Button_Return"), &UIChat::onBtnReturn);
    onClick(top.get("Button_Dice"), &UIChat::onBtnDice);
    onClick(top.get("Button_LoadEarlier"), &UIChat::onBtnLoadEarlier);
    onClick(top.get("Button_Clear"), &UIChat::onBtnClear);
    onClick("ImageView_Back/ImageView_InputBack/Button_Send", &UIChat::onBtnSend);
    return true;
}

void UIChat::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    logic().startGetChatData();
    setText("ImageView_Back/ImageView_Top/Label_Title", localize("chat.title", getOppName()));
    // The stored page gives the player something to read before the reply to the request below,
    // whose messages are added by the update event.
    updateChatMsg(Batch::StoredPage);
    scrollToNewest();
    MsgMan::getInstance().getGamblingChatData(logic().getChatOppId(), ChatPage::Newest, 0);
    logic().getPlayer().chat.setNewMsg(logic().getChatOppId(), false);

    listen(kEventTypeUpdateChatMsg, &UIChat::onEventUpdateChatList);
    listen(kEventTypeShowElseInfo, &UIChat::onEventShowOppInfo);
}

void UIChat::onExit() {
    // Ends what startGetChatData began on entering, so the two calls have to stay paired.
    logic().stopGetChatData();
    UIBase::onExit();
}

Opponent UIChat::getPartner() {
    // A current match takes precedence over the friend list. With neither, the result is an empty
    // Opponent, and the title and portrait get its default values.
    if (const GameMatchPtr match = logic().getCurMatch())
        return match->opponent;
    if (const Friend* buddy = logic().getPlayer().friends.getFriendByID(logic().getChatOppId()))
        return {buddy->id, buddy->name, buddy->portrait};
    return {};
}

void UIChat::onBtnReturn() {
    if (!logic().getCurMatch())
        return switchTo(createPanelByID(PanelId::FriendList), Transition::MoveInFromLeft);
    // Leaving the chat during a match also cancels that match, which is why the way back leads to
    // the hub and not to the friend list.
    logic().cancelCurMatch();
    switchTo(createPanelByID(PanelId::Hub), Transition::MoveInFromLeft);
}

void UIChat::onBtnDice() {
    // The button's visibility was settled once in doInit, so the match is looked up again at the
    // tap.
    if (logic().getCurMatch())
        switchTo(createPanelByID(PanelId::GameMatch), Transition::FlipRightOver);
}

void UIChat::onBtnSend() {
    std::string text = getTrimmedText(*m_input);
    if (text.empty())
        return;
    // The filter works on the local text before it is sent. No row is added here, and the input is
    // emptied without waiting for a reply.
    BadWordsFilter::getInstance().filterString(text);
    MsgMan::getInstance().sendGamblingChat(logic().getChatOppId(), text);
    startIndicator(localize("Sending..."));
    m_input->setText({});
}

void UIChat::onBtnLoadEarlier() {
    const int64_t partner = logic().getChatOppId();
    const ChatMessageMan& chats = logic().getPlayer().chat;
    // Stored messages are used up before the server is asked. With 45 stored and 20 shown, two
    // calls bring the count to 40 and 45, and the third requests messages older than the oldest
    // one stored.
    if (m_shownCount < chats.getChatMsgCount(partner))
        return updateChatMsg(Batch::StoredPage);
    MsgMan::getInstance().getGamblingChatData(partner, ChatPage::Older, chats.getOldestChatMsgID(partner));
    startIndicator(localize("Loading..."));
}

void UIChat::onListBounceTop(ui::ScrollView*, ui::ScrollView::Event event) {
    // Pulling the list past its top does the same as the button for earlier messages.
    if (event == ui::ScrollView::Event::BounceTop)
        onBtnLoadEarlier();
}

void UIChat::onBtnClear() {
    logic().getPlayer().chat.removeAllMsg(logic().getChatOppId());
    // The rows must go along with the stored messages, because m_shownCount serves as an index
    // into them.
    removeAllRows();
}

void UIChat::onImgPortraitOpp() {
    logic().requestProfile(logic().getChatOppId());
    startIndicator(localize("Loading..."));
}

void UIChat::onEventShowOppInfo() {
    stopIndicator();
    // The profile is pushed onto the history, so that the player can come back to this chat.
    switchTo(UIPlayerStatus::create(Whose::Other), Transition::MoveInFromTop, History::Push);
}

void UIChat::onEventUpdateChatList(const ChatMsgUpdateEvent& event) {
    stopIndicator();
    updateChatMsg(event.newMessages ? Batch::ArrivedNew : Batch::ArrivedOlder);
}
