/*
 * Runs an HTTP server on a thread of its own and passes each request to Impl::answer, which
 * records it, waits while the server is paused, and then calls the handler for its path. send
 * turns the result into an HTTP response. One mutex guards the handlers, the record and the pause
 * flag, which the test and the server's threads share.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr int kNotFound = 404;

void send(const LoopbackServer::Response& answer, httplib::Response& response) {
    response.status = answer.status;
    if (!answer.location.empty())
        response.set_header("Location", answer.location);
    if (!answer.encoding.empty())
        response.set_header("Content-Encoding", answer.encoding);
    if (!answer.cutOff)
        return response.set_content(answer.body, kContentType);
    // The whole size is announced, but half is written and false ends the transfer: of 10 promised
    // bytes, 5 arrive. The body is copied because the library calls this after send has returned.
    const auto writeHalf = [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    };
    response.set_content_provider(answer.body.size(), kContentType, writeHalf);
}

} // namespace

struct LoopbackServer::Impl {
    Response answer(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so a test can see a request arrive while the server is paused.
        requests.push_back(request);
        // The wait gives up the mutex, without which resume could not clear the flag.
        resumed.wait(lock, [this] { return !isPaused; });
        // The empty path is the key under which onAny stores its handler.
        const auto entry = handlers.find(handlers.contains(request.path) ? request.path : std::string());
        if (entry == handlers.end())
            return {.status = kNotFound};
        // A copy lets the handler run without the lock, so it may block or call on, and replacing
        // it meanwhile does not disturb this call.
        const Handler handler = entry->second;
        lock.unlock();
        return handler(request);
    }

    std::mutex mutex;
    std::condition_variable resumed;
    bool isPaused = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

    httplib::Server server;
    int port = 0;
    std::jthread listener;
};

LoopbackServer::LoopbackServer() : m_impl(std::make_unique<Impl>()) {
    // Holds for the whole test process: writing to a client that has hung up would otherwise end
    // it.
    std::signal(SIGPIPE, SIG_IGN);
    httplib::Server& server = m_impl->server;
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        send(m_impl->answer({request.method, request.path}), response);
    });
    // The client calls every body a form, and the library would refuse a long form if it read the body itself.
    server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& readContent) {
        std::string body;
        readContent([&body](const char* bytes, size_t count) {
            body.append(bytes, count);
            return true;
        });
        send(m_impl->answer({request.method, request.path, body}), response);
    });
    server.set_tcp_nodelay(true);
    // The port is bound before the thread starts, so url is right from the outset.
    m_impl->port = server.bind_to_any_port(kHost);
    if (m_impl->port < 0)
        throw std::runtime_error("No loopback port is free");
    m_impl->listener = std::jthread([&server] { server.listen_after_bind(); });
    // The destructor's stop must meet a server that is already running.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Requests held by a pause occupy server threads, and the join below would wait for them
    // without end.
    resume();
    m_impl->server.stop();
    m_impl->listener.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return std::string("http://") + kHost + ':' + std::to_string(m_impl->port) + path;
}

void LoopbackServer::on(const std::string& path, Handler handler) {
    const std::scoped_lock lock(m_impl->mutex);
    m_impl->handlers[path] = std::move(handler);
}

void LoopbackServer::serve(const std::string& path, Response response) {
    on(path, [response = std::move(response)](const Request&) { return response; });
}

void LoopbackServer::pause() {
    const std::scoped_lock lock(m_impl->mutex);
    m_impl->isPaused = true;
}

void LoopbackServer::resume() {
    const std::scoped_lock lock(m_impl->mutex);
    m_impl->isPaused = false;
    m_impl->resumed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(m_impl->mutex);
    // The caller gets a copy made under the lock, which later arrivals do not change.
    return m_impl->requests;
}
