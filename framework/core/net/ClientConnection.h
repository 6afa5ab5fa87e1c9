#pragma once

#include "framework/core/net/ClientSocket.h"
#include "framework/core/net/WireCoding.h"
#include "framework/core/streams/ProtocolCoder.h"

namespace qel {

/// A lasting TCP connection that carries messages. Set the coder and the wire coding, derive for the callbacks,
/// connect.
///
/// The callbacks run on the socket's threads, one at a time; they may send and close. A subclass calls `close(true)` in
/// its destructor, so that none of them runs while it is taken apart.
class ClientConnection : public WireCoding {
public:
    ClientConnection() = default;
    virtual ~ClientConnection();

    /// Starts connecting to a dotted IPv4 address, with a limit in seconds. An earlier connection is given up unheard.
    [[nodiscard]] bool connect(const std::string& host, uint16_t port, unsigned connectTimeout);
    /// Queues a message, also while connecting. False when it is too long or the connection is closed.
    bool send(const Protocol& message);
    bool send(const std::string& text);
    /// With `ownerGone` no callback follows, not even onClosed, and what is queued is still sent.
    void close(bool ownerGone, CloseReason reason = CloseReason::Requested);

    const ProtocolCoder* coder = nullptr;

protected:
    virtual void onConnected(bool /*success*/) {}
    virtual void onClosed(CloseReason) {}
    virtual void onProtocolError() {}
    /// Decodes the text; one that is no message closes the connection.
    virtual void onNewPacket(const std::string& text);
    virtual void onNewProtocol(std::unique_ptr<Protocol>) {}

private:
    friend class ClientSocket;

    void onNewPackets(const ClientSocket& source, const std::vector<std::string>& bodies);

    Mutex m_socketMutex;
    std::shared_ptr<ClientSocket> m_socket;
    /// Kept after a close, because until it has ended it may call back. Letting go of it then always meets the lock
    /// that its callbacks hold, even once it has ended, so that its last callback is over before this connection goes.
    std::shared_ptr<ClientSocket> m_lastSocket;
};

} // namespace qel
