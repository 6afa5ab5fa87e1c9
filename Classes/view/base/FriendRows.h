#pragma once

#include "Classes/logic/model/FriendMan.h"
#include "engine/ui/ListView.h"

/// A row for each of the player's friends, in a list that may hold other rows too.
class FriendRows {
public:
    /// Of the friends' last matches, in a list that is filled afresh.
    enum class Order { RecentFirst, RecentLast };
    /// Binds what a screen adds to a new row, given the row's "ImageView_Back".
    using RowBinder = std::function<void(engine::ui::Widget& card, const Friend& buddy)>;

    /// The rows are the list's default items, and go below those that it has now.
    void bind(engine::ui::ListView& list, Order order, RowBinder bindRow);

    /// Drops and refreshes rows where they are, and adds those of new friends at the recent end.
    void updateFriendList();
    [[nodiscard]] bool isEmpty() const { return m_rows.empty(); }
    [[nodiscard]] bool shows(int64_t friendId) const { return m_rows.contains(friendId); }
    /// Whose row was touched last; null when that was another kind of row, or the friendship has ended.
    [[nodiscard]] const Friend* getSelectedFriend() const;

    /// Lights a row's card up while a finger is on it.
    static void onTouchFriendItem(engine::ui::Widget* card, engine::ui::TouchPhase phase);

private:
    using RowMap = std::map<int64_t, engine::ui::Widget*>;

    void addFriendItem(const Friend& buddy);
    /// Gives the row after it.
    RowMap::iterator removeFriendItem(RowMap::iterator row);

    engine::ui::ListView* m_list = nullptr;
    Order m_order = Order::RecentFirst;
    int m_fixedRows = 0;
    RowBinder m_bindRow;
    RowMap m_rows; ///< By user id.
};
