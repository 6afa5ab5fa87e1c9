/*
 * Turns chat messages into list rows, newest at the bottom, with date rows between those that lie
 * far apart in time. updateChatMsg picks the batch, addMessage picks the side, and addRow places
 * the row and its date. The message lists are read as running from newest to oldest, and
 * m_shownCount tells how far into them the rows reach.
 */
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/view/social/UIChat.h"
#include "framework/core/util/ClientUtils.h"

#include <algorithm>

namespace {

constexpr int kPageSize = 20;
/// Messages that are at most this many seconds apart share a date row.
constexpr int64_t kSameDateSeconds = 300;
constexpr float kScrollSeconds = 0.5f;

constexpr float kMaxTextWidth = 360;
constexpr Size kMinText{90, 30};
constexpr float kTextSlack = 10;
constexpr float kBubblePadding = 30;
constexpr float kTailShift = 5;

constexpr float kMyRowPadding = 26;
constexpr float kMyBubbleDrop = 13;
constexpr float kOpponentRowPadding = 62;
constexpr float kPortraitDrop = 12;

} // namespace

void UIChat::updateChatMsg(Batch batch) {
    const int64_t partner = LogicMan::getInstance().getChatOppId();
    if (partner == 0)
        return;
    ChatMessageMan& chats = LogicMan::getInstance().getPlayer().chat;
    const int storedCount = chats.getChatMsgCount(partner);
    const int olderCount = chats.getOldMsgCount(partner);

    // Stored messages that are not shown yet come before a page that has just arrived.
    if (batch == Batch::ArrivedOlder && m_shownCount < storedCount - olderCount)
        batch = Batch::StoredPage;

    if (batch == Batch::StoredPage) {
        // The end is capped by the stored count: 40 shown of 45 adds entries 40 to 44, and 45 of
        // 45 adds none.
        addOlderMessages(chats.getMsgList(partner), m_shownCount, std::min(m_shownCount + kPageSize, storedCount));
    } else if (batch == Batch::ArrivedOlder) {
        addOlderMessages(chats.getOldMsgList(partner), 0, olderCount);
    } else {
        const ChatMessages& arrived = chats.getNewMsgList(partner);
        // Walked backwards, so that the oldest arrival is appended first and the newest ends up at
        // the bottom.
        std::for_each(arrived.rbegin(), arrived.rend(), [this](const auto& message) { addMessage(message, Age::New); });
    }

    if (batch != Batch::ArrivedOlder)
        chats.onChatMsgProcessed(partner, true);
    if (batch != Batch::ArrivedNew)
        chats.onChatMsgProcessed(partner, false);
    updateEmptyNote();
}

void UIChat::addOlderMessages(const ChatMessages& messages, int begin, int end) {
    // Must be fetched before the loop, which puts other rows at index 0. It is null for an empty
    // list, and then there is no reading place to keep.
    ui::Widget* formerTop = m_list->getItem(0);
    for (int index = begin; index < end; ++index)
        addMessage(messages[index], index + 1 == end ? Age::OldestOfBatch : Age::Older);
    // The player reads on upwards from where the list used to begin.
    if (formerTop && begin < end) {
        m_list->jumpToPercent(0);
        formerTop->scrollIntoView();
    }
}

void UIChat::addMessage(const ChatMessage& message, Age age) {
    if (message.senderId == LogicMan::getInstance().getPlayer().id)
        addMyMsg(message, age);
    else
        addOpponentMsg(message, age);
}

void UIChat::addMyMsg(const ChatMessage& message, Age age) {
    RefPtr<ui::Widget> row = m_myRow->clone();
    ui::Widget& bubble = row->get("ImageView_Chat");
    // A short text gives a bubble 70 high, so the row is 96 high and the bubble sits at 83. The
    // row's height has to be known first, as the position is counted back from it.
    const float height = fillBubble(bubble, message.content, -kTailShift) + kMyRowPadding;
    row->setHeight(height);
    bubble.setPositionY(height - kMyBubbleDrop);
    addRow(std::move(row), message.sendTime, age);
}

