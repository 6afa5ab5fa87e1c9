#pragma once

#include "Classes/logic/model/ChatMsgList.h"
#include "Classes/logic/model/GameMatch.h"
#include "Classes/view/base/UIBase.h"

/// The conversation with the controller's chat partner: the current match's opponent, or a friend.
/// The code that makes the list's rows lies in a file of its own.
class UIChat : public UIScreen<UIChat>, private ui::EditBoxDelegate {
public:
    UIChat() : UIScreen("Cubehall/Chat.csb", PanelId::Chat) {}

    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    enum class Batch { StoredPage, ArrivedOlder, ArrivedNew };
    /// A new message goes to the bottom and an older one to the top, where the last of its batch gets a date above it.
    enum class Age { New, Older, OldestOfBatch };

    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;

    [[nodiscard]] static Opponent getPartner();
    [[nodiscard]] static std::string getOppName() { return getPartner().name; }
    [[nodiscard]] static std::string getOppPortrait() { return getPartner().portrait; }

    void onBtnReturn();
    void onBtnDice();
    void onBtnSend();
    void editBoxReturn(ui::EditBox*) override {}
    void onBtnLoadEarlier();
    void onListBounceTop(ui::ScrollView* sender, ui::ScrollView::Event event);
    void onBtnClear();
    void onImgPortraitOpp();
    void onEventShowOppInfo();
    void onEventUpdateChatList(const ChatMsgUpdateEvent& event);

    // The rows

    void updateChatMsg(Batch batch);
    void addOlderMessages(const ChatMessages& messages, int begin, int end);
    void addMessage(const ChatMessage& message, Age age);
    void addMyMsg(const ChatMessage& message, Age age);
    void addOpponentMsg(const ChatMessage& message, Age age);
    void addRow(RefPtr<ui::Widget> row, int64_t time, Age age);
    void addDateMsg(int64_t time, Age age);
    void insertDateRow(int64_t time, int index);
    /// Puts the text into a bubble that fits it, clear of the tail; gives the bubble's height.
    float fillBubble(ui::Widget& bubble, const std::string& text, float textShift) const;
    [[nodiscard]] Size calcMessagePanelSize(const std::string& text) const;
    void removeAllRows();
    void updateEmptyNote() { get("ImageView_Back/Panel_Empty").setVisible(m_shownCount == 0); }
    void scrollToNewest();

    ui::EditBox* m_input = nullptr;
    ui::ListView* m_list = nullptr;
    RefPtr<ui::Widget> m_dateRow;
    RefPtr<ui::Widget> m_myRow;
    RefPtr<ui::Widget> m_opponentRow;
    /// That of the date row which was added last.
    int64_t m_referenceTime = 0;
    int m_shownCount = 0;
    /// That of the message which was inserted at the top last.
    int64_t m_oldestShownTime = 0;
};
