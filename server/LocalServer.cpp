#include "server/LocalServer.h"

#include "engine/base/Log.h"
#include "framework/core/net/WireCoding.h"
#include "framework/core/streams/JsonText.h"
#include "server/GameServer.h"
#include "server/base/ServedFiles.h"
#include "server/http/Arrivals.h"
#include "server/http/RequestBody.h"
#include "server/http/RequestStream.h"

#include <httplib.h>
#include <json/value.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <thread>

namespace server {
namespace {

constexpr std::size_t kMaxBodySize = 65536;
/// Room for the headers beside the largest body.
constexpr std::size_t kMaxRequestSize = 4 * kMaxBodySize;

using namespace std::chrono_literals;

/// Whoever sends a request more slowly is cut off: it would hold a worker for as long as it lasts.
constexpr auto kRequestTime = 10s;
/// Enough for a few devices behind one address, which send each request at once.
constexpr std::size_t kArrivingPerAddress = 16;
/// Each connection has a worker to itself, so the workers outnumber the requests that one address may be sending.
constexpr std::size_t kWorkers = 4 * kArrivingPerAddress;
/// A poll for pushes that waits for one holds a worker meanwhile, so only a quarter of them may wait at once.
constexpr int kWaitingPolls = static_cast<int>(kWorkers / 4);
/// The longest that a poll for pushes may ask to wait.
constexpr auto kLongestPatience = 60s;

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kServerError = 500;

void serve(httplib::Response& response, std::optional<std::string_view> content, const std::string& type) {
    if (content)
        response.set_content(std::string(*content), type);
    else
        response.status = kNotFound;
}

/// Counts a poll for pushes for as long as it lasts.
class Polling {
public:
    explicit Polling(std::atomic<int>& count) : m_count(count), m_others(count++) {}
    ~Polling() { --m_count; }
    Polling(const Polling&) = delete;
    Polling& operator=(const Polling&) = delete;

    [[nodiscard]] bool mayWait() const { return m_others < kWaitingPolls; }

private:
    std::atomic<int>& m_count;
    int m_others;
};

} // namespace

/// Carries requests from HTTP to the game, and its answers back.
class LocalServer::Service : public httplib::Server {
public:
    explicit Service(const LocalServer::Options& options) : m_game(options) {
        // The library takes the queue over.
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
        addRoutes();
        listenOn(options.address, options.port);
    }

    ~Service() override { shutDown(); }

    [[nodiscard]] int port() const { return m_port; }

    void shutDown() {
        if (!m_thread.joinable())
            return;
        m_game.stopWaiting();
        stop();
        m_thread.join();
    }

private:
    /// Serves the requests of one connection, each of which must arrive whole in time.
    bool process_and_close_socket(socket_t socket) override {
        RequestStream stream(socket, std::chrono::seconds(write_timeout_sec_));
        const std::string& address = stream.remoteAddress();
        const int port = stream.remotePort();
        for (std::size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
            if (!m_arrivals.enter(address, port))
                break;
            const bool isFirst = left == keep_alive_max_count_;
            const bool goesOn = (isFirst || stream.awaitRequest(std::chrono::seconds(keep_alive_timeout_sec_))) &&
                                serveRequest(stream, left == 1);
            m_arrivals.leave(address, port);
            if (!goesOn)
                break;
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return true;
    }

    /// Whether the connection stays open for another request.
    bool serveRequest(RequestStream& stream, bool isLast) {
        stream.startRequest(kRequestTime, kMaxRequestSize);
        bool isClosed = false;
        return process_request(stream, isLast, isClosed, nullptr) && !isClosed;
    }

    void addRoutes() {
        // A request without a body has arrived once its headers have; one with a body, once its reader has read it.
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            if (request.method == "GET" || request.method == "HEAD" || request.method == "OPTIONS")
                m_arrivals.leave(request.remote_addr, request.remote_port);
            return HandlerResponse::Unhandled;
        });
        Post(R"(/(dice/gateserver|[\w.]+)/api)",
             [this](const auto& request, auto& response, const httplib::ContentReader& reader) {
                 answerMessage(request, response, reader);
             });
        Get("/push/(.+)", [this](const auto& request, auto& response) { sendPushes(request, response); });
        Get(R"(/portraits/(\w+\.(png|jpg)))",
            [this](const auto& request, auto& response) { sendPortrait(request.matches[1], response); });
        Get(R"(/help/(help-[\w-]+\.html))", [](const httplib::Request& request, auto& response) {
            const auto translated = findServedFile("help/" + request.matches.str(1));
            serve(response, translated ? translated : findServedFile("help/help-en.html"), "text/html; charset=utf-8");
        });
        set_mount_point("/resources", m_game.resourceDir());
        // The library would send the exception's text to the client.
        set_exception_handler([](const auto&, httplib::Response& response, const std::exception_ptr&) {
            engine::log("error:LocalServer, a request has failed");
            response.status = kServerError;
        });
    }

