/*
 * Starts the game with fork and execve, and talks to it through one socket pair that serves as
 * both its standard input and output, while standard error goes to a file. finish is the one place
 * that waits for the process; it keeps the status, so finish and stop can be called again, and the
 * destructor relies on that.
 */
#include "tests/support/Program.h"

#include "engine/app/Director.h"
#include "host/device/Installation.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace test {
namespace {

constexpr int kSignalStatus = 128;

// The pointers lead into the given strings, so the vector must not change or go away while they
// are in use.
std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

Program::Program(std::vector<std::string> arguments) {
    // The program sees nothing of the user's: no display, no language, and the temporary folder for a home.
    std::vector<std::string> environment = {"HOME=" + m_folder.path().string(), "TMPDIR=" + m_folder.path().string(),
                                            "SDL_VIDEODRIVER=dummy",
                                            std::string(engine::Director::kCheckFramesVariable) + "=1",
                                            "JAVA_TOOL_OPTIONS=-Xcheck:jni -XX:+AllowUserSignalHandlers"};
    // The program's path becomes argument 0 and has to be inserted before the pointers are taken.
    arguments.insert(arguments.begin(), host::Installation::find().program);
    const auto argumentPointers = nullTerminated(arguments);
    const auto environmentPointers = nullTerminated(environment);

    int ends[2];
    const int logFile = open((m_folder.path() / "log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (logFile < 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (m_process = fork()) < 0)
        throw std::runtime_error("cannot start the game");
    if (m_process == 0) {
        // The kernel kills the game when the thread that started it ends, so that thread has to
        // outlive the game.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The duplicates stay open across execve, while the originals are closed by their
        // close-on-exec flag.
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        dup2(logFile, STDERR_FILENO);
        execve(argumentPointers.front(), argumentPointers.data(), environmentPointers.data());
        // Leaves without running the test process's exit handlers or flushing its buffers a second
        // time.
        _exit(EXIT_FAILURE);
    }
    close(logFile);
    // With this copy open, readLine would never see the end of the game's output.
    close(ends[1]);
    m_socket = ends[0];
}

Program::~Program() {
    stop(SIGKILL);
    close(m_socket);
}

void Program::writeLine(const std::string& line) const {
    const std::string text = line + '\n';
    // Writing to a game that has ended gives an error and no SIGPIPE; the next readLine then
    // returns nothing.
    send(m_socket, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Program::readLine() const {
    std::string line;
    for (char block[BUFSIZ]; !line.ends_with('\n');) {
        // Looks first and then takes no more than one line: of "ok\nnext", 3 bytes are removed and
        // "next" stays for the next call. A block without a line break is taken whole, and the
        // loop goes on.
        const ssize_t waiting = recv(m_socket, block, sizeof block, MSG_PEEK);
        if (waiting <= 0)
            return std::nullopt;
        const std::string_view text(block, static_cast<size_t>(waiting));
        const size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
        line.append(block, length);
        recv(m_socket, block, length, 0);
    }
    line.pop_back();
    return line;
}

std::string Program::log() const {
    return readFile(m_folder.path() / "log");
}

int Program::finish() {
    if (!m_status) {
        // The game sees the end of its input, but can still write. Its output is read to the end,
        // since a full socket would block it and the wait would not return.
        shutdown(m_socket, SHUT_WR);
        while (readLine()) {
        }
        int status = 0;
        waitpid(m_process, &status, 0);
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatus + WTERMSIG(status);
    }
    return *m_status;
}

int Program::stop(int signal) {
    // Once the process has been waited for, its number may belong to another one, so no signal is
    // sent.
    if (!m_status)
        kill(m_process, signal);
    return finish();
}

} // namespace test
