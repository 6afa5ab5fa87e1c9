/*
 * Starts a program with fork and exec, talks to it in lines over two pipes, and collects its exit
 * status and resource usage. The constructor leaves the parent with one end of each pipe. Each way
 * of ending goes through finish(), which closes those ends and reaps the process; terminate() and
 * the destructor send a signal first. Once m_finished is set they send none, since the process id
 * may by then belong to another process.
 */
#include "tests/bench/Child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace bench {

Child::Child(const std::vector<std::string>& arguments, const std::filesystem::path& log,
             const std::vector<std::string>& environment) {
    int input[2];
    int output[2];
    // Close-on-exec drops the original descriptors in the new program, while the copies that dup2
    // makes stay open. Otherwise the child would hold the write end of its own input and not see
    // it end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make pipes");
    // Taken before the fork, so that times measured from here include the making of the process.
    m_startedAt = Clock::now();
    m_process = fork();
    if (m_process < 0)
        throw std::runtime_error("cannot fork");
    if (m_process == 0) {
        const int errors = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        for (const std::string& setting : environment)
            putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when exec fails. _exit leaves the parent's exit handlers and buffered
        // output alone, and finish() then returns false because of the 127.
        _exit(127);
    }
    // While the parent held the child's write end, readLine() would wait for ever after the
    // child's exit.
    close(input[0]);
    close(output[1]);
    m_input = input[1];
    m_output = fdopen(output[0], "r");
}

Child::~Child() {
    if (!m_finished) {
        kill(m_process, SIGKILL);
        (void)finish();
    }
}

void Child::writeLine(const std::string& line) {
    const std::string text = line + "\n";
    if (write(m_input, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("cannot write to a child");
}

std::optional<std::string> Child::readLine() {
    char* line = nullptr;
    size_t capacity = 0;
    const ssize_t length = getline(&line, &capacity, m_output);
    std::optional<std::string> result;
    // "ok\n" has length 3 and gives "ok"; a last line without a newline is kept whole; -1, at the
    // end of the output, gives nothing.
    if (length >= 0)
        result = std::string(line, static_cast<size_t>(length) - (length > 0 && line[length - 1] == '\n' ? 1 : 0));
    std::free(line);
    return result;
}

void Child::terminate() {
    if (m_finished)
        return;
    kill(m_process, SIGTERM);
    (void)finish();
}

bool Child::finish() {
    // Closed before the wait, since a child that reads until its input ends would otherwise not
    // exit. The -1 left behind keeps a second call from closing the descriptor again.
    if (m_input >= 0)
        close(std::exchange(m_input, -1));
    int status = 0;
    wait4(m_process, &status, 0, &m_usage);
    if (m_output)
        fclose(std::exchange(m_output, nullptr));
    m_finished = true;
    // A process ended by a signal has not exited in this sense, so it counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace bench
