/*
 * Mirrors a friend list into the rows of a list view, with m_friendIds recording which friend
 * holds which row. updateFriendList first drops or refreshes the rows at hand and then inserts the
 * missing friends. bind has to come before that, because it supplies the list, the order and the
 * callback for new rows.
 */
#include "Classes/view/social/FriendRows.h"

#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/logic/text/Localize.h"

#include <algorithm>

namespace {

constexpr Color kNameColor{0, 0, 0};
constexpr Color kLastTimeColor{120, 120, 120};

void onTouchFriendItem(ui::ImageView& card, ui::TouchPhase phase) {
    // A drag leaves the card as it is. Began gives it the pressed look, and a later phase other
    // than Moved takes that back.
    if (phase == ui::TouchPhase::Moved)
        return;
    const bool isDown = phase == ui::TouchPhase::Began;
    card.loadTexture(isDown ? "Cubehall/Main/list2.png" : "Cubehall/Main/list.png");
    card.get<ui::Text>("Label_Name").setTextColor(isDown ? engine::kWhite : kNameColor);
    card.get<ui::Text>("Label_LastTime").setTextColor(isDown ? engine::kWhite : kLastTimeColor);
}

std::string describeLastMatch(const Friend& buddy) {
    return buddy.lastMatchTime <= 0 ? localize("friend.neverplayed")
                                    : localize("friend.lasttime", GameUtil::getTimeDesc(buddy.lastMatchTime));
}

} // namespace

void FriendRows::bind(ui::ListView& list, Order order, RowBinder bindRow) {
    m_list = &list;
    m_order = order;
    m_bindRow = std::move(bindRow);
    // The rows counted here are treated as the layout's own from now on, so bind must run before a
    // friend's row is added.
    m_fixedRows = list.getItemCount();
}

bool FriendRows::shows(int64_t friendId) const {
    return std::ranges::find(m_friendIds, friendId) != m_friendIds.end();
}

void FriendRows::updateFriendList(const FriendMan& friends) {
    // The index moves on only past a kept row, since a removal brings the next friend to the same
    // index.
    for (int index = 0; index < std::ssize(m_friendIds);) {
        if (const Friend* buddy = friends.getFriendByID(m_friendIds[index]))
            updateFriendItem(index++, *buddy);
        else
            removeFriendItem(index);
    }

    std::vector<const Friend*> sorted = friends.getAllFriends();
    // Ascending order suits both settings: times 5 and 9 inserted at the top in turn read 9, 5,
    // while appended they read 5, 9. The id decides between equal times.
    std::ranges::sort(sorted, {}, [](const Friend* buddy) { return std::pair(buddy->lastMatchTime, buddy->id); });
    for (const Friend* buddy : sorted) {
        if (!shows(buddy->id))
            addFriendItem(*buddy);
    }
}

void FriendRows::addFriendItem(const Friend& buddy) {
    const int index = m_order == Order::RecentFirst ? 0 : static_cast<int>(m_friendIds.size());
    m_friendIds.insert(m_friendIds.begin() + index, buddy.id);
    auto& card = m_list->insertDefaultItem(m_fixedRows + index)->get<ui::ImageView>("ImageView_Back");
    updateFriendItem(index, buddy);
    card.get<ui::Text>("Label_LastTime").setString(describeLastMatch(buddy));
    card.setTouchListener([&card](ui::Widget*, ui::TouchPhase phase) { onTouchFriendItem(card, phase); });
    m_bindRow(card, buddy);
}

void FriendRows::updateFriendItem(int index, const Friend& buddy) {
    const ui::Widget& card = m_list->getItem(m_fixedRows + index)->get("ImageView_Back");
    card.get<ui::Text>("Label_Name").setString(buddy.name);
    PortraitHelper::getInstance().loadPortrait(&card.get<ui::ImageView>("ImageView_Portrait"), buddy.portrait);
}

void FriendRows::removeFriendItem(int index) {
    // Id and row leave together; otherwise the ids after this one would point one row too far.
    m_friendIds.erase(m_friendIds.begin() + index);
    m_list->removeItem(m_fixedRows + index);
}
