#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free loopback port that answers as the test tells it to; any other path is a 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };

    struct Response {
        std::string body;
        int status = 200;
        std::string location; ///< Where a redirect leads.
        bool cutOff = false;  ///< Hangs up halfway through the body.
        std::string encoding; ///< How the body, sent as it is, is encoded for HTTP.
    };

    /// Runs on one of the server's threads, and may block.
    using Handler = std::function<Response(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" and the path.
    [[nodiscard]] std::string url(const std::string& path = {}) const;

    /// Sets or replaces the answer for one path, at any time.
    void on(const std::string& path, Handler handler);
    void serve(const std::string& path, Response response);
    /// Sets the answer for every path that has none of its own.
    void onAny(Handler handler) { on({}, std::move(handler)); }

    /// Keeps every request waiting for its answer until `resume`, or the end of the server.
    void pause();
    void resume();

    /// Every request that has arrived, answered or not, oldest first.
    [[nodiscard]] std::vector<Request> requests() const;

private:
    struct Impl;

    std::unique_ptr<Impl> m_impl;
};
