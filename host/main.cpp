#include "engine/base/Log.h"
#include "host/Play.h"
#include "host/Serve.h"

#include <malloc.h>

#include <csignal>
#include <cstdlib>

int main(int count, char** arguments) {
    std::signal(SIGPIPE, SIG_IGN);
    // The server's, the decoders' and the Java part's threads would each take an arena of their own, where the pictures
    // that one frees are of no use to the others: two arenas hold the game in megabytes less.
    mallopt(M_ARENA_MAX, 2);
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
