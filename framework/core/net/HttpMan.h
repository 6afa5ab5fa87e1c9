#pragma once

#include "engine/base/Renewable.h"
#include "framework/core/net/HttpThread.h"

#include <map>
#include <vector>

namespace qel {

/// The HTTP service: numbered queues of requests, each served by worker threads of its own.
class HttpMan {
public:
    /// The queues that the framework starts.
    static constexpr int kDownloadQueue = 0;
    static constexpr int kMessageQueue = 1;

    static HttpMan& getInstance();

    /// Starts that many workers on each queue. When one does not start, the service stops and the result is false.
    bool init(const std::map<int, int>& threadsPerQueue);
    /// Waits for the workers and drops the waiting requests unanswered. A worker that is raising an event waits for the
    /// main thread, so that thread must not call this while requests are out.
    void stop();

    /// Queues a request with a limit of `timeout` seconds. On an unknown queue, the handler never hears of it.
    void get(const std::string& url, std::shared_ptr<HttpHandler> handler, int timeout, int queueId);
    void post(const std::string& url, std::string body, std::shared_ptr<HttpHandler> handler, int timeout, int queueId);
    /// Tells the handler at the main thread's next frame that a request which could not be sent has failed, as a worker
    /// tells of one that got no answer, without waiting for the requests of any queue. It does not start, and holds
    /// virtual time until then as a queued request does. Main thread only.
    void refuse(HttpReq request, std::shared_ptr<HttpHandler> handler);

private:
    friend engine::Renewable<HttpMan>;

    HttpMan() = default;

    void enqueue(HttpEntry entry, int queueId);

    std::vector<std::unique_ptr<HttpThread>> m_threads;
    std::map<int, HttpQueue> m_queues;
};

} // namespace qel
