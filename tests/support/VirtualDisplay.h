#pragma once

#include <sys/types.h>

#include <string>

namespace test {

/// An X server of the test's own, without a window manager, on a display number that it picks itself. One without
/// shared memory stands for a server on another machine.
class VirtualDisplay {
public:
    struct Options {
        bool sharesMemory = true;
        /// Width, height and depth, as Xvfb takes them.
        std::string screen = "320x320x24";
    };

    explicit VirtualDisplay(const Options& options);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    [[nodiscard]] const std::string& getName() const { return m_name; }
    /// Has SDL open its windows here, and only here, from its next start on.
    void showWindowsHere() const;

private:
    pid_t m_server = -1;
    std::string m_name;
};

} // namespace test
