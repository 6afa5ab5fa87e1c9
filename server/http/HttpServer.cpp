#include "server/http/HttpServer.h"

#include "engine/base/Log.h"
#include "server/http/Framing.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t kMaxBodySize = 65536;
/// The whole request, headers and body.
constexpr std::size_t kMaxRequestSize = 4 * kMaxBodySize;
/// A request that arrives more slowly is cut off, and so is a connection that waits longer for its next request.
constexpr auto kRequestTime = 10s;
constexpr unsigned kConnections = HttpServer::kConnections;
/// Room for the devices of a household behind one address, each with a few connections, while it takes eight
/// addresses to fill every place. A connection whose client has closed it counts until the loop has seen it close,
/// so that fifty clients that open a new connection for each request may count as a hundred for a moment.
constexpr unsigned kConnectionsPerAddress = 128;
/// The files that the process holds besides its connections: the database and its log, the game's own files.
constexpr rlim_t kOtherFiles = 256;

/// How many connections the process may hold open. Its limit of open files is raised as far as it may go when it is
/// lower than the connections need.
unsigned allowedConnections() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0)
        return kConnections;
    if (files.rlim_cur < kConnections + kOtherFiles) {
        files.rlim_cur = files.rlim_max == RLIM_INFINITY ? kConnections + kOtherFiles : files.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &files) != 0)
            ::getrlimit(RLIMIT_NOFILE, &files);
    }
    return static_cast<unsigned>(
        std::clamp<rlim_t>(files.rlim_cur - std::min(files.rlim_cur, kOtherFiles), 1, kConnections));
}

struct SocketAddress {
    sockaddr_storage storage{};
    bool isIPv6 = false;
};

SocketAddress resolve(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || found == nullptr)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    SocketAddress address{.isIPv6 = found->ai_family == AF_INET6};
    std::memcpy(&address.storage, found->ai_addr, std::min<std::size_t>(found->ai_addrlen, sizeof address.storage));
    ::freeaddrinfo(found);
    return address;
}

using Values = std::map<std::string, std::string, std::less<>>;

template <bool kLowerCaseNames>
MHD_Result collectValue(void* values, MHD_ValueKind /*kind*/, const char* name, const char* value) {
    std::string key = name;
    if constexpr (kLowerCaseNames)
        std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    static_cast<Values*>(values)->try_emplace(std::move(key), value != nullptr ? value : "");
    return MHD_YES;
}

template <bool kLowerCaseNames>
Values valuesOf(MHD_Connection* connection, MHD_ValueKind kind) {
    Values values;
    MHD_get_connection_values(connection, kind, &collectValue<kLowerCaseNames>, &values);
    return values;
}

MHD_Result queue(MHD_Connection* connection, HttpResponse response) {
    MHD_Response* sent = nullptr;
    if (response.file.isOpen()) {
        const uint64_t size = response.file.size();
        const int descriptor = response.file.release();
        sent = MHD_create_response_from_fd64(size, descriptor);
        if (sent == nullptr)
            ::close(descriptor);
    } else {
        sent = MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY);
    }
    if (sent == nullptr)
        return MHD_NO;
    if (!response.type.empty())
        MHD_add_response_header(sent, MHD_HTTP_HEADER_CONTENT_TYPE, response.type.c_str());
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(response.status), sent);
    MHD_destroy_response(sent);
    return queued;
}

} // namespace

/// The library's daemon, polled by epoll from a loop of ours on a thread of its own rather than by the library's own
/// thread, so that between the library's runs the loop may end the socket of a request that is late: the library's
/// time-out counts only the time since the last byte, which a request that trickles in renews for as long as it likes.
///
/// The game answers one request at a time, in milliseconds, so that answering on this thread would keep every other
/// connection waiting meanwhile; the library's pool of threads would do the same to the connections that share the
/// answering thread. So a route hands its work to a few threads of its own, and the connection, suspended meanwhile,
/// resumes once the answer is there. A poll for pushes is suspended in the same way for as long as it waits.
class HttpServer::Loop {
public:
    Loop(const std::string& address, int port, Route route);
    ~Loop() { close(); }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    [[nodiscard]] int port() const { return m_port; }
    void drain(Clock::duration patience);
    void close();

private:
    /// One request, from its headers to its answer.
    struct Exchange final : HttpAnswerSlot {
        Exchange(MHD_Connection* connection, const Loop& loop) : connection(connection), loop(loop) {}

