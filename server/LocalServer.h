#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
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
        /// Holds the database, and is created when it is missing. Its folder "resources" is served for resource
        /// updates; a file "latest.txt" there names the newest meta file, as "FOLDER NAME".
        std::filesystem::path dataDir;
        /// For tests and demonstrations: makes every game of chance repeatable, and gives a new database the sample
        /// account of house/SampleAccount.h.
        std::optional<uint64_t> seed;
        /// When set, gives the face of every die that is rolled. It is called on the server's threads, one at a time.
        std::function<int()> loadedDie;
        /// How often the database's log is folded into its file: a copy of the file alone, taken while the server
        /// runs, holds all that changed before the last fold.
        std::chrono::milliseconds foldLogEvery = std::chrono::seconds(10);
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
