/*
 * Runs a non-blocking socket with two threads that work in passes. The write thread finishes the
 * connecting, then moves packets from m_sendQueue through m_writeBuffer to the system; the read
 * thread waits for m_connectEnded, then gathers bytes in m_readBuffer and hands complete bodies to
 * the connection. Whoever closes merely sets m_closeReason and wakes the writer, which reports the
 * end, stops the reader and frees the descriptor. m_stateMutex covers state changes and callbacks,
 * m_queueMutex the queue.
 */
#include "framework/core/net/ClientSocket.h"

#include "engine/base/Log.h"
#include "framework/core/net/ClientConnection.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <utility>

namespace qel {
namespace {

using Length = uint32_t;

// 4 + 65536 = 65540 bytes, which bounds the read buffer and is the limit up to which the write
// buffer is filled.
constexpr size_t kMaxPacketSize = sizeof(Length) + ClientSocket::kMaxBodySize;
constexpr int kSystemBufferSize = 1638400;
constexpr std::chrono::milliseconds kPassTime{3000};

/// What has happened on a descriptor within the time: nothing, the events that were asked for, or an error.
short waitFor(int descriptor, short events, std::chrono::milliseconds time) {
    pollfd watched{descriptor, events, 0};
    // poll takes an int of milliseconds, so a connect timeout of 3000000 seconds is cut to INT_MAX
    // instead of overflowing. A signal that interrupts the wait is no error, and the wait starts
    // anew.
    while (poll(&watched, 1, static_cast<int>(std::min<int64_t>(time.count(), INT_MAX))) < 0) {
        if (errno != EINTR)
            return POLLNVAL;
    }
    return watched.revents;
}

bool isWorthRetrying(int error) {
    return error == EAGAIN || error == EINTR;
}

void setOption(int descriptor, int option, int value) {
    setsockopt(descriptor, SOL_SOCKET, option, &value, sizeof value);
}

// A body of 5 bytes becomes 9: 00 00 00 05, then the body.
std::string packetOf(const std::string& body) {
    const Length length = htonl(static_cast<Length>(body.size()));
    return std::string(reinterpret_cast<const char*>(&length), sizeof length) + body;
}

/// Moves the bodies of the complete packets out of a buffer. False at a length that no packet can have.
bool cutPackets(std::string& buffer, std::vector<std::string>& bodies) {
    // The view advances and the buffer is erased once at the end. With 9 bytes that hold a length
    // of 3, its body and 2 bytes more, one body is taken and the 2 bytes stay for the next read.
    std::string_view rest = buffer;
    while (rest.size() >= sizeof(Length)) {
        Length length = 0;
        std::memcpy(&length, rest.data(), sizeof length);
        length = ntohl(length);
        if (length > ClientSocket::kMaxBodySize) {
            engine::log("error:ClientSocket::doRead, protocol length invalid, length={}", length);
            return false;
        }
        if (rest.size() < sizeof length + length)
            break;
        bodies.emplace_back(rest.substr(sizeof length, length));
        rest.remove_prefix(sizeof length + length);
    }
    buffer.erase(0, buffer.size() - rest.size());
    return true;
}

} // namespace

ClientSocket::ClientSocket(ClientConnection& connection, unsigned connectTimeout)
    : m_connectTimeout(connectTimeout), m_connection(&connection) {}

bool ClientSocket::connect(const std::string& host, uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        engine::log("error:ClientSocket::inet_pton failed: {}:{}", host, port);
        return false;
    }
    m_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_descriptor < 0) {
        engine::log("error:ClientSocket::create socket failed");
        return false;
    }
    setOption(m_descriptor, SO_REUSEADDR, 1);
    setOption(m_descriptor, SO_RCVBUF, kSystemBufferSize);
    setOption(m_descriptor, SO_SNDBUF, kSystemBufferSize);
    // The write thread learns the outcome, even of a call that fails at once.
    static_cast<void>(::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address));

    // Both are set before the threads start, since the writer acts on the link state and may let
    // go of m_selfRef at its end.
    m_linkState = LinkState::Connecting;
    m_selfRef = shared_from_this();
    if (m_readThread.start() && m_writeThread.start())
        return true;
    close(CloseReason::Error);
    releaseDescriptor();
    destroy();
    return false;
}

