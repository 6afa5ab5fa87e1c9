/*
 * Opens a desktop window, feeds its mouse and keyboard events to the input dispatcher and draws
 * only what differs between frames. Opening tries a GL window first and falls back to a software
 * one, so a returned window has a screen. A wait that runs its full time leaves a flag that makes
 * the next poll return at once. The last frame shown is kept for comparison, and an exposed or
 * resized window drops it.
 */
#include "engine/app/Window.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Surface.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kMinimumSide = 200;
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

// Scales both sides by one factor, so the shape stays, and never enlarges. With 1920 by 1040
// usable, 640 by 1136 gets min(1, 2.76, 0.842), about 539 by 957. Where the display's bounds are
// unknown the size stays as it is.
Size fitToDisplay(Size size) {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return size;
    return size * std::min({1.0f, kShareOfDisplay * static_cast<float>(display.w) / size.width,
                            kShareOfDisplay * static_cast<float>(display.h) / size.height});
}

// SDL reads these attributes when it creates a GL window, so they must be set before that.
void askFor(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencilBits);
}

std::optional<Key> toKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return {};
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    InputDispatcher& input = InputDispatcher::getInstance();
    const bool pressed = event.state == SDL_PRESSED;
    if (const auto key = toKey(event.keysym.sym))
        return pressed ? input.keyPressed(*key) : input.keyReleased(*key);
    // Pasting arrives as a key press with Ctrl, not as a text input event. SDL hands over its own
    // copy of the clipboard, which the handle frees once the call is done.
    if (pressed && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        input.textTyped(Handle<char, SDL_free>(SDL_GetClipboardText()).get());
}

} // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, const SurfaceFormat& format) {
    // Otherwise SDL would show the software screen through the very GL that was found wanting.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The click that gives the window focus also arrives as a mouse event.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_EnableScreenSaver();
    askFor(format);

    auto window = std::make_unique<Window>();
    // A size that the caller gives is used as it is; just the default one is fitted to the
    // display.
    const Size size = options.size.value_or(fitToDisplay(kDefaultFrameSize));
    if (mayDrawThroughGl() && window->create(options.title, size, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI))
        window->m_screen = createHardwareScreen(window->m_window.get());
    // Also reached when the GL window exists but its screen was refused; create then replaces that
    // window with one without the GL flag.
    if (!window->m_screen && window->create(options.title, size, 0))
        window->m_screen = createSoftwareScreen(window->m_window.get());
    if (!window->m_screen) {
        log("error:Window::open, {}", SDL_GetError());
        return nullptr;
    }
    // Needs the final window, since the fallback above may have replaced the first.
    window->m_x11Wait = X11Wait::open(window->m_window.get());
    SDL_SetWindowMinimumSize(window->m_window.get(), kMinimumSide, kMinimumSide);
    // Windows are created hidden, so one given up during the fallback never appears.
    SDL_ShowWindow(window->m_window.get());
    return window;
}

bool Window::create(const std::string& title, Size size, Uint32 flags) {
    // Destroys the earlier window before the next is made, so that the two never exist together.
    m_window.reset();
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(size.width), static_cast<int>(size.height),
                                    flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
    return m_window != nullptr;
}

void Window::setIcon(const Image& icon) {
    SDL_SetWindowIcon(m_window.get(), surfaceOver(icon).get());
}

std::optional<Window::Request> Window::pollEvents() {
    // Reading the server's socket for nothing costs a still window as much as its wait.
    if (std::exchange(m_sleptThrough, false))
        return {};
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Returning here or on a life cycle request leaves later events queued for the next call.
        if (event.type == SDL_QUIT)
            return Request::Close;
        if (event.type != SDL_WINDOWEVENT)
            handleInput(event);
        else if (const auto request = handleWindowEvent(event.window))
            return request;
    }
    return {};
}

bool Window::waitForEvents(std::chrono::milliseconds time) {
    // Given no event to fill, SDL leaves the one that ended the wait in the queue, where
    // pollEvents finds it.
    if (!m_x11Wait)
        return SDL_WaitEventTimeout(nullptr, static_cast<int>(time.count())) == 1;
    const bool woken = m_x11Wait->waitFor(time);
    m_sleptThrough = !woken;
    return woken;
}

std::optional<Window::Request> Window::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return Request::Minimize;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return Request::Restore;
    case SDL_WINDOWEVENT_EXPOSED:
    // The next frame is then compared with an empty one, not with a picture that the window may
    // have lost.
    case SDL_WINDOWEVENT_SIZE_CHANGED: m_shown = {}; return {};
    default: return {};
    }
}

void Window::handleInput(const SDL_Event& event) const {
    InputDispatcher& input = InputDispatcher::getInstance();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.touchBegan(toDesignPoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.touchEnded(toDesignPoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: input.touchMoved(toDesignPoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        input.wheelTurned({toDesignPoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT: input.textTyped(event.text.text); break;
    default: break;
    }
}

// SDL gives the mouse in window units, which on a dense display are larger than pixels. With a
// window 400 units wide and a frame of 800 pixels, (100, 50) becomes pixel (200, 100), which the
// inverse view transform then takes to the design. The width's ratio serves both axes.
Vec2 Window::toDesignPoint(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(m_window.get(), &width, nullptr);
    const float pixelsPerUnit = getFrameSize().width / static_cast<float>(width);
    const Vec2 pixel = Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerUnit;
    return Director::getInstance().getViewTransform().inverse().apply(pixel);
}

void Window::show(DrawList frame) {
    if (const std::vector<PixelRect> changed = frame.changedSince(m_shown); !changed.empty())
        m_screen->show(frame, changed);
    // Kept even when nothing was drawn, and moved only after the comparison has read both frames.
    m_shown = std::move(frame);
}

} // namespace engine
