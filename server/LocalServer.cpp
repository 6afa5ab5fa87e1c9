#include "server/LocalServer.h"

#include "engine/base/Log.h"
#include "framework/core/net/WireCoding.h"
#include "server/GameServer.h"
#include "server/base/ServedFiles.h"
#include "server/http/HttpServer.h"
#include "server/http/PushPolls.h"
#include "server/http/RequestBody.h"
#include "server/http/Workers.h"

#include <json/value.h>

#include <charconv>
#include <regex>

namespace server {
namespace {

using namespace std::chrono_literals;

/// The game answers one request at a time, so that more threads would only wait for it; a few let requests be
/// unpacked and answers packed while another is answered.
constexpr std::size_t kWorkers = 4;
/// A poll that waits holds a connection meanwhile, so only a quarter of them may wait at once.
constexpr std::size_t kWaitingPolls = HttpServer::kConnections / 4;
/// As long as a request may take to arrive.
constexpr auto kStopPatience = 10s;
constexpr std::string_view kResources = "/resources/";
/// Longer than any route's path. The regular expressions match by recursion, a step deeper for each character, so
/// that a path of tens of kilobytes would overflow the stack.
constexpr std::size_t kLongestPath = 1024;

HttpResponse served(std::optional<std::string_view> content, const std::string& type) {
    if (!content)
        return {.status = HttpResponse::kNotFound};
    return {.type = type, .body = std::string(*content)};
}

/// The answer, or 500 when it fails: the client learns nothing of the failure.
HttpResponse guarded(const auto& answer) {
    try {
        return answer();
    } catch (const std::exception& failure) {
        engine::log("error:LocalServer, a request has failed: {}", failure.what());
        return {.status = HttpResponse::kServerError};
    }
}

/// A poll that asks, as in "?wait=SECONDS", waits that long at most for a push when none is ready.
std::chrono::seconds patienceOf(const HttpRequest& request) {
    const std::string wait = request.argument("wait");
    int seconds = 0;
    std::from_chars(wait.data(), wait.data() + wait.size(), seconds);
    return std::chrono::seconds(seconds);
}

} // namespace

/// Carries requests from HTTP to the game, and its answers back.
class LocalServer::Service {
public:
    explicit Service(const LocalServer::Options& options)
        : m_game(options), m_http(options.address, options.port, [this](HttpRequest request, HttpResponder responder) {
              route(request, std::move(responder));
          }) {}

    ~Service() { shutDown(); }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    [[nodiscard]] int port() const { return m_http.port(); }

    void shutDown() {
        if (m_hasShutDown)
            return;
        m_hasShutDown = true;
        m_polls.stopWaiting();
        m_http.drain(kStopPatience);
        // They may have answers still to give, which the connections wait for.
        m_workers.finish();
        m_polls.finish();
        m_http.close();
    }

private:
    /// On the thread that reads every connection: whatever may wait for the game goes to a thread of its own.
    void route(HttpRequest& request, HttpResponder responder) {
        const bool isRead = request.method == "GET" || request.method == "HEAD";
        if (request.path.size() > kLongestPath)
            return responder.send({.status = HttpResponse::kNotFound});
        std::smatch match;
        if (request.method == "POST" && std::regex_match(request.path, m_messagePath))
            return answerLater(std::move(responder), [this, request = std::move(request)] { return answer(request); });
        if (isRead && std::regex_match(request.path, match, m_pushPath))
            return m_polls.add(match.str(1), patienceOf(request), std::move(responder));
        if (isRead && std::regex_match(request.path, match, m_portraitPath))
            return answerLater(std::move(responder), [this, name = match.str(1)] { return portrait(name); });
        if (isRead && std::regex_match(request.path, match, m_helpPath))
            return responder.send(helpPage(match.str(1)));
        if (isRead && request.path.starts_with(kResources))
            return responder.send(resource(std::string_view{request.path}.substr(kResources.size())));
        responder.send({.status = HttpResponse::kNotFound});
    }

    void answerLater(HttpResponder responder, auto answer) {
        m_workers.run([responder = std::move(responder), answer = std::move(answer)]() mutable {
            responder.send(guarded(answer));
        });
    }

    HttpResponse answer(const HttpRequest& request) {
        std::optional<Json::Value> message;
        if (!request.header("content-type").value_or("").starts_with("multipart/form-data"))
            message = readMessage(m_wire, request.body);
        if (!message)
            return {.status = HttpResponse::kBadRequest};
        const std::string reply = m_game.answer(std::move(*message), "http://" + request.host);
        m_polls.wake();
        return {.type = "application/octet-stream", .body = m_wire.pack(reply).value()};
    }

    HttpResponse portrait(const std::string& name) {
        const std::string type = name.ends_with(".png") ? "image/png" : "image/jpeg";
        if (const auto photo = m_game.findPhoto(name))
            return {.type = type, .body = std::string(photo->begin(), photo->end())};
        return served(findServedFile("portraits/" + name), type);
    }

    static HttpResponse helpPage(const std::string& name) {
        const auto translated = findServedFile("help/" + name);
        return served(translated ? translated : findServedFile("help/help-en.html"), "text/html; charset=utf-8");
    }

    [[nodiscard]] HttpResponse resource(std::string_view path) const {
        OpenFile file = OpenFile::inside(m_game.resourceDir(), path);
        if (!file.isOpen())
            return {.status = HttpResponse::kNotFound};
        return {.type = "application/octet-stream", .file = std::move(file)};
    }

    GameServer m_game;
    Workers m_workers{kWorkers};
    PushPolls m_polls{m_game, kWaitingPolls};
    const qel::WireCoding m_wire = qel::WireCoding::ofServer();
    const std::regex m_messagePath{R"(/(dice/gateserver|[\w.]+)/api)"};
    const std::regex m_pushPath{"/push/(.+)"};
    const std::regex m_portraitPath{R"(/portraits/(\w+\.(png|jpg)))"};
    const std::regex m_helpPath{R"(/help/(help-[\w-]+\.html))"};
    bool m_hasShutDown = false;
    /// Last, since it routes requests to all the others as soon as it has begun.
    HttpServer m_http;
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
