/*
 * Runs the command that the command line names, to play, to serve or just to exit with a status,
 * and turns an exception into a log line and a failure status.
 */
#include "engine/base/Log.h"
#include "host/Allocator.h"
#include "host/Play.h"
#include "host/Serve.h"

#include <csignal>
#include <cstdlib>

int main(int count, char** arguments) {
    // Otherwise a write to a closed pipe or socket would end the process instead of returning an
    // error.
    std::signal(SIGPIPE, SIG_IGN);
    host::setUpAllocator();
    try {
        const host::Command command = host::parseCommandLine(count, arguments);
        if (const auto* options = std::get_if<host::PlayOptions>(&command))
            return host::play(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (const auto* options = std::get_if<host::ServeOptions>(&command)) {
            host::serve(*options);
            return EXIT_SUCCESS;
        }
        return std::get<host::Exit>(command).status;
    } catch (const std::exception& error) {
        engine::log("tumblevex: {}", error.what());
        return EXIT_FAILURE;
    }
}
