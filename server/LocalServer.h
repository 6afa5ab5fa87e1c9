#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace server {

/// The gate, logic, resource, help, portrait and push services on one port, served by threads of their own.
class LocalServer {
public:
    struct Options {
        std::string address = "127.0.0.1";
        /// 0 picks a free port.
        int port = 0;
        /// Holds the database, and is created when it is missing.
        std::filesystem::path dataDir;
        /// Makes the dice and every other game of chance repeatable.
        std::optional<uint64_t> seed;
    };

    /// Returns when requests are being answered. Throws when the port or the database cannot be opened.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    [[nodiscard]] int port() const;

    /// Finishes the requests under way and takes no more.
    void stop();

private:
    class Service;
    std::unique_ptr<Service> m_service;
};

} // namespace server
