#pragma once

#include "framework/core/threads/Signal.h"
#include "framework/core/threads/Thread.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qel {

class ClientConnection;

/// Why a connection has ended, or None while it is open.
enum class CloseReason { None, ByPeer, Requested, Error };

/// The socket of a ClientConnection, with one thread that reads and one that writes. A packet is its body's length as
/// four big-endian bytes, then the body. The socket keeps itself alive until both threads have ended.
class ClientSocket : public std::enable_shared_from_this<ClientSocket> {
public:
    static constexpr size_t kMaxBodySize = 65536;

    ClientSocket(ClientConnection& connection, unsigned connectTimeout);

    [[nodiscard]] bool connect(const std::string& host, uint16_t port);
    bool send(const std::string& body);
    /// A requested close first sends what is queued; any other ends the connection at once.
    void close(CloseReason reason);
    /// Requests a close. Once it has returned, no callback is running on another thread and none will start.
    void onConnectionDeleted();
    [[nodiscard]] CloseReason isClosed() const { return m_closeReason; }
    /// False once the connection has let go. Only a callback may ask.
    [[nodiscard]] bool hasConnection() const { return m_connection != nullptr; }

private:
    enum class LinkState { Idle, Connecting, Connected };

    /// Reads until the connection closes.
    class ClientSocketReadThread : public Thread {
    public:
        explicit ClientSocketReadThread(ClientSocket& socket) : m_socket(socket) {}

    private:
        int run() override { return m_socket.readPass() ? kRunAgain : kFinished; }

        ClientSocket& m_socket;
    };

    /// The last to run. Its clean-up may destroy the socket, and so this very object.
    class ClientSocketWriteThread : public Thread {
    public:
        explicit ClientSocketWriteThread(ClientSocket& socket) : m_socket(socket) {}

    private:
        int run() override;

        ClientSocket& m_socket;
    };

    /// Runs an action under the state mutex, which a callback that closes the connection already holds.
    void withState(const std::function<void()>& action);
    void callBack(const std::function<void(ClientConnection&)>& callback);
    void closeWithoutMutex(CloseReason reason);
    void wakeWriter();

    // Each pass returns false when its thread is done.
    [[nodiscard]] bool readPass();
    void doRead();
    [[nodiscard]] bool writePass();
    /// Waits for the outcome of connecting, and reports it.
    void checkWrite();
    void topUpWriteBuffer();
    void doWrite();
    void releaseDescriptor();
    void destroy();

    int m_descriptor = -1;
    const unsigned m_connectTimeout;
    std::shared_ptr<ClientSocket> m_selfRef;

    /// Held for every change of the next three, and throughout a callback.
    Mutex m_stateMutex;
    ClientConnection* m_connection;
    std::atomic<LinkState> m_linkState = LinkState::Idle;
    std::atomic<CloseReason> m_closeReason = CloseReason::None;
    std::atomic<Thread::Id> m_stateOwner = 0;
    Signal m_connectEnded{false};

    Mutex m_queueMutex;
    Cond m_queueChanged;
    std::deque<std::string> m_sendQueue;

    std::string m_readBuffer;
    std::string m_writeBuffer;
    ClientSocketReadThread m_readThread{*this};
    ClientSocketWriteThread m_writeThread{*this};
};

} // namespace qel
