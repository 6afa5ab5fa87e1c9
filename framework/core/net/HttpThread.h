#pragma once

#include "engine/base/Clock.h"
#include "framework/core/net/HttpHandler.h"
#include "framework/core/threads/BlockingQueue.h"
#include "framework/core/threads/Thread.h"

namespace qel {

/// One request, from when it is queued until its handler has heard the outcome. Virtual time stands still meanwhile.
struct HttpEntry {
    engine::Clock::Hold hold;
    HttpReq request;
    std::shared_ptr<HttpHandler> handler;
    int timeout = 0;
};

using HttpQueue = BlockingQueue<std::unique_ptr<const HttpEntry>>;

/// A worker that performs the requests of one queue.
class HttpThread : public Thread {
public:
    explicit HttpThread(HttpQueue& queue) : m_queue(queue) {}

private:
    int run() override;

    HttpQueue& m_queue;
};

} // namespace qel
