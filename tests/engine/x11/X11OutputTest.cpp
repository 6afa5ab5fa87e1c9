#include "engine/app/x11/X11Output.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/app/MainLoop.h"
#include "engine/app/x11/X11Wait.h"
#include "engine/scene/Layer.h"
#include "tests/support/VirtualDisplay.h"

// Before X11's headers, whose macros would change its names.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

using namespace engine;

namespace {

constexpr Color kBackdrop{255, 0, 0};
constexpr Color kSpot{0, 0, 255};
constexpr Color kOtherSpot{0, 255, 0};
constexpr Color kOtherBackdrop{255, 255, 0};
constexpr Size kWindowSize{120, 160};
// More than the windows that the tests of one program open.
constexpr Uint32 kWindowIds = 64;

/// A backdrop of one colour with a small spot on it.
class Spotted : public Application {
public:
    RefPtr<LayerColor> backdrop;
    RefPtr<LayerColor> spot;

    bool onLaunched() override {
        backdrop = LayerColor::create(kBackdrop);
        spot = LayerColor::create(kSpot);
        spot->setContentSize({10, 10});
        spot->setPosition({20, 20});
        backdrop->addChild(spot);
        const auto scene = Scene::create();
        scene->addChild(backdrop);
        Director::getInstance().replaceScene(scene);
        return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
};

/// A window on a real X server, painted in software, with shared memory or without: small changes go to the server
/// directly, large ones directly or through SDL.
class X11OutputTest : public testing::TestWithParam<bool> {
protected:
    X11OutputTest() {
        // A window of a test before may have left SDL on another driver.
        quitVideo();
        if (const char* display = std::getenv("DISPLAY"))
            m_displayBefore = display;
        m_display.showWindowsHere();
        if (!m_loop->launch({.title = "test", .size = kWindowSize}))
            throw std::runtime_error("no window");
    }
    ~X11OutputTest() override {
        m_loop->enterBackground();
        Director::getInstance().removeScenes();
        // The window goes before the connection to the server that SDL closes.
        m_loop.reset();
        quitVideo();
        if (m_displayBefore)
            setenv("DISPLAY", m_displayBefore->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }

    static void quitVideo() {
        while (SDL_WasInit(SDL_INIT_VIDEO) != 0)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            m_loop->runFrame();
    }

    static SDL_Window* findWindow() {
        SDL_Window* window = nullptr;
        for (Uint32 id = 1; !window && id < kWindowIds; ++id)
            window = SDL_GetWindowFromID(id);
        return window;
    }

    /// What the server shows at a point of the design. It is asked on the game's own connection, after all that the
    /// game sent.
    static Color shownAt(Vec2 point) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        SDL_Window* window = findWindow();
        if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
            return {};
        const Vec2 pixel = Director::getInstance().getViewTransform().apply(point);
        XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, static_cast<int>(pixel.x),
                                  static_cast<int>(pixel.y), 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return {};
        const unsigned long value = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return Color::rgb(static_cast<uint32_t>(value));
    }

    test::VirtualDisplay m_display{{.sharesMemory = GetParam()}};
    std::optional<std::string> m_displayBefore;
    Spotted m_game;
    std::optional<MainLoop> m_loop{std::in_place, m_game};
};

TEST_P(X11OutputTest, SmallChangesAndLargeOnesReachTheServerInTheirOrder) {
    const Vec2 inSpot{25, 25};
    const Vec2 outside{80, 100};
    runFrames(2);
    EXPECT_EQ(shownAt(inSpot), kSpot);
    EXPECT_EQ(shownAt(outside), kBackdrop);

    // The spot alone changes, and goes to the server directly.
    m_game.spot->setColor(kOtherSpot);
    runFrames(1);
    EXPECT_EQ(shownAt(inSpot), kOtherSpot);
    EXPECT_EQ(shownAt(outside), kBackdrop);

    // The whole window changes, through SDL, over what went directly.
    m_game.spot->setVisible(false);
    m_game.backdrop->setColor(kOtherBackdrop);
    runFrames(1);
    EXPECT_EQ(shownAt(inSpot), kOtherBackdrop);
    EXPECT_EQ(shownAt(outside), kOtherBackdrop);

    m_game.spot->setVisible(true);
    runFrames(1);
    EXPECT_EQ(shownAt(inSpot), kOtherSpot);
    EXPECT_EQ(shownAt(outside), kOtherBackdrop);
}

TEST_P(X11OutputTest, AStillWindowSleepsUntilAnotherThreadWakesIt) {
    runFrames(2);
    const auto frameTime = [this] {
        const auto start = std::chrono::steady_clock::now();
        runFrames(1);
        return std::chrono::steady_clock::now() - start;
    };
    // Nothing moves, so a frame lasts until the longest sleep ends.
    EXPECT_GE(frameTime(), std::chrono::milliseconds(200));

    // As another thread wakes the game when it hands the main thread something to do.
    std::thread waker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        MainLoop::wake();
    });
    const auto woken = frameTime();
    waker.join();
    EXPECT_LT(woken, std::chrono::milliseconds(150));

    // A wake that comes before the sleep ends it at once.
    MainLoop::wake();
    EXPECT_LT(frameTime(), std::chrono::milliseconds(150));
}

TEST_P(X11OutputTest, AnEventThatComesAsAFrameGoesOutEndsTheNextSleep) {
    runFrames(2);
    SDL_Window* window = findWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(window && SDL_GetWindowWMInfo(window, &info));
    const auto output = X11Output::open(window);
    const auto wait = X11Wait::open(window);
    ASSERT_TRUE(output && wait);
    ASSERT_EQ(output->sharesMemory(), GetParam());

    Image frame(static_cast<int>(kWindowSize.width), static_cast<int>(kWindowSize.height), kSpot);
    const PixelRect part{0, 0, 10, 10};
    output->send(frame, std::span(&part, 1));

    // Another client sends the window an event, which lies unread on the game's connection when the next frame goes
    // out.
    Display* other = XOpenDisplay(m_display.getName().c_str());
    ASSERT_NE(other, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = info.info.x11.window;
    event.xclient.message_type = XInternAtom(other, "TEST", False);
    event.xclient.format = 32;
    XSendEvent(other, info.info.x11.window, False, NoEventMask, &event);
    XSync(other, False);
    XCloseDisplay(other);
    output->send(frame, std::span(&part, 1));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(wait->waitFor(std::chrono::milliseconds(500)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
}

INSTANTIATE_TEST_SUITE_P(Servers, X11OutputTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SharingMemory" : "OverTheSocket"; });

} // namespace
