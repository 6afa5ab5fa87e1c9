/*
 * Performs at most one request per pass and reports its start and outcome to the handler on this
 * thread.
 */
#include "framework/core/net/HttpThread.h"

#include "framework/core/net/HttpCurl.h"

namespace qel {
namespace {

/// Bounds how long a stopping worker lingers.
constexpr int kPopTimeoutMs = 1000;

} // namespace

int HttpThread::run() {
    std::unique_ptr<const HttpEntry> entry;
    // A wait that yields nothing ends the pass, so an idle worker does not stay blocked here.
    if (!m_queue.pop(entry, kPopTimeoutMs, false))
        return kRunAgain;

    const HttpReq& request = entry->request;
    entry->handler->onRequestStart(request);
    std::string response;
    const bool succeeded = request.isPost ? HttpCurl::post(request.url, request.body, response, entry->timeout)
                                          : HttpCurl::get(request.url, response, entry->timeout);
    if (succeeded)
        entry->handler->onResponseSuccess(request, response);
    else
        entry->handler->onResponseFailed(request);
    // The entry dies on return, which gives up the worker's share of the handler and lets virtual
    // time go on.
    return kRunAgain;
}

} // namespace qel
