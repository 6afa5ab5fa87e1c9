#include "engine/actions/Actions.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/app/MainLoop.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Layer.h"
#include "tests/support/ResidentMemory.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Color kFirstLook{255, 0, 0};
constexpr Color kSecondLook{0, 255, 0};

/// Writes down the hooks of its life cycle and the keys that are released; shows one colour.
class Recorder : public Application {
public:
    /// Shared with the key listener, which outlives the application.
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
    RefPtr<LayerColor> backdrop;

    bool onLaunched() override {
        backdrop = LayerColor::create(kFirstLook);
        const auto scene = Scene::create();
        scene->addChild(backdrop);
        Director::getInstance().replaceScene(scene);
        InputDispatcher::getInstance().addKeyReleaseListener(
            0, [heard = heard](Key key) { heard->push_back(fmt::format("key {}", static_cast<int>(key))); });
        return true;
    }
    void onEnterBackground() override { heard->emplace_back("background"); }
    void onEnterForeground() override { heard->emplace_back("foreground"); }
};

/// A real window, on the video driver that keeps its pixels in memory. Without GL, which the sanitizers would find
/// fault with, the window paints in software.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
        if (!m_loop.launch({.title = "test", .size = Size{120, 160}}))
            throw std::runtime_error("no window");
    }

    static void push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }
    static void pushWindowEvent(SDL_WindowEventID id) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
        push(event);
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            m_loop.runFrame();
    }

    static SDL_Surface* windowSurface() {
        SDL_Window* window = nullptr;
        for (Uint32 id = 1; !window && id < 16; ++id)
            window = SDL_GetWindowFromID(id);
        return window ? SDL_GetWindowSurface(window) : nullptr;
    }

    /// What the window shows in its middle.
    static Color shown() {
        SDL_Surface* surface = windowSurface();
        if (!surface)
            return kBlack;
        const auto* row = static_cast<const Uint8*>(surface->pixels) + surface->pitch * (surface->h / 2);
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + surface->format->BytesPerPixel * (surface->w / 2), surface->format->BytesPerPixel);
        Color color;
        SDL_GetRGB(pixel, surface->format, &color.r, &color.g, &color.b);
        return color;
    }

    Recorder m_game;
    MainLoop m_loop{m_game};
};

TEST_F(WindowTest, AnUnchangedFrameIsNotDrawnAgain) {
    runFrames(2);
    EXPECT_EQ(shown(), kFirstLook);
    SDL_Surface* surface = windowSurface();
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    runFrames(2);
    EXPECT_EQ(shown(), kBlack);
    m_game.backdrop->setColor(kSecondLook);
    runFrames(1);
    EXPECT_EQ(shown(), kSecondLook);
}

TEST_F(WindowTest, MinimisingIsTheBackgroundWhereNoFrameIsDrawn) {
    runFrames(2);
    EXPECT_EQ(shown(), kFirstLook);

    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    runFrames(1);
    m_game.backdrop->setColor(kSecondLook);
    runFrames(3);
    EXPECT_EQ(shown(), kFirstLook);

    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    runFrames(1);
    EXPECT_EQ(shown(), kSecondLook);
    EXPECT_THAT(*m_game.heard, ElementsAre("background", "foreground"));
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndClosingGoesToTheBackgroundFirst) {
    SDL_Event key{.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = SDLK_ESCAPE}}};
    push(key);
    runFrames(1);
    push(SDL_Event{.quit = {.type = SDL_QUIT}});
    runFrames(1);
    EXPECT_TRUE(Director::getInstance().hasEnded());
    EXPECT_THAT(*m_game.heard, ElementsAre("key 6", "background"));
}

/// What of the process lies in memory.
int64_t residentBytes() {
    int64_t pages = 0;
    int64_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST_F(WindowTest, AWindowThatFallsStillGivesBackTheMemoryFreedWhileItMoved) {
    SKIP_WHERE_FREED_MEMORY_STAYS();
    constexpr float kMoveSeconds = 0.1f;
    // The move ends after about six frames; a still frame waits a quarter of a second at most.
    constexpr int kMostFrames = 12;
    constexpr int kPieces = 640;
    constexpr size_t kPieceBytes = size_t{64} << 10;
    constexpr size_t kPinBytes = 64;
    constexpr int64_t kFreedBytes = int64_t{kPieces} * kPieceBytes;

    m_game.backdrop->runAction(moveBy(kMoveSeconds, {1, 0}));
    runFrames(1);
    // As a screen that closes does: pieces freed amid others that stay, which the allocator cannot give back whole.
    std::vector<std::unique_ptr<char[]>> freed;
    std::vector<std::unique_ptr<char[]>> kept;
    for (int piece = 0; piece < kPieces; ++piece) {
        std::memset(freed.emplace_back(std::make_unique<char[]>(kPieceBytes)).get(), 1, kPieceBytes);
        kept.push_back(std::make_unique<char[]>(kPinBytes));
    }
    // Small pins may come from holes lower down, so a last piece stays too: nothing freed then lies at the heap's end,
    // which the allocator gives back by itself.
    kept.push_back(std::make_unique<char[]>(kPieceBytes));
    const int64_t beforeFreeing = residentBytes();
    freed.clear();
    const int64_t afterFreeing = residentBytes();
    ASSERT_GT(afterFreeing, beforeFreeing - kFreedBytes / 2) << "the allocator gave the pieces back by itself";

    const int64_t givenBack = afterFreeing - kFreedBytes / 2;
    for (int frame = 0; frame < kMostFrames && residentBytes() >= givenBack; ++frame)
        m_loop.runFrame();
    EXPECT_LT(residentBytes(), givenBack);
}

TEST(DisplayTest, AMachineWithoutOneIsToldQuietly) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(name);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(MainLoop::hasDisplay());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