    void listenOn(const std::string& address, int port) {
        // An idle connection would keep one of the few worker threads to itself.
        set_keep_alive_max_count(1);
        set_tcp_nodelay(true);
        set_payload_max_length(kMaxBodySize);
        // The library's own options would let a second server share the port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });

        m_port = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
        // The library's backlog has room for five connections only.
        if (m_port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
        m_host = fmt::format("{}:{}", address, m_port);

        m_thread = std::thread([this] {
            listen_after_bind();
            m_hasEnded = true;
        });
        // A stop before the thread has begun to listen would be lost.
        while (!is_running() && !m_hasEnded)
            std::this_thread::yield();
    }

    void answerMessage(const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader& reader) {
        if (request.is_multipart_form_data()) {
            response.status = kBadRequest;
            return;
        }
        std::string body;
        const bool isComplete =
            reader([&](const char* data, std::size_t size) { return body.append(data, size).size() <= kMaxBodySize; });
        m_arrivals.leave(request.remote_addr, request.remote_port);
        std::optional<Json::Value> message = isComplete ? readMessage(m_wire, body) : std::nullopt;
        if (!message) {
            response.status = body.size() > kMaxBodySize || response.status == kTooLarge ? kTooLarge : kBadRequest;
            return;
        }
        const std::string origin = "http://" + (request.has_header("Host") ? request.get_header_value("Host") : m_host);
        response.set_content(m_wire.pack(m_game.answer(std::move(*message), origin)).value(),
                             "application/octet-stream");
    }

    /// A poll that asks, as in "?wait=SECONDS", waits that long at most for a push when none is ready.
    void sendPushes(const httplib::Request& request, httplib::Response& response) {
        const std::string wait = request.get_param_value("wait");
        int seconds = 0;
        std::from_chars(wait.data(), wait.data() + wait.size(), seconds);
        const Polling polling(m_waitingPolls);
        const auto patience = polling.mayWait() ? std::clamp(std::chrono::seconds(seconds), 0s, kLongestPatience) : 0s;
        Json::Value payloads(Json::arrayValue);
        for (const std::string& payload : m_game.takePushes(request.matches[1], patience))
            payloads.append(payload);
        response.set_content(qel::toStyledJson(payloads), "application/json");
    }

    void sendPortrait(const std::string& name, httplib::Response& response) {
        const std::string type = name.ends_with(".png") ? "image/png" : "image/jpeg";
        if (const auto photo = m_game.findPhoto(name))
            serve(response, std::string(photo->begin(), photo->end()), type);
        else
            serve(response, findServedFile("portraits/" + name), type);
    }

    GameServer m_game;
    Arrivals m_arrivals{kArrivingPerAddress};
    const qel::WireCoding m_wire = qel::WireCoding::ofServer();
    int m_port = 0;
    std::string m_host;
    std::atomic<bool> m_hasEnded = false;
    std::atomic<int> m_waitingPolls = 0;
    std::thread m_thread;
};

LocalServer::LocalServer(const Options& options) : m_service(std::make_unique<Service>(options)) {}

LocalServer::~LocalServer() = default;

int LocalServer::port() const {
    return m_service->port();
}

void LocalServer::stop() {
    m_service->shutDown();
}

} // namespace server
