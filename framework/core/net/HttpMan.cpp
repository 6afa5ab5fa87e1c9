/*
 * Sorts requests into numbered queues and runs the workers that empty them. `init` must create a
 * queue before requests for it are accepted, and an accepted entry owns its request and a share of
 * its handler. Refused requests bypass the queues and reach their handler through the main
 * thread's dispatch queue.
 */
#include "framework/core/net/HttpMan.h"

#include "framework/core/events/WEventDispatchQueue.h"

namespace qel {

HttpMan& HttpMan::getInstance() {
    static engine::Renewable<HttpMan> instance;
    return *instance;
}

bool HttpMan::init(const std::map<int, int>& threadsPerQueue) {
    for (const auto& [queueId, threadCount] : threadsPerQueue) {
        // Creates the queue on first use. Workers keep a reference to it, which stays valid as
        // more queues are added, since a map does not move its elements. With {0: 2, 1: 1}, two
        // workers share queue 0 and one serves queue 1.
        HttpQueue& queue = m_queues[queueId];
        for (int started = 0; started < threadCount; ++started) {
            if (!m_threads.emplace_back(std::make_unique<HttpThread>(queue))->start()) {
                stop();
                return false;
            }
        }
    }
    return true;
}

void HttpMan::stop() {
    // Every worker is told to stop before any is woken or waited for, so they wind down together
    // rather than one after another. The threads go before the queues that they refer to.
    for (const auto& thread : m_threads)
        thread->stop();
    for (auto& [queueId, queue] : m_queues)
        queue.wakeAll();
    for (const auto& thread : m_threads)
        thread->waitStop();
    m_threads.clear();
    m_queues.clear();
}

void HttpMan::get(const std::string& url, std::shared_ptr<HttpHandler> handler, int timeout, int queueId) {
    enqueue({.hold = {}, .request = {.url = url}, .handler = std::move(handler), .timeout = timeout}, queueId);
}

void HttpMan::post(const std::string& url, std::string body, std::shared_ptr<HttpHandler> handler, int timeout,
                   int queueId) {
    enqueue({.hold = {},
             .request = {.isPost = true, .url = url, .body = std::move(body)},
             .handler = std::move(handler),
             .timeout = timeout},
            queueId);
}

void HttpMan::refuse(HttpReq request, std::shared_ptr<HttpHandler> handler) {
    WEventDispatchQueue::getInstance().addLater(
        [refused = std::make_shared<const HttpEntry>(
             HttpEntry{.hold = {}, .request = std::move(request), .handler = std::move(handler)})] {
            refused->handler->onResponseFailed(refused->request);
        });
}

void HttpMan::enqueue(HttpEntry entry, int queueId) {
    const auto queue = m_queues.find(queueId);
    if (queue == m_queues.end())
        return;
    queue->second.push(std::make_unique<const HttpEntry>(std::move(entry)));
}

} // namespace qel