        void fill(HttpResponse given) override;
        void take(std::string_view bytes);

        MHD_Connection* const connection;
        const Loop& loop;
        std::string body;
        bool isTooLarge = false;
        bool hasArrived = false;
        std::mutex mutex;
        std::optional<HttpResponse> response;
        bool isSuspended = false;
    };

    struct Connection {
        int socket = -1;
        std::unique_ptr<Exchange> exchange;
        /// While a request is to arrive: when it must have, and the connection's place among those that wait.
        Clock::time_point deadline;
        std::optional<std::list<Connection*>::iterator> arrival;
    };

    static MHD_Result onRequest(void* loop, MHD_Connection* connection, const char* url, const char* method,
                                const char* version, const char* data, size_t* size, void** context);
    static void onCompleted(void* loop, MHD_Connection* connection, void** context, MHD_RequestTerminationCode code);
    static void onConnection(void* loop, MHD_Connection* connection, void** socketContext,
                             MHD_ConnectionNotificationCode code);

    void run();
    /// False once the loop is to end.
    [[nodiscard]] bool obeyOrders();
    [[nodiscard]] int waitTime() const;
    void wake() const;

    MHD_Result begin(MHD_Connection* connection, void** context);
    MHD_Result route(Exchange& exchange, const char* url, const char* method);
    static MHD_Result answer(Exchange& exchange);
    void endExchange(Connection& connection);

    void awaitRequest(Connection& connection);
    void stopAwaiting(Connection& connection);
    void cutOffLateArrivals();

    const Route m_route;
    MHD_Daemon* m_daemon = nullptr;
    int m_port = 0;
    std::string m_host;
    int m_wake = -1;

    // The loop's own.
    std::unordered_map<MHD_Connection*, Connection> m_connections;
    /// Those that wait for a request to arrive, by their deadlines, which come in the order in which they were set.
    std::list<Connection*> m_arrivals;
    /// From their headers until they have been answered.
    std::size_t m_requestsUnderWay = 0;
    bool m_refusesRequests = false;
    /// Once the drain is over: a request that arrives whole after it is closed unanswered.
    bool m_routesNoMore = false;
    std::optional<Clock::time_point> m_drainEnd;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Clock::time_point> m_drainOrdered;
    bool m_isDrained = false;
    bool m_isClosing = false;
    std::thread m_thread;
};

HttpServer::Loop::Loop(const std::string& address, int port, Route route) : m_route(std::move(route)) {
    const SocketAddress bound = resolve(address, port);
    const unsigned connections = allowedConnections();
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the sockets interface takes any address this way.
    const auto* socketAddress = reinterpret_cast<const sockaddr*>(&bound.storage);
    const unsigned flags = MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | (bound.isIPv6 ? MHD_USE_IPv6 : 0);
    const auto idleTime = static_cast<unsigned>(kRequestTime.count());
    // The headers, and the buffer through which the body passes on its way to the exchange's own.
    const std::size_t memory = kMaxRequestSize - kMaxBodySize;
    m_daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &onRequest, this, MHD_OPTION_SOCK_ADDR, socketAddress,
                                MHD_OPTION_CONNECTION_LIMIT, connections, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
                                kConnectionsPerAddress, MHD_OPTION_CONNECTION_TIMEOUT, idleTime,
                                MHD_OPTION_CONNECTION_MEMORY_LIMIT, memory, MHD_OPTION_NOTIFY_COMPLETED, &onCompleted,
                                this, MHD_OPTION_NOTIFY_CONNECTION, &onConnection, this, MHD_OPTION_END);
    if (m_daemon == nullptr)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    m_port = MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
    m_host = fmt::format("{}:{}", address, m_port);
    m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wake < 0) {
        MHD_stop_daemon(m_daemon);
        throw std::runtime_error(fmt::format("cannot wait on {}:{}", address, port));
    }
    m_thread = std::thread([this] { run(); });
}

void HttpServer::Loop::drain(Clock::duration patience) {
    std::unique_lock lock(m_mutex);
    if (m_isClosing)
        return;
    if (!m_drainOrdered)
        m_drainOrdered = Clock::now() + patience;
    wake();
    m_changed.wait(lock, [this] { return m_isDrained; });
}

