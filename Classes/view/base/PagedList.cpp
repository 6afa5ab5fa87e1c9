#include "Classes/view/base/PagedList.h"

#include "Classes/view/base/UILoading.h"

#include <algorithm>

void PagedList::bind(UIBase& screen, ui::ListView& list, Source source, ui::Widget* emptyNote) {
    m_screen = &screen;
    m_list = &list;
    m_emptyNote = emptyNote;
    m_source = std::move(source);
    showEmptyNote(false);

    list.setBounceEnabled(true);
    list.setGravity(ui::ListView::Gravity::CenterVertical);
    list.setScrollListener([this](ui::ScrollView*, ui::ScrollView::Event event) {
        if (event == ui::ScrollView::Event::BounceBottom)
            showMore();
    });
}

void PagedList::showMore() {
    if (m_list->getItemCount() < m_source.countRecords())
        return addRows();
    // The wait for a page ends with its indicator, which an error or the time limit also takes away.
    if (m_hasAsked && UILoading::isShowing())
        return;
    m_hasAsked = m_source.requestPage(m_list->getItemCount());
    if (m_hasAsked)
        m_screen->startIndicator(localize("Loading..."));
}

void PagedList::onPageArrived() {
    m_hasAsked = false;
    UIBase::stopIndicator();
    addRows();
}

void PagedList::clear() {
    m_list->removeAllItems();
    showEmptyNote(false);
}

void PagedList::addRows() {
    const int shown = m_list->getItemCount();
    const int end = std::min(shown + kRowsAtOnce, m_source.countRecords());
    for (int index = shown; index < end; ++index)
        m_source.addRow(index);
    showEmptyNote(m_list->getItemCount() == 0);
}

void PagedList::showEmptyNote(bool show) {
    if (m_emptyNote)
        m_emptyNote->setVisible(show);
}