void UIChat::addOpponentMsg(const ChatMessage& message, Age age) {
    RefPtr<ui::Widget> row = m_opponentRow->clone();
    ui::Widget& speaker = row->get("ImageView_PortraitBack");
    const float height = fillBubble(speaker.get("ImageView_Chat"), message.content, kTailShift) + kOpponentRowPadding;
    row->setHeight(height);
    speaker.setPositionY(height - kPortraitDrop);

    auto& portrait = speaker.get<ui::ImageView>("ImageView_Portrait");
    PortraitHelper::getInstance().loadPortrait(&portrait, getOppPortrait());
    onClick(portrait, &UIChat::onImgPortraitOpp);
    addRow(std::move(row), message.sendTime, age);
}

void UIChat::addRow(RefPtr<ui::Widget> row, int64_t time, Age age) {
    if (age == Age::New) {
        // The date goes in before a new message but after an older one. Either way it lands above
        // its message, since addDateMsg counts on the older message being at index 0 already.
        addDateMsg(time, age);
        m_list->pushBackItem(std::move(row));
        scrollToNewest();
    } else {
        m_list->insertItem(std::move(row), 0);
        addDateMsg(time, age);
    }
    // Date rows are not counted, or the next stored page would skip messages.
    ++m_shownCount;
}

void UIChat::addDateMsg(int64_t time, Age age) {
    const auto isNear = [time](int64_t other) { return std::abs(time - other) <= kSameDateSeconds; };
    if (age == Age::New) {
        if (!isNear(m_referenceTime))
            insertDateRow(time, m_list->getItemCount());
        return;
    }
    // The message shown before now lies at index 1 and gets its date only once a gap above it is
    // known. Times 1000, 600 and 400 in one batch read, from the top: date 400, 400, 600, date
    // 1000, 1000. The gap of 400 seconds splits them, the one of 200 does not.
    if (m_oldestShownTime > 0 && !isNear(m_oldestShownTime))
        insertDateRow(m_oldestShownTime, 1);
    if (age == Age::OldestOfBatch)
        insertDateRow(time, 0);
    m_oldestShownTime = time;
}

void UIChat::insertDateRow(int64_t time, int index) {
    m_referenceTime = time;
    // The batch before has left its date at the top already.
    if (const ui::Widget* below = m_list->getItem(index); below && below->getName() == m_dateRow->getName())
        return;
    RefPtr<ui::Widget> row = m_dateRow->clone();
    row->get<ui::Text>("Label_Time").setString(GameUtil::getTimeDesc(time));
    m_list->insertItem(std::move(row), index);
}

float UIChat::fillBubble(ui::Widget& bubble, const std::string& text, float textShift) const {
    const Size area = calcMessagePanelSize(text);
    // The smallest area, 100 by 40, makes a bubble of 130 by 70. The label keeps the area's size
    // and is moved sideways from the centre by textShift.
    const Size size{area.width + kBubblePadding, area.height + kBubblePadding};
    bubble.setContentSize(size);
    auto& label = bubble.get<ui::Text>("Label_Text");
    label.setContentSize(area);
    label.setString(text);
    label.setPosition(size.center() + Vec2{textShift, 0});
    return size.height;
}

Size UIChat::calcMessagePanelSize(const std::string& text) const {
    const auto& style = m_opponentRow->get<ui::Text>("ImageView_PortraitBack/ImageView_Chat/Label_Text").getStyle();
    const Size size = qel::ClientUtils::calcContentSize(text, style.fontName, style.fontSize, kMaxTextWidth);
    // The minimum applies before the slack is added: a text 50 wide counts as 90 and gets 100, one
    // 360 wide gets 370.
    return {std::max(size.width, kMinText.width) + kTextSlack, std::max(size.height, kMinText.height) + kTextSlack};
}

void UIChat::removeAllRows() {
    m_list->removeAllItems();
    // Zeros mark a fresh start: the next page begins at entry 0, an older message has no neighbour
    // to date, and a new one is far enough from time 0 to get a date row.
    m_shownCount = 0;
    m_oldestShownTime = 0;
    m_referenceTime = 0;
    updateEmptyNote();
}

void UIChat::scrollToNewest() {
    m_list->scrollToBottom(kScrollSeconds, true);
}
