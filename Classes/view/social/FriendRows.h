#pragma once

#include "Classes/logic/model/FriendMan.h"
#include "Classes/view/base/EngineNames.h"

/// Keeps a row for each of my friends in a list view, below the rows that the layout has put there. A row is a clone of
/// the list's item model, which is a `friendRow` of social.style.
class FriendRows {
public:
    /// Of the friends' last matches, in a list that is filled afresh. A friend who is shown already keeps the row.
    enum class Order { RecentFirst, RecentLast };
    /// Binds the taps of a new row's "ImageView_Back".
    using RowBinder = std::function<void(ui::Widget& card, const Friend& buddy)>;

    void bind(ui::ListView& list, Order order, RowBinder bindRow);
    /// Removes, refreshes and adds rows until they show these friends.
    void updateFriendList(const FriendMan& friends);

    [[nodiscard]] bool isEmpty() const { return m_friendIds.empty(); }
    [[nodiscard]] bool shows(int64_t friendId) const;

private:
    void addFriendItem(const Friend& buddy);
    void updateFriendItem(int index, const Friend& buddy);
    void removeFriendItem(int index);

    ui::ListView* m_list = nullptr;
    Order m_order = Order::RecentFirst;
    RowBinder m_bindRow;
    int m_fixedRows = 0;
    /// Entry i belongs to row i + m_fixedRows.
    std::vector<int64_t> m_friendIds;
};
