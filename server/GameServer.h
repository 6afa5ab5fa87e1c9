#pragma once

#include "server/LocalServer.h"
#include "server/base/World.h"

#include <json/value.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace server {

/// The game behind the HTTP service. Any thread may call it; each call is one transaction, and they run one at a time.
class GameServer {
public:
    explicit GameServer(const LocalServer::Options& options);

    /// The JSON text that answers a request: a batch, or an error when the request has changed nothing. A request
    /// with a fraction where an integer belongs is refused as one that cannot be read.
    [[nodiscard]] std::string answer(Json::Value request, const std::string& origin);
    /// What a look at a device's pushes finds.
    struct Pushes {
        /// Those that were ready, now handed over.
        std::vector<std::string> payloads;
        /// When none was, the moment from which one may be ready although no request comes: a timer falls due, or a
        /// push that waits may go.
        std::chrono::steady_clock::time_point nextChange = std::chrono::steady_clock::time_point::max();
    };
    [[nodiscard]] Pushes takePushes(const std::string& deviceToken);
    [[nodiscard]] std::optional<Blob> findPhoto(const std::string& name);

    [[nodiscard]] const std::filesystem::path& resourceDir() const { return m_catalog.resourceDir; }

private:
    [[nodiscard]] World worldAt(Seconds time) { return {m_db, m_catalog, m_chance, time}; }
    /// Runs the timers that are due, each at its own time, and gives the world as it is now. One that fails is dropped.
    [[nodiscard]] World catchUp();
    /// When the device's pushes may change without a request: a timer falls due, or a push that waits may go.
    [[nodiscard]] std::chrono::steady_clock::time_point nextChange(World& world, const std::string& deviceToken);
    /// Folds the database's log into its file at that interval, until it is told to stop.
    void foldLogRegularly(const std::stop_token& stop, std::chrono::milliseconds every);

    std::mutex m_mutex;
    const Catalog m_catalog;
    Database m_db;
    Chance m_chance;
    /// Last, so that it stops before the database closes.
    std::jthread m_folding;
};

} // namespace server