bool ClientSocket::send(const std::string& body) {
    // Tested under the lock, so that the write thread never ends a requested close with a packet accepted and unsent.
    const ScopedMutex lock(m_queueMutex);
    if (m_closeReason != CloseReason::None) {
        engine::log("error:ClientSocket::send: socket is in closed state");
        return false;
    }
    m_sendQueue.push_back(packetOf(body));
    m_queueChanged.broadcast();
    return true;
}

void ClientSocket::close(CloseReason reason) {
    withState([&] { closeWithoutMutex(reason); });
    wakeWriter();
}

void ClientSocket::onConnectionDeleted() {
    withState([this] {
        closeWithoutMutex(CloseReason::Requested);
        m_connection = nullptr;
    });
    wakeWriter();
}

// A requested close never replaces an earlier reason, while ByPeer and Error do. It also leaves a
// link that is still connecting as it is, so that the writer can finish connecting and send what
// is queued.
void ClientSocket::closeWithoutMutex(CloseReason reason) {
    const bool isRequested = reason == CloseReason::Requested;
    if (!isRequested || m_closeReason == CloseReason::None)
        m_closeReason = reason;
    if (!isRequested || m_linkState != LinkState::Connecting)
        m_linkState = LinkState::Idle;
}

void ClientSocket::wakeWriter() {
    // The writer tests the close reason under this mutex, but the reason changes under another.
    // Without the lock the broadcast could fall between its test and its wait, and a close would
    // go unnoticed for up to kPassTime.
    const ScopedMutex lock(m_queueMutex);
    m_queueChanged.broadcast();
}

void ClientSocket::withState(const std::function<void()>& action) {
    // No lock is needed for this test: the owner can equal this thread's id only if this thread
    // set it, further up its own stack.
    if (m_stateOwner == Thread::getCurrentThreadId())
        return action();
    const ScopedMutex lock(m_stateMutex);
    m_stateOwner = Thread::getCurrentThreadId();
    action();
    m_stateOwner = 0;
}

void ClientSocket::callBack(const std::function<void(ClientConnection&)>& callback) {
    withState([&] {
        // Tested and used under one lock, so onConnectionDeleted on another thread waits until the
        // callback is over.
        if (m_connection)
            callback(*m_connection);
    });
}

bool ClientSocket::readPass() {
    m_connectEnded.wait();
    if (m_closeReason != CloseReason::None)
        return false;
    const short events = waitFor(m_descriptor, POLLIN, kPassTime);
    if (events & POLLNVAL)
        close(CloseReason::Error);
    else if (events && m_linkState == LinkState::Connected)
        doRead();
    return true;
}

void ClientSocket::doRead() {
    // cutPackets leaves less than a complete packet behind, so held is below kMaxPacketSize and
    // there is room to read. With no room recv would return 0, which is taken for a close by the
    // peer.
    const size_t held = m_readBuffer.size();
    m_readBuffer.resize(kMaxPacketSize);
    const ssize_t count = recv(m_descriptor, m_readBuffer.data() + held, kMaxPacketSize - held, 0);
    // Taken before the resize, which might change errno.
    const bool hasFailed = count < 0 && !isWorthRetrying(errno);
    m_readBuffer.resize(held + std::max<ssize_t>(count, 0));
    if (hasFailed || count == 0)
        return close(hasFailed ? CloseReason::Error : CloseReason::ByPeer);

    std::vector<std::string> bodies;
    const bool isSound = cutPackets(m_readBuffer, bodies);
    // Packets ahead of an invalid length are still delivered before the connection closes.
    if (!bodies.empty())
        callBack([&](ClientConnection& connection) { connection.onNewPackets(*this, bodies); });
    if (!isSound)
        close(CloseReason::Error);
}

