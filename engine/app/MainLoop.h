#pragma once

#include "engine/app/WindowOptions.h"

#include <chrono>
#include <memory>

namespace engine {

class Application;
class Window;

/// Runs an application in real time, in a window or without one, and takes it through its life cycle.
class MainLoop {
public:
    explicit MainLoop(Application& application);
    ~MainLoop();

    [[nodiscard]] static bool hasDisplay();

    /// Opens the window, unless headless, and launches the application; a failure is logged.
    [[nodiscard]] bool launch(const WindowOptions& options);
    /// Shows a picture of the launched application on its window, if it has one.
    void setWindowIcon(const std::string& file);
    /// Waits until the next frame is due, handles the window's input, steps the director and shows the result.
    void runFrame();
    /// Runs frames until the director has ended, as it does when the window is closed.
    void run();
    /// Has the window's loop run its next frame at once rather than sleep until a step is due; for any thread.
    static void wake();

    /// Each tells the application, unless it is there already. Minimising and restoring the window call them too.
    void enterBackground();
    void enterForeground();
    [[nodiscard]] bool isInBackground() const { return m_inBackground; }

private:
    using RealClock = std::chrono::steady_clock;

    float waitForFrame();
    /// Gives the system back the memory that the allocator keeps free, once the window has fallen still after it moved,
    /// and has it hold the rest of the main heap in large pages if the window then stays still.
    void releaseFreeMemoryWhenStill(bool isStill);
    void handleWindowEvents();

    Application& m_application;
    std::unique_ptr<Window> m_window;
    RealClock::time_point m_lastFrame;
    RealClock::time_point m_nextFrame;
    RealClock::time_point m_lastRelease;
    bool m_hasMoved = false;
    bool m_holdsHeapAfterRelease = false;
    bool m_inBackground = false;
};

} // namespace engine
