/*
 * Packs outgoing messages for the current ClientSocket and turns the bodies that come back into
 * callbacks. Text passes through encode, pack and the socket's queue on the way out, and through
 * unpack and decode on the way in. m_socketMutex guards the two socket pointers; sending and
 * closing work on a copy taken under it.
 */
#include "framework/core/net/ClientConnection.h"

#include "engine/base/Log.h"

#include <utility>

namespace qel {

ClientConnection::~ClientConnection() {
    close(true);
}

bool ClientConnection::connect(const std::string& host, uint16_t port, unsigned connectTimeout) {
    close(true);
    // Held until the socket is known, since its first callback may already send.
    const ScopedMutex lock(m_socketMutex);
    m_socket = std::make_shared<ClientSocket>(*this, connectTimeout);
    if (!m_socket->connect(host, port))
        m_socket.reset();
    m_lastSocket = m_socket;
    return m_socket != nullptr;
}

bool ClientConnection::send(const Protocol& message) {
    std::string text;
    coder->encode(message, text);
    return send(text);
}

bool ClientConnection::send(const std::string& text) {
    // The copy keeps the socket alive while the text is packed outside the lock, even if another
    // thread closes the connection meanwhile.
    const auto socket = [this] {
        const ScopedMutex lock(m_socketMutex);
        return m_socket;
    }();
    if (!socket) {
        engine::log("error:ClientConnection::send, connection is in closed state");
        return false;
    }
    const auto body = pack(text);
    if (!body) {
        engine::log("error:ClientConnection::send, compress failed, length={}", text.size());
        return false;
    }
    // The limit applies to the packed body, so a text of more than 65536 bytes still goes out if
    // it packs to that or less.
    if (body->size() > ClientSocket::kMaxBodySize) {
        engine::log("error:ClientConnection::send, protocol length invalid, length={}", body->size());
        return false;
    }
    return socket->send(*body);
}

void ClientConnection::close(bool ownerGone, CloseReason reason) {
    // The lock ends before the socket is called. A callback holds the socket's state mutex and may
    // want this lock for a send, so waiting for that mutex with this lock held could block both
    // threads for good.
    const auto socket = [&] {
        const ScopedMutex lock(m_socketMutex);
        auto open = std::exchange(m_socket, nullptr);
        return ownerGone ? std::exchange(m_lastSocket, nullptr) : open;
    }();
    if (socket && ownerGone)
        socket->onConnectionDeleted();
    else if (socket)
        socket->close(reason);
}

void ClientConnection::onNewPackets(const ClientSocket& source, const std::vector<std::string>& bodies) {
    for (const std::string& body : bodies) {
        // A callback may have given the socket up, or destroyed this connection.
        if (!source.hasConnection())
            return;
        onNewPacket(unpack(body));
    }
}

void ClientConnection::onNewPacket(const std::string& text) {
    if (auto message = coder->decode(text))
        return onNewProtocol(std::move(message));
    engine::log("error:ClientConnection::onNewPacket, received invalid protocol");
    onProtocolError();
    close(false);
}

} // namespace qel
