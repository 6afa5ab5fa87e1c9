/*
 * Keeps the friends' rows in step with FriendMan, using m_rows to find the row of a user id. After
 * bind has set the list, updateFriendList removes the rows of former friends, refreshes the
 * others, then adds rows for new friends. No Friend pointer is stored here: the id is looked up
 * again when the friend is needed.
 */
#include "Classes/view/base/FriendRows.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/logic/text/Localize.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color kLastTimeColor{120, 120, 120};

const FriendMan& getFriendMan() {
    return LogicMan::getInstance().getPlayer().friends;
}

void updateFriendItem(const ui::Widget& row, const Friend& buddy) {
    row.get<ui::Text>("ImageView_Back/Label_Name").setString(buddy.name);
    PortraitHelper::getInstance().loadPortrait(&row.get<ui::ImageView>("ImageView_Back/ImageView_Portrait"),
                                               buddy.portrait);
}

std::string describeLastMatch(const Friend& buddy) {
    if (buddy.lastMatchTime <= 0)
        return localize("friend.neverplayed");
    return localize("friend.lasttime", GameUtil::getTimeDesc(buddy.lastMatchTime));
}

} // namespace

void FriendRows::bind(ui::ListView& list, Order order, RowBinder bindRow) {
    m_list = &list;
    m_order = order;
    // Counted before friend rows are added, this is also the index at which RecentFirst inserts.
    m_fixedRows = list.getItemCount();
    m_bindRow = std::move(bindRow);
}

void FriendRows::updateFriendList() {
    // The iterator moves on inside the body, since erasing a row makes its own iterator invalid.
    for (auto row = m_rows.begin(); row != m_rows.end();) {
        if (const Friend* buddy = getFriendMan().getFriendByID(row->first)) {
            updateFriendItem(*row->second, *buddy);
            ++row;
        } else {
            row = removeFriendItem(row);
        }
    }

    std::vector<const Friend*> friends = getFriendMan().getAllFriends();
    // Oldest first, because each RecentFirst row goes in above the one before: times 10, 20 and 30
    // below two fixed rows end at indexes 4, 3 and 2. RecentLast appends instead, which keeps the
    // sorted order.
    std::ranges::stable_sort(friends, {}, &Friend::lastMatchTime);
    for (const Friend* buddy : friends) {
        if (!m_rows.contains(buddy->id))
            addFriendItem(*buddy);
    }
}

FriendRows::RowMap::iterator FriendRows::removeFriendItem(RowMap::iterator row) {
    // The widget leaves the list first, as the map entry that holds its pointer is gone after the
    // erase.
    m_list->removeChild(row->second);
    return m_rows.erase(row);
}

void FriendRows::addFriendItem(const Friend& buddy) {
    ui::Widget* row = m_list->insertDefaultItem(m_order == Order::RecentFirst ? m_fixedRows : m_list->getItemCount());
    m_rows[buddy.id] = row;
    updateFriendItem(*row, buddy);

    ui::Widget& card = row->get("ImageView_Back");
    card.get<ui::Text>("Label_LastTime").setString(describeLastMatch(buddy));
    card.setTouchListener(&FriendRows::onTouchFriendItem);
    m_bindRow(card, buddy);
}

const Friend* FriendRows::getSelectedFriend() const {
    const ui::Widget* selected = m_list->getItem(m_list->getCurSelectedIndex());
    for (const auto& [id, row] : m_rows) {
        if (row == selected)
            return getFriendMan().getFriendByID(id);
    }
    return nullptr;
}

void FriendRows::onTouchFriendItem(ui::Widget* card, ui::TouchPhase phase) {
    auto* picture = dynamic_cast<ui::ImageView*>(card);
    // Moves leave the card as it is; a phase other than Began and Moved restores the normal look.
    if (!picture || phase == ui::TouchPhase::Moved)
        return;
    const bool isPressed = phase == ui::TouchPhase::Began;
    picture->loadTexture(isPressed ? "Cubehall/Main/list2.png" : "Cubehall/Main/list.png");
    card->get<ui::Text>("Label_Name").setTextColor(isPressed ? kWhite : kBlack);
    card->get<ui::Text>("Label_LastTime").setTextColor(isPressed ? kWhite : kLastTimeColor);
}
