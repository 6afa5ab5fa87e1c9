#pragma once

#include "engine/base/Renewable.h"
#include "framework/platform/social/facebook/FBReq.h"

#include <deque>
#include <memory>

namespace qel {

/// Serves the Facebook requests one at a time, on the main thread.
/// A request leaves the queue before its outcome is raised, so its listeners may use the queue freely.
class FBReqQueue {
public:
    static FBReqQueue& getInstance();

    void pushReq(std::unique_ptr<FBReq> request);
    /// Serves the request at once. The one that it displaces is submitted again after it.
    void shiftReq(std::unique_ptr<FBReq> request);
    void submitReq();
    /// Fails every request.
    void clearReqs(bool cancelled);

    // The answers of the Java part to the current request. With `clearAll` the waiting ones share its fate.
    void reqResponseSuccess(const std::string& response);
    void reqCancel(bool clearAll);
    void reqResponseFailed(bool clearAll);

private:
    friend engine::Renewable<FBReqQueue>;

    FBReqQueue() = default;

    void failCurrent(bool cancelled, bool clearAll);

    std::deque<std::unique_ptr<FBReq>> m_pending;
    std::unique_ptr<FBReq> m_current;
};

} // namespace qel
