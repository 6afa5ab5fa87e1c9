#pragma once

#include "Classes/logic/model/FriendMan.h"
#include "engine/ui/ListView.h"

/// A row for each of the player's friends, in a list that may hold other rows too.
class FriendRows {
public:
    /// Binds what a screen adds to a new row, given the row's "ImageView_Back".
    using RowBinder = std::function<void(engine::ui::Widget& card)>;

    /// The rows are the list's default items.
    void bind(engine::ui::ListView& list, RowBinder bindRow);

    /// Drops and refreshes rows where they are, and appends new friends, those played longest ago first.
    void updateFriendList();
    [[nodiscard]] bool isEmpty() const { return m_rows.empty(); }
    /// Whose row was touched last; null when that was another kind of row, or the friendship has ended.
    [[nodiscard]] const Friend* getSelectedFriend() const;

    /// Lights a row's card up while a finger is on it.
    static void onTouchFriendItem(engine::ui::Widget* card, engine::ui::TouchPhase phase);

private:
    void addFriendItem(const Friend& buddy);

    engine::ui::ListView* m_list = nullptr;
    RowBinder m_bindRow;
    std::map<int64_t, engine::ui::Widget*> m_rows; ///< By user id.
};
