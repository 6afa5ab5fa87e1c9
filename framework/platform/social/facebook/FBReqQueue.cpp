/*
 * Keeps the request being served in m_current and the others in m_pending. An answer empties
 * m_current, raises the outcome, and then submitReq() moves the next one up.
 */
#include "framework/platform/social/facebook/FBReqQueue.h"

#include <utility>

namespace qel {

FBReqQueue& FBReqQueue::getInstance() {
    static engine::Renewable<FBReqQueue> instance;
    return *instance;
}

void FBReqQueue::pushReq(std::unique_ptr<FBReq> request) {
    m_pending.push_back(std::move(request));
    submitReq();
}

void FBReqQueue::shiftReq(std::unique_ptr<FBReq> request) {
    if (m_current)
        m_pending.push_front(std::move(m_current));
    m_pending.push_front(std::move(request));
    submitReq();
}

void FBReqQueue::submitReq() {
    while (!m_current && !m_pending.empty()) {
        m_current = std::move(m_pending.front());
        m_pending.pop_front();
        // The temporary from std::exchange keeps the request alive until its listeners have run;
        // then the loop tries the next one.
        if (!m_current->submit())
            std::exchange(m_current, nullptr)->failed(false);
    }
}

void FBReqQueue::clearReqs(bool cancelled) {
    // Both places are emptied before any listener runs, so a request that a listener queues is
    // served and not failed with the old ones.
    auto requests = std::exchange(m_pending, {});
    if (m_current)
        requests.push_front(std::move(m_current));
    for (const auto& request : requests)
        request->failed(cancelled);
}

void FBReqQueue::reqResponseSuccess(const std::string& response) {
    // An answer that comes while nothing is current is dropped.
    if (const auto request = std::exchange(m_current, nullptr)) {
        if (request->onResponse(response))
            request->succeed();
        else
            request->failed(false);
    }
    submitReq();
}

void FBReqQueue::reqCancel(bool clearAll) {
    failCurrent(true, clearAll);
}

void FBReqQueue::reqResponseFailed(bool clearAll) {
    failCurrent(false, clearAll);
}

void FBReqQueue::failCurrent(bool cancelled, bool clearAll) {
    if (clearAll)
        return clearReqs(cancelled);
    if (const auto request = std::exchange(m_current, nullptr))
        request->failed(cancelled);
    submitReq();
}

} // namespace qel
