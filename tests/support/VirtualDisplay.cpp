/*
 * Runs Xvfb as a child process and learns its display number through a pipe. The constructor
 * blocks until the number or the end of the pipe arrives, so a finished object has a name to
 * connect to. The destructor stops the child and reaps it.
 */
#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace test {

VirtualDisplay::VirtualDisplay(const Options& options) {
    // With -displayfd 1 the server writes its number to descriptor 1, which the child has turned
    // into the pipe.
    std::vector<const char*> arguments{"Xvfb", "-displayfd",           "1",         "-screen",
                                       "0",    options.screen.c_str(), "-nolisten", "tcp"};
    if (!options.sharesMemory)
        arguments.insert(arguments.end(), {"-extension", "MIT-SHM"});
    arguments.push_back(nullptr);
    int told[2];
    if (pipe(told) != 0)
        throw std::runtime_error("cannot make a pipe");
    m_server = fork();
    if (m_server < 0)
        throw std::runtime_error("cannot start Xvfb");
    if (m_server == 0) {
        dup2(told[1], STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        execvp(arguments.front(), const_cast<char* const*>(arguments.data()));
        // Reached only when execvp fails; _exit skips the exit handlers copied from the parent.
        _exit(127);
    }
    // While the parent held this end open, a server that died would never end the read below.
    close(told[1]);
    std::string number;
    for (char digit = 0; read(told[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(told[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    m_name = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
}

void VirtualDisplay::showWindowsHere() const {
    setenv("DISPLAY", m_name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
    // SDL would also reach the machine's message buses, whose library leaves a buffer behind when SDL lets go.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:", 1);
}

} // namespace test
