#pragma once

#include "engine/ui/ListView.h"

#include <functional>

class UIBase;

/// A list that grows as the player pulls at its end: first by the records that the model holds, ten at a time, and
/// then by a page from the server.
class PagedList {
public:
    static constexpr int kRowsAtOnce = 10;

    PagedList() = default;
    PagedList(const PagedList&) = delete;
    PagedList& operator=(const PagedList&) = delete;
    ~PagedList();

    /// Where the rows come from.
    struct Source {
        /// How many records the model holds.
        std::function<int()> countRecords;
        /// Appends the row of that record to the list.
        std::function<void(int index)> addRow;
        /// Asks the server for what follows that many records; false when nothing was sent.
        std::function<bool(int held)> requestPage;
    };

    /// Makes the list bounce and takes its scroll events. `emptyNote` shows while an answer has left it without rows.
    void bind(UIBase& screen, engine::ui::ListView& list, Source source, engine::ui::Widget* emptyNote = nullptr);

    /// What a bounce at the bottom does; also gives the first page. No page is asked for while one is on its way: until
    /// it arrives, the server answers with an error, or the time in which a reply can come has passed.
    void onListBounceBottom();
    /// The model has taken in a page: ends the wait and shows the first of its rows.
    void onPageArrived();
    /// Removes every row.
    void clear();

private:
    void addRows();
    void showEmptyNote(bool show);
    void endWait();

    UIBase* m_screen = nullptr;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Widget* m_emptyNote = nullptr;
    Source m_source;
    bool m_hasAsked = false;
};
