#pragma once

#include "server/http/OpenFile.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace server {

/// A request that has arrived whole.
struct HttpRequest {
    std::string method;
    /// Without the query, its escapes decoded.
    std::string path;
    /// As the Host header names it, or else the address and port on which the server listens.
    std::string host;
    /// By their names in lower case.
    std::map<std::string, std::string, std::less<>> headers;
    /// The query's arguments.
    std::map<std::string, std::string, std::less<>> arguments;
    std::string body;

    /// The header of that name, in lower case; nothing when there is none.
    [[nodiscard]] std::optional<std::string> header(std::string_view name) const;
    /// The query's argument of that name; empty when there is none.
    [[nodiscard]] std::string argument(std::string_view name) const;
};

struct HttpResponse {
    static constexpr int kBadRequest = 400;
    static constexpr int kNotFound = 404;
    static constexpr int kTooLarge = 413;
    static constexpr int kServerError = 500;

    int status = 200;
    /// The Content-Type; none when empty.
    std::string type;
    std::string body;
    /// When open, a file that is sent in place of the body.
    OpenFile file;
};

/// Where the answer to a request goes: the server's side of a responder.
class HttpAnswerSlot {
public:
    virtual void fill(HttpResponse response) = 0;

protected:
    virtual ~HttpAnswerSlot() = default;
};

/// Sends the answer to one request, once, from any thread. One that is dropped unsent answers 500, so that no
/// request waits for ever.
class HttpResponder {
public:
    explicit HttpResponder(HttpAnswerSlot& slot) : m_slot(&slot) {}
    HttpResponder(HttpResponder&& other) noexcept : m_slot(std::exchange(other.m_slot, nullptr)) {}
    HttpResponder& operator=(HttpResponder&&) = delete;
    ~HttpResponder();

    void send(HttpResponse response);

private:
    HttpAnswerSlot* m_slot;
};

} // namespace server
