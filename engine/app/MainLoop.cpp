#include "engine/app/MainLoop.h"

#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/app/x11/X11Wait.h"
#include "engine/base/LargePages.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/TextureCache.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace engine {

namespace {

using Seconds = std::chrono::duration<float>;

// After a stall the game goes on from where it was, rather than jumping ahead.
constexpr float kLongestFrame = 0.25f;
constexpr float kBackgroundInterval = 0.1f;
// Memory is given back at most this often, so that a window that moves now and then does not pay for it each time.
constexpr std::chrono::seconds kReleaseInterval{2};
// What is left of the main heap goes into large pages once the window has stayed still as long again after the release.
constexpr std::chrono::seconds kStillBeforeLargePages = kReleaseInterval;

/// A Wayland compositor's socket lies in XDG_RUNTIME_DIR unless WAYLAND_DISPLAY gives its whole path. Without either
/// none can be reached, and SDL's attempt would print an error where the answer is X11 or no display at all.
bool canReachWayland() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    return (display && display[0] == '/') || (runtimeDir && runtimeDir[0] != '\0');
}

} // namespace

MainLoop::MainLoop(Application& application) : m_application(application) {}

MainLoop::~MainLoop() = default;

bool MainLoop::hasDisplay() {
    // The other drivers that show a real window. A driver that the user names in SDL_VIDEODRIVER still wins.
    if (!canReachWayland())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool isReal = driver != "offscreen" && driver != "dummy";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return isReal;
}

bool MainLoop::launch(const WindowOptions& options) {
    if (!options.headless) {
        m_window = Window::open(options, m_application.getSurfaceFormat());
        if (!m_window)
            return false;
    }
    Director::getInstance().setFrameSize(m_window ? m_window->getFrameSize()
                                                  : options.size.value_or(kDefaultFrameSize));
    const bool launched = m_application.onLaunched();
    m_lastFrame = m_nextFrame = RealClock::now();
    return launched;
}

void MainLoop::setWindowIcon(const std::string& file) {
    if (const auto icon = m_window ? TextureCache::getInstance().addImage(file) : nullptr)
        m_window->setIcon(icon->getImage());
}

void MainLoop::runFrame() {
    Director& director = Director::getInstance();
    const float seconds = waitForFrame();
    if (m_window)
        handleWindowEvents();
    director.step(seconds);
    if (m_window && !m_inBackground) {
        director.setFrameSize(m_window->getFrameSize());
        m_window->show(director.recordFrame());
    }
}

void MainLoop::run() {
    while (!Director::getInstance().hasEnded())
        runFrame();
}

void MainLoop::enterBackground() {
    if (std::exchange(m_inBackground, true))
        return;
    InputDispatcher::getInstance().cancelTouch();
    m_application.onEnterBackground();
}

void MainLoop::enterForeground() {
    if (std::exchange(m_inBackground, false))
        m_application.onEnterForeground();
}

void MainLoop::wake() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return;
    static const Uint32 kWakeEvent = SDL_RegisterEvents(1);
    SDL_Event event{};
    event.type = kWakeEvent;
    SDL_PushEvent(&event);
    // A window on an X server sleeps outside SDL, which its event does not reach.
    X11Wait::wake();
}

float MainLoop::waitForFrame() {
    // While the scene is still, a window sleeps until its next step is due, its input comes or another thread wakes it.
    // The wait for the frame's own time comes after, so that a still window wakes once for each step, not twice.
    if (m_window && !m_inBackground) {
        const auto seconds = std::min(Director::getInstance().getTimeToNextChange(), kLongestFrame);
        releaseFreeMemoryWhenStill(seconds > 0);
        const RealClock::time_point due =
            m_lastFrame + std::chrono::duration_cast<RealClock::duration>(Seconds(seconds));
        for (RealClock::time_point now = RealClock::now(); now < due; now = RealClock::now()) {
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - now);
            if (m_window->waitForEvents(wait))
                break;
        }
    }
    std::this_thread::sleep_until(m_nextFrame);
    const RealClock::time_point now = RealClock::now();
    const Seconds interval(m_inBackground ? kBackgroundInterval : Director::getInstance().getFrameInterval());
    m_nextFrame = std::max(m_nextFrame + std::chrono::duration_cast<RealClock::duration>(interval), now);
    return std::min(Seconds(now - std::exchange(m_lastFrame, now)).count(), kLongestFrame);
}

void MainLoop::releaseFreeMemoryWhenStill(bool isStill) {
    if (!isStill) {
        m_hasMoved = true;
        return;
    }
    const RealClock::time_point now = RealClock::now();
    // Moving the heap into large pages takes some milliseconds a dozen megabytes, which the wakes of a screen that
    // stays still for longer than a glance win back.
    if (m_holdsHeapAfterRelease && !m_hasMoved && now - m_lastRelease >= kStillBeforeLargePages) {
        m_holdsHeapAfterRelease = false;
        holdHeapInLargePages();
    }
    if (!m_hasMoved || now - m_lastRelease < kReleaseInterval)
        return;
    m_hasMoved = false;
    m_lastRelease = now;
    m_holdsHeapAfterRelease = true;
    // The allocator keeps what is freed amid its heaps for later allocations, and a screen that moved frees its
    // pictures, nodes and frames in pieces all over them: a still window would hold tens of megabytes that nothing
    // needs until the next screen.
    malloc_trim(0);
}

void MainLoop::handleWindowEvents() {
    while (const auto request = m_window->pollEvents()) {
        switch (*request) {
        case Window::Request::Minimize: enterBackground(); break;
        case Window::Request::Restore: enterForeground(); break;
        case Window::Request::Close:
            // As on a phone, the application goes to the background before it ends, and saves its data there.
            enterBackground();
            return Director::getInstance().end();
        }
    }
}

} // namespace engine
