#pragma once

#include <memory>
#include <string>

namespace qel {

/// What a handler is told about its request.
struct HttpReq {
    bool isPost = false;
    std::string url;
    std::string body;
};

/// Hears how a request goes, on the worker thread that performs it, or on the main thread for one that was refused
/// before it was sent. A request shares the ownership of its handler, so a handler lives in a `shared_ptr` and its
/// creator may let go of it at any time.
class HttpHandler : public std::enable_shared_from_this<HttpHandler> {
public:
    virtual ~HttpHandler() = default;

    virtual void onRequestStart(const HttpReq&) {}
    virtual void onResponseSuccess(const HttpReq& request, const std::string& body) = 0;
    virtual void onResponseFailed(const HttpReq& request) = 0;
};

} // namespace qel
