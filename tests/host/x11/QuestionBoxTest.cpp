/*
 * Checks where a message box opens: first the placement arithmetic alone, then a real SDL box on a
 * virtual X display without a window manager. The box blocks the thread that shows it, so a second
 * thread watches through an Onlooker, which has its own X connection, and closes the box when it
 * has seen enough. The positions it noted are compared after that thread has been joined.
 */
#include "host/device/Question.h"
#include "host/device/x11/BoxCentring.h"
#include "tests/support/VirtualDisplay.h"

// Before X11's headers, whose macros would change its names.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// In the first case x is 375 + (530 - 450) / 2 = 415 and y is 41 + (942 - 100) / 2 = 462. Off the
// right edge, 1150 is pulled back to 1280 - 300 = 980. For a box larger than the screen the right
// limit would be 1280 - 1400 = -120, so the top left corner has to win.
TEST(BoxPlacementTest, ABoxIsCentredOverTheWindowAndKeptOnTheScreen) {
    constexpr SDL_Rect kScreen{0, 0, 1280, 1024};
    const struct {
        const char* what;
        SDL_Rect window;
        int width, height;
        std::pair<int, int> place;
    } cases[] = {
        {"a window in the middle", {375, 41, 530, 942}, 450, 100, {415, 462}},
        {"a box wider than the window", {100, 100, 200, 400}, 300, 100, {50, 250}},
        {"a window off the right edge", {1100, 500, 400, 400}, 300, 100, {980, 650}},
        {"a window off the top left", {-300, -400, 400, 500}, 300, 100, {0, 0}},
        {"a box larger than the screen", {0, 0, 1280, 1024}, 1400, 1100, {0, 0}},
    };
    for (const auto& [what, window, width, height, place] : cases) {
        const SDL_Point found = host::centredOver(window, width, height, kScreen);
        EXPECT_EQ(std::pair(found.x, found.y), place) << what;
    }
}

/// What the player sees of the boxes of a window, from a connection of the player's own.
class Onlooker {
public:
    // A separate connection lets the watching thread ask the server about windows without touching
    // the one that SDL is using.
    Onlooker(const std::string& display, ::Window window) : m_display(XOpenDisplay(display.c_str())), m_window(window) {
        if (!m_display)
            throw std::runtime_error("cannot reach " + display);
    }
    ~Onlooker() { XCloseDisplay(m_display); }
    // A copy would close the same connection a second time.
    Onlooker(const Onlooker&) = delete;
    Onlooker& operator=(const Onlooker&) = delete;

    /// The window's place on the screen.
    [[nodiscard]] SDL_Rect windowRect() const { return rectOf(m_window); }

    /// The box that shows for the window, on top of the screen's windows.
    [[nodiscard]] std::optional<::Window> findBox() const {
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
            return std::nullopt;
        std::optional<::Window> box;
        // Bottom first: the last is on top.
        if (count > 0) {
            ::Window owner = 0;
            XWindowAttributes attributes;
            const ::Window top = children[count - 1];
            // A box counts only if it is the topmost window, names the game's window as its owner
            // and is really mapped. Before that the result is empty and the caller asks again.
            if (XGetTransientForHint(m_display, top, &owner) && owner == m_window &&
                XGetWindowAttributes(m_display, top, &attributes) && attributes.map_state == IsViewable)
                box = top;
        }
        XFree(children);
        return box;
    }

    [[nodiscard]] SDL_Rect rectOf(::Window window) const {
        XWindowAttributes attributes;
        ::Window child = 0;
        SDL_Rect rect{};
        XGetWindowAttributes(m_display, window, &attributes);
        // The attributes give a position relative to the parent window, so the window's own origin
        // is translated to the root's coordinates instead. The child is an output that the call
        // demands.
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &rect.x, &rect.y, &child);
        rect.w = attributes.width;
        rect.h = attributes.height;
        return rect;
    }

    /// As the close button of a window manager's frame does.
    void close(::Window box) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = box;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        // With an empty event mask the server delivers the message to the client that created the
        // window, which here is SDL.
        XSendEvent(m_display, box, False, NoEventMask, &event);
        // Xlib buffers requests, and the watching thread makes no further call that would send
        // this one. Without the flush the box could stay open and its caller blocked.
        XFlush(m_display);
    }

private:
    Display* m_display;
    ::Window m_window;
};

class QuestionTest : public testing::Test {
protected:
    QuestionTest() {
        // Must come before SDL starts its video, which is when SDL connects to a display.
        m_display.showWindowsHere();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(SDL_GetError());
    }
    ~QuestionTest() override {
        // The window needs the video subsystem to be destroyed properly, so it goes first.
        m_window.reset();
        // SDL counts initialisations, so one quit may not be enough. The loop goes on until video
        // is really down, while the virtual display still exists.
        while (SDL_WasInit(SDL_INIT_VIDEO) != 0)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Shown, without a window manager, where SDL's placement of a box goes most wrong: far from the screen's corner.
    ::Window openWindow(SDL_Rect rect) {
        m_window.reset(SDL_CreateWindow("game", rect.x, rect.y, rect.w, rect.h, 0));
        SDL_SysWMinfo info;
        // SDL refuses to fill in the window information unless the version is set beforehand.
        SDL_VERSION(&info.version);
        if (!m_window || !SDL_GetWindowWMInfo(m_window.get(), &info))
            throw std::runtime_error(SDL_GetError());
        // Waits until the server has handled the window's creation, so that the onlooker's
        // connection can find it.
        XSync(info.info.x11.display, False);
        SDL_PumpEvents();
        return info.info.x11.window;
    }

    test::VirtualDisplay m_display{{.screen = "1000x700x24"}};
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window{nullptr, SDL_DestroyWindow};
};

TEST_F(QuestionTest, ABoxOpensCentredOverTheGameWindowWithoutAWindowManager) {
    // The window's centre is (600, 400) and the screen's is (500, 350), so a box centred on the
    // screen by mistake would be noticed.
    const Onlooker player(m_display.getName(), openWindow({300, 150, 600, 500}));
    std::optional<SDL_Rect> box;
    SDL_Rect window{};
    // The box is shown from the main thread, which cannot look at anything until the box is
    // answered.
    std::thread looking([&] {
        // The box may show at first where SDL puts it, and move to its place at once.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        std::optional<::Window> shown;
        while (std::chrono::steady_clock::now() < deadline) {
            if (!shown)
                shown = player.findBox();
            if (shown) {
                window = player.windowRect();
                // Noted at each look, so that if the box never reaches its place the last position
                // seen is what the failure reports.
                box = player.rectOf(*shown);
                if (box->x == window.x + (window.w - box->w) / 2 && box->y == window.y + (window.h - box->h) / 2)
                    break;
            }
            std::this_thread::sleep_for(20ms);
        }
        // The box is closed even when it is in the wrong place, since otherwise the call below
        // would not return.
        if (shown)
            player.close(*shown);
    });
    const int answer = host::showMessageBox({.title = "Leave Tumblevex?",
                                             .message = "Quit the game? Your matches will be here when you come back.",
                                             .buttons = {"Quit", "Keep playing"}});
    // The other thread writes box and window, so they may be read only after this.
    looking.join();

    // Closing the box by its frame is not the same as choosing either button.
    EXPECT_EQ(answer, host::Question::kNoAnswer);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->x, window.x + (window.w - box->w) / 2) << "window at " << window.x << ", box " << box->w << " wide";
    EXPECT_EQ(box->y, window.y + (window.h - box->h) / 2) << "window at " << window.y << ", box " << box->h << " high";
}

} // namespace
