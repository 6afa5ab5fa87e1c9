/*
 * Sorts listeners as they are added, so that a dispatch merely walks a copy of the type's list. A
 * dispatch from another thread goes to the WEventDispatchQueue, and the caller sleeps on the
 * event's signal, which keeps the event alive meanwhile. No lock guards m_listeners, hence the
 * rule that it belongs to the main thread.
 */
#include "framework/core/events/WEventDispatcher.h"

#include "engine/base/Log.h"
#include "framework/core/events/WEventDispatchQueue.h"
#include "framework/core/threads/Thread.h"

#include <algorithm>

namespace qel {

bool WEventDispatcher::WEventCallBackRecord::matches(const void* otherOwner, std::string_view otherTag,
                                                     int otherPriority) const {
    return owner == otherOwner && tag == otherTag && priority == otherPriority;
}

void WEventDispatcher::insert(std::string_view type, WEventCallBackRecord record) {
    auto& records = m_listeners[std::string(type)];
    const auto isSame = [&](const auto& other) { return other.matches(record.owner, record.tag, record.priority); };
    if (std::any_of(records.begin(), records.end(), isSame))
        return;
    // Higher priorities come first: with 10 and 5 present, a 7 lands between them. Equal
    // priorities go by the owner's address, not by the time of adding. Records that differ in
    // their tag alone keep the order in which they were added, because upper_bound places the new
    // one behind its equals.
    const auto isCalledBefore = [](const auto& first, const auto& second) {
        return first.priority != second.priority ? first.priority > second.priority
                                                 : std::less<>()(first.owner, second.owner);
    };
    const auto place = std::upper_bound(records.begin(), records.end(), record, isCalledBefore);
    records.insert(place, std::move(record));
}

void WEventDispatcher::removeEventListener(std::string_view type, const void* owner, std::string_view tag,
                                           int priority) {
    const auto entry = m_listeners.find(type);
    if (entry == m_listeners.end())
        return;
    std::erase_if(entry->second, [&](const auto& record) { return record.matches(owner, tag, priority); });
    // hasEventListener looks for the key alone, so an empty list left here would count as a
    // listener.
    if (entry->second.empty())
        m_listeners.erase(entry);
}

void WEventDispatcher::removeAllForListener(const void* owner) {
    for (auto& [type, records] : m_listeners)
        std::erase_if(records, [owner](const auto& record) { return record.owner == owner; });
    std::erase_if(m_listeners, [](const auto& entry) { return entry.second.empty(); });
}

void WEventDispatcher::removeAllListeners() {
    m_listeners.clear();
}

bool WEventDispatcher::hasEventListener(std::string_view type) const {
    return m_listeners.contains(type);
}

void WEventDispatcher::dispatchEvent(WEvent& event) {
    if (!Thread::isInMainThread()) {
        WEventDispatchQueue::getInstance().add(*this, event);
        event.signal.wait();
        return;
    }
    const auto entry = m_listeners.find(event.type);
    if (entry == m_listeners.end())
        return;
    // After this copy the loop needs neither m_listeners nor the dispatcher, so a callback may
    // change the list or destroy both.
    const std::vector<WEventCallBackRecord> records = entry->second;
    event.target = this;
    for (const auto& record : records)
        record.callback(event);
}

void WEventDispatcher::logWrongClass(const WEvent& event) {
    engine::log("error:WEventDispatcher::dispatchEvent, a listener expects another class of event, type={}",
                event.type);
}

} // namespace qel
