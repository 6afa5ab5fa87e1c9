#include "host/Serve.h"

#include "host/device/FolderLock.h"
#include "server/LocalServer.h"

#include <csignal>
#include <iostream>

namespace host {

void serve(const ServeOptions& options) {
    // Blocked before the server's threads start, so that they inherit the mask and only `sigwait` hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto dataDir = options.dataDir.empty() ? defaultDataDir("tumblevex-server") : options.dataDir;
    const FolderLock lock(dataDir);
    const server::LocalServer server(
        {.address = options.address, .port = options.port, .dataDir = dataDir / kServerFolder, .seed = options.seed});
    std::cout << "listening on " << options.address << ':' << server.port() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace host