void HttpServer::Loop::close() {
    {
        const std::scoped_lock lock(m_mutex);
        m_isClosing = true;
    }
    wake();
    if (m_thread.joinable())
        m_thread.join();
    if (m_daemon != nullptr)
        MHD_stop_daemon(std::exchange(m_daemon, nullptr));
    if (m_wake >= 0)
        ::close(std::exchange(m_wake, -1));
}

void HttpServer::Loop::wake() const {
    const uint64_t once = 1;
    static_cast<void>(::write(m_wake, &once, sizeof once));
}

void HttpServer::Loop::run() {
    const int events = MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd;
    std::array<pollfd, 2> watched{
        {{.fd = events, .events = POLLIN, .revents = 0}, {.fd = m_wake, .events = POLLIN, .revents = 0}}};
    while (true) {
        MHD_run(m_daemon);
        cutOffLateArrivals();
        if (!obeyOrders())
            return;
        if (::poll(watched.data(), watched.size(), waitTime()) > 0 && (watched[1].revents & POLLIN) != 0) {
            uint64_t count = 0;
            static_cast<void>(::read(m_wake, &count, sizeof count));
        }
    }
}

bool HttpServer::Loop::obeyOrders() {
    const std::scoped_lock lock(m_mutex);
    if (m_isClosing)
        return false;
    if (m_drainOrdered && !m_refusesRequests) {
        m_refusesRequests = true;
        m_drainEnd = m_drainOrdered;
        const MHD_socket listening = MHD_quiesce_daemon(m_daemon);
        if (listening != MHD_INVALID_SOCKET)
            ::close(listening);
    }
    if (m_drainEnd && (m_requestsUnderWay == 0 || Clock::now() >= *m_drainEnd)) {
        m_drainEnd.reset();
        m_isDrained = m_routesNoMore = true;
        m_changed.notify_all();
    }
    return true;
}

int HttpServer::Loop::waitTime() const {
    const auto now = Clock::now();
    auto until = Clock::time_point::max();
    if (!m_arrivals.empty())
        until = m_arrivals.front()->deadline;
    if (m_drainEnd)
        until = std::min(until, *m_drainEnd);
    MHD_UNSIGNED_LONG_LONG libraryWait = 0;
    if (MHD_get_timeout(m_daemon, &libraryWait) == MHD_YES)
        until =
            std::min(until, now + std::chrono::milliseconds(std::min<MHD_UNSIGNED_LONG_LONG>(libraryWait, INT_MAX)));
    if (until == Clock::time_point::max())
        return -1;
    return static_cast<int>(
        std::clamp<int64_t>(std::chrono::ceil<std::chrono::milliseconds>(until - now).count(), 0, INT_MAX));
}

MHD_Result HttpServer::Loop::onRequest(void* loop, MHD_Connection* connection, const char* url, const char* method,
                                       const char* /*version*/, const char* data, size_t* size, void** context) {
    auto& self = *static_cast<Loop*>(loop);
    auto* exchange = static_cast<Exchange*>(*context);
    if (exchange == nullptr)
        return self.begin(connection, context);
    if (*size > 0) {
        exchange->take({data, *size});
        *size = 0;
        return MHD_YES;
    }
    if (!exchange->hasArrived)
        return self.route(*exchange, url, method);
    return answer(*exchange);
}

void HttpServer::Loop::onCompleted(void* loop, MHD_Connection* connection, void** context,
                                   MHD_RequestTerminationCode /*code*/) {
    auto& self = *static_cast<Loop*>(loop);
    const auto found = self.m_connections.find(connection);
    if (*context == nullptr || found == self.m_connections.end())
        return;
    *context = nullptr;
    self.endExchange(found->second);
    // The next request on the connection must arrive whole in time as well.
    self.awaitRequest(found->second);
}

void HttpServer::Loop::onConnection(void* loop, MHD_Connection* connection, void** /*socketContext*/,
                                    MHD_ConnectionNotificationCode code) {
    auto& self = *static_cast<Loop*>(loop);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        Connection& opened = self.m_connections[connection];
        opened.socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
        self.awaitRequest(opened);
        return;
    }
    const auto found = self.m_connections.find(connection);
    if (found == self.m_connections.end())
        return;
    self.stopAwaiting(found->second);
    self.endExchange(found->second);
    self.m_connections.erase(found);
}

