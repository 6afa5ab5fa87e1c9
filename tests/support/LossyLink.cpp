/*
 * Stands between the game and its server, forwards requests, and answers 503 in place of one
 * chosen message or its reply. Every request comes through pass, which counts those that typeOf
 * recognises as messages. The mutex covers the count and the choice, but not the forwarding, so a
 * slow server does not hold up the test's questions.
 */
#include "tests/support/LossyLink.h"

#include "framework/core/net/WireCoding.h"
#include "framework/core/streams/JsonText.h"

#include <httplib.h>
#include <json/value.h>

namespace test {
namespace {

constexpr int kUnavailable = 503;
constexpr int kBadGateway = 502;

/// The type of a message as the game sends it; 0 for anything else.
int typeOf(const LoopbackServer::Request& request) {
    Json::Value message;
    if (request.method != "POST" || !qel::parseJson(qel::WireCoding::ofServer().unpack(request.body), message))
        return 0;
    return message["type"].asInt();
}

} // namespace

// m_http is declared last and so destroyed first, which ends its threads before the mutex and the
// counts they use are gone.
LossyLink::LossyLink(int serverPort) : m_serverPort(serverPort) {
    m_http.onAny(std::bind_front(&LossyLink::pass, this));
}

std::string LossyLink::host() const {
    return m_http.url().substr(std::string_view("http://").size());
}

void LossyLink::loseAt(int number, Loss loss) {
    const std::scoped_lock lock(m_mutex);
    m_lost = number;
    m_loss = loss;
    m_counted.clear();
}

std::vector<int> LossyLink::counted() const {
    const std::scoped_lock lock(m_mutex);
    return m_counted;
}

bool LossyLink::hasLost() const {
    const std::scoped_lock lock(m_mutex);
    // A number of 0 means that nothing is to be lost, so the answer is then false.
    return m_lost > 0 && std::ssize(m_counted) >= m_lost;
}

LoopbackServer::Response LossyLink::pass(const LoopbackServer::Request& request) {
    bool losesReply = false;
    if (const int type = typeOf(request)) {
        const std::scoped_lock lock(m_mutex);
        m_counted.push_back(type);
        // With loseAt(2, ...), the sizes 1, 2 and 3 are compared with 2, so just the second
        // message is lost. With 0 none is, as the size is at least 1 here.
        const bool isLost = std::ssize(m_counted) == m_lost;
        if (isLost && m_loss == Loss::Request)
            return {.status = kUnavailable};
        // A lost reply still lets the request go to the server, which acts on it; the game learns
        // only of a failure.
        losesReply = isLost;
    }

    httplib::Client server("127.0.0.1", m_serverPort);
    server.set_tcp_nodelay(true);
    // The server names the host that the game asked for as the home of its other services.
    const httplib::Headers headers = {{"Host", host()}};
    const httplib::Result answer = request.method == "POST"
                                       ? server.Post(request.path, headers, request.body, "application/octet-stream")
                                       : server.Get(request.path, headers);
    // The status 502 tells an unreachable server from a loss made on purpose.
    if (!answer)
        return {.status = kBadGateway};
    if (losesReply)
        return {.status = kUnavailable};
    return {.body = answer->body, .status = answer->status};
}

} // namespace test
