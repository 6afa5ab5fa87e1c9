/*
 * Looks up a request's headers and arguments, and passes its one answer to the slot behind the
 * responder.
 */
#include "server/http/HttpExchange.h"

namespace server {
std::optional<std::string> HttpRequest::header(std::string_view name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

std::string HttpRequest::argument(std::string_view name) const {
    const auto found = arguments.find(name);
    return found == arguments.end() ? std::string() : found->second;
}

HttpResponder::~HttpResponder() {
    if (m_slot != nullptr)
        send({.status = HttpResponse::kServerError});
}

void HttpResponder::send(HttpResponse response) {
    // Clearing m_slot first keeps the destructor from answering again; a responder already sent or
    // moved from has no slot left to fill.
    std::exchange(m_slot, nullptr)->fill(std::move(response));
}

} // namespace server