int ClientSocket::ClientSocketWriteThread::run() {
    ClientSocket& socket = m_socket;
    if (socket.writePass())
        return kRunAgain;
    socket.callBack([&socket](ClientConnection& connection) {
        // Cleared first, so that onClosed is the last callback, even if it closes or destroys the
        // connection.
        socket.m_connection = nullptr;
        connection.onClosed(socket.m_closeReason);
    });
    socket.releaseDescriptor();
    socket.destroy();
    return kVanish;
}

bool ClientSocket::writePass() {
    const CloseReason reason = m_closeReason;
    if (reason != CloseReason::None && reason != CloseReason::Requested)
        return false;
    if (m_linkState == LinkState::Connecting) {
        checkWrite();
        return true;
    }
    topUpWriteBuffer();
    // With nothing left to send, a requested close is complete, while an open connection goes on
    // to the next pass. A close that arrives during the wait is seen then, since reason was read
    // before it.
    if (m_writeBuffer.empty())
        return reason == CloseReason::None;
    doWrite();
    return true;
}

void ClientSocket::checkWrite() {
    const short events = waitFor(m_descriptor, POLLOUT, std::chrono::seconds(m_connectTimeout));
    int error = 0;
    socklen_t size = sizeof error;
    // A timeout gives 0, and a refused connection may set POLLERR beside POLLOUT, so only POLLOUT
    // alone goes on to SO_ERROR, which holds the outcome of the connect.
    const bool success =
        events == POLLOUT && getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;

    withState([&] {
        // An Error close has already ended the attempt, and onConnected is not called.
        if (m_linkState != LinkState::Connecting)
            return;
        if (success)
            m_linkState = LinkState::Connected;
        else
            closeWithoutMutex(CloseReason::Error);
        callBack([success](ClientConnection& connection) { connection.onConnected(success); });
    });
    // Sent after onConnected has returned, so no packet is delivered before it. After a failure it
    // lets the reader see the close reason and end.
    m_connectEnded.broadcast();
}

void ClientSocket::topUpWriteBuffer() {
    const ScopedMutex lock(m_queueMutex);
    m_queueChanged.wait(m_queueMutex, kPassTime.count(), [this] {
        return !m_writeBuffer.empty() || !m_sendQueue.empty() || m_closeReason != CloseReason::None;
    });
    // Small packets share one send, but a packet is never split here: 65000 bytes in the buffer
    // leave room for 540 more. Into an empty buffer fits any body up to kMaxBodySize, which
    // ClientConnection::send ensures.
    while (!m_sendQueue.empty() && m_writeBuffer.size() + m_sendQueue.front().size() <= kMaxPacketSize) {
        m_writeBuffer += m_sendQueue.front();
        m_sendQueue.pop_front();
    }
}

void ClientSocket::doWrite() {
    if (!waitFor(m_descriptor, POLLOUT, kPassTime))
        return;
    // MSG_NOSIGNAL turns a broken connection into an error code instead of a SIGPIPE, which by
    // default ends the process. The system may take fewer bytes than offered; the rest stays at
    // the front of the buffer for the next pass.
    const ssize_t count = ::send(m_descriptor, m_writeBuffer.data(), m_writeBuffer.size(), MSG_NOSIGNAL);
    if (count >= 0)
        m_writeBuffer.erase(0, count);
    else if (!isWorthRetrying(errno))
        close(CloseReason::Error);
}

void ClientSocket::releaseDescriptor() {
    // The read thread is woken wherever it waits. Closing under it could hand its descriptor to another file.
    m_readThread.stop();
    m_connectEnded.broadcast();
    shutdown(m_descriptor, SHUT_RDWR);
    m_readThread.waitStop();
    ::close(std::exchange(m_descriptor, -1));
}

void ClientSocket::destroy() {
    // The connection may keep an ended socket for a while; what it had buffered goes now.
    m_readBuffer = {};
    m_writeBuffer = {};
    {
        const ScopedMutex lock(m_queueMutex);
        m_sendQueue = {};
    }
    // Moved to a local, so that the last reference may go when the function returns, after the
    // members and the queue lock are done with. A caller must not touch the socket afterwards
    // unless it holds a reference of its own.
    const auto self = std::move(m_selfRef);
}

} // namespace qel
