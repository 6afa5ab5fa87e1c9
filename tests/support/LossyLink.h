#pragma once

#include "Classes/logic/requests/MsgMan.h"
#include "framework/core/streams/JsonText.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RemotePlayer.h"

#include <mutex>
#include <string>
#include <vector>

namespace test {

/// A loopback link in front of a game server that loses one of the game's messages on the way there, or only the
/// server's answer to it. Every other request passes as it is.
class LossyLink {
public:
    enum class Loss { Request, Reply };

    /// Leads to the server on that loopback port.
    explicit LossyLink(int serverPort);

    /// "127.0.0.1:PORT", which the server also names as its own in the list of servers.
    [[nodiscard]] std::string host() const;

    /// Counts messages from the next one on, and loses the one of that number, counting from 1, in that way.
    void loseAt(int number, Loss loss);
    /// Counts from the next one on, and loses none.
    void loseNone() { loseAt(0, Loss::Request); }

    /// The types of the messages counted so far, in order.
    [[nodiscard]] std::vector<int> counted() const;
    /// Whether the message to be lost has come by.
    [[nodiscard]] bool hasLost() const;

private:
    LoopbackServer::Response pass(const LoopbackServer::Request& request);

    int m_serverPort;
    mutable std::mutex m_mutex;
    int m_lost = 0;
    Loss m_loss = Loss::Request;
    std::vector<int> m_counted;
    LoopbackServer m_http;
};

/// What the server on that port answers to a request that bypasses any link, sent as the game's player.
template <typename Message>
Answer askBypassing(int serverPort, const auto&... values) {
    Message request = makeRequest<Message>(values...);
    MsgMan::fillBaseInfo(request);
    return postText(serverPort, qel::encodeJson(request));
}

} // namespace test
