#pragma once

#include "server/http/HttpExchange.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace server {

/// An HTTP server whose one thread waits on all its connections at once, so that a connection that sends slowly, or
/// nothing, costs no thread. A request reaches its route only once it has arrived whole, within its time and sizes;
/// the route answers it at once, or hands its responder to another thread, which answers when it can.
class HttpServer {
public:
    /// A connection costs a socket and the memory of its headers but no thread, so that hundreds may send slowly, or
    /// nothing, while players are answered.
    static constexpr unsigned kConnections = 1024;

    /// Runs on the server's thread, which reads every connection: it must not wait.
    using Route = std::function<void(HttpRequest request, HttpResponder responder)>;

    /// Listens on that address and port, or any free port for 0, and answers from now on. Throws when it cannot.
    HttpServer(const std::string& address, int port, Route route);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    [[nodiscard]] int port() const;
    /// Takes no more requests, and returns once those under way have been answered, or that time from now at most.
    void drain(std::chrono::steady_clock::duration patience);
    /// Closes every connection. Each responder that was handed out must have answered.
    void close();

private:
    class Loop;
    std::unique_ptr<Loop> m_loop;
};

} // namespace server
