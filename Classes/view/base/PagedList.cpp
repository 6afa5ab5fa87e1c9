/*
 * Fills a list in portions from records that m_source counts and turns into rows. Reaching the
 * bottom first shows records already held; once they all have rows it asks for another page.
 * m_hasAsked then blocks a second request until the page arrives, a protocol error comes or the
 * wait runs out.
 */
#include "Classes/view/base/PagedList.h"

#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/events/Events.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/base/UIBase.h"

#include <algorithm>

namespace {

constexpr auto kPageWait = "pageWait";

} // namespace

PagedList::~PagedList() {
    // The error listener captures `this`, so it must not outlive the object.
    EventMan::getInstance().removeAllForListener(this);
}

void PagedList::bind(UIBase& screen, ui::ListView& list, Source source, ui::Widget* emptyNote) {
    m_screen = &screen;
    m_list = &list;
    m_emptyNote = emptyNote;
    m_source = std::move(source);
    showEmptyNote(false);
    EventMan::getInstance().addEventListener(kEventTypeProtocolError, this, [this] { endWait(); });

    list.setBounceEnabled(true);
    list.setGravity(ui::ListView::Gravity::CenterVertical);
    list.setScrollListener([this](ui::ScrollView*, ui::ScrollView::Event event) {
        if (event == ui::ScrollView::Event::BounceBottom)
            onListBounceBottom();
    });
}

void PagedList::onListBounceBottom() {
    // With 10 rows and 25 records no request is needed; with 25 of each, requestPage is called
    // with 25.
    if (m_list->getItemCount() < m_source.countRecords())
        return addRows();
    // Another page asked for now could arrive as well, and its rows would show twice.
    if (m_hasAsked)
        return;
    m_hasAsked = m_source.requestPage(m_list->getItemCount());
    if (!m_hasAsked)
        return;
    m_screen->startIndicator(localize("Loading..."));
    // By then the reply has come, or the request has been given up.
    m_screen->scheduleOnce(kPageWait, MsgMan::kTimeoutSeconds, [this] { m_hasAsked = false; });
}

void PagedList::onPageArrived() {
    endWait();
    UIBase::stopIndicator();
    addRows();
}

void PagedList::endWait() {
    m_hasAsked = false;
    // The timer is cancelled too, or it could clear the flag of a later request.
    if (m_screen)
        m_screen->unschedule(kPageWait);
}

void PagedList::clear() {
    m_list->removeAllItems();
    showEmptyNote(false);
}

void PagedList::addRows() {
    // The row count doubles as the index of the next record, so the list must hold nothing but
    // record rows.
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