MHD_Result HttpServer::Loop::begin(MHD_Connection* connection, void** context) {
    const auto found = m_connections.find(connection);
    if (m_refusesRequests || found == m_connections.end())
        return MHD_NO;
    Connection& open = found->second;
    open.exchange = std::make_unique<Exchange>(connection, *this);
    *context = open.exchange.get();
    ++m_requestsUnderWay;
    if (const auto refusal = refusalByFraming(connection, kMaxBodySize)) {
        stopAwaiting(open);
        return queue(connection, {.status = *refusal});
    }
    return MHD_YES;
}

MHD_Result HttpServer::Loop::route(Exchange& exchange, const char* url, const char* method) {
    // What it would hand on might outlive those who answer it.
    if (m_routesNoMore)
        return MHD_NO;
    exchange.hasArrived = true;
    if (const auto found = m_connections.find(exchange.connection); found != m_connections.end())
        stopAwaiting(found->second);
    if (exchange.isTooLarge)
        return queue(exchange.connection, {.status = HttpResponse::kTooLarge});
    HttpRequest request{.method = method,
                        .path = url,
                        .host = m_host,
                        .headers = valuesOf<true>(exchange.connection, MHD_HEADER_KIND),
                        .arguments = valuesOf<false>(exchange.connection, MHD_GET_ARGUMENT_KIND),
                        .body = std::move(exchange.body)};
    if (const auto host = request.header("host"))
        request.host = *host;
    try {
        m_route(std::move(request), HttpResponder(exchange));
    } catch (const std::exception& failure) {
        // The responder, dropped unsent, has answered 500: the client learns nothing of the failure.
        engine::log("error:HttpServer, a request has failed: {}", failure.what());
    }
    std::unique_lock lock(exchange.mutex);
    if (!exchange.response) {
        exchange.isSuspended = true;
        MHD_suspend_connection(exchange.connection);
        return MHD_YES;
    }
    lock.unlock();
    return answer(exchange);
}

MHD_Result HttpServer::Loop::answer(Exchange& exchange) {
    std::unique_lock lock(exchange.mutex);
    if (!exchange.response)
        return MHD_NO;
    HttpResponse response = std::move(*exchange.response);
    exchange.response.reset();
    lock.unlock();
    return queue(exchange.connection, std::move(response));
}

void HttpServer::Loop::endExchange(Connection& connection) {
    if (connection.exchange == nullptr)
        return;
    connection.exchange.reset();
    --m_requestsUnderWay;
}

void HttpServer::Loop::Exchange::fill(HttpResponse given) {
    std::unique_lock lock(mutex);
    response = std::move(given);
    if (!isSuspended)
        return;
    // Once resumed, the connection may be answered and this exchange ended on the loop's thread at any moment.
    const Loop& owner = loop;
    lock.unlock();
    MHD_resume_connection(connection);
    // The library, polled from outside, has no means of its own to tell the loop.
    owner.wake();
}

void HttpServer::Loop::Exchange::take(std::string_view bytes) {
    if (body.size() + bytes.size() > kMaxBodySize)
        isTooLarge = true;
    else
        body.append(bytes);
}

void HttpServer::Loop::awaitRequest(Connection& connection) {
    stopAwaiting(connection);
    connection.deadline = Clock::now() + kRequestTime;
    connection.arrival = m_arrivals.insert(m_arrivals.end(), &connection);
}

void HttpServer::Loop::stopAwaiting(Connection& connection) {
    if (connection.arrival)
        m_arrivals.erase(*std::exchange(connection.arrival, std::nullopt));
}

void HttpServer::Loop::cutOffLateArrivals() {
    const auto now = Clock::now();
    while (!m_arrivals.empty() && m_arrivals.front()->deadline <= now) {
        Connection& late = *m_arrivals.front();
        stopAwaiting(late);
        // The library closes the connection once it reads the end of the socket, which this gives it at once.
        ::shutdown(late.socket, SHUT_RDWR);
    }
}

HttpServer::HttpServer(const std::string& address, int port, Route route)
    : m_loop(std::make_unique<Loop>(address, port, std::move(route))) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const {
    return m_loop->port();
}

void HttpServer::drain(std::chrono::steady_clock::duration patience) {
    m_loop->drain(patience);
}

void HttpServer::close() {
    m_loop->close();
}

} // namespace server
