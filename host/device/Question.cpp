#include "host/device/Question.h"

#include "engine/base/Log.h"
#include "engine/input/InputDispatcher.h"
#include "host/device/x11/BoxCentring.h"

#include <SDL.h>

#include <csignal>

namespace host {
namespace {

/// SDL turns a signal into an event, which nothing reads while a box is open. For that long, it ends the process.
class FatalSignal {
public:
    explicit FatalSignal(int signal) : m_signal(signal), m_handler(std::signal(signal, SIG_DFL)) {}
    ~FatalSignal() { std::signal(m_signal, m_handler); }
    FatalSignal(const FatalSignal&) = delete;
    FatalSignal& operator=(const FatalSignal&) = delete;

private:
    int m_signal;
    void (*m_handler)(int);
};

/// SDL numbers windows from 1 as they open. The game opens one, and may have closed one before it that could not draw.
constexpr Uint32 kWindowsTried = 4;

/// The window that the box stands over, and above: the game's, although the keyboard may be elsewhere.
SDL_Window* gameWindow() {
    SDL_Window* window = SDL_GetKeyboardFocus();
    for (Uint32 id = 1; !window && id <= kWindowsTried; ++id)
        window = SDL_GetWindowFromID(id);
    return window;
}

/// Under X11 the game's window still collects clicks and keys behind a box, and would act on them afterwards.
void discardWaitingInput() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    engine::InputDispatcher::getInstance().cancelTouch();
}

} // namespace

int showMessageBox(const Question& question) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& text : question.buttons)
        buttons.push_back({.buttonid = static_cast<int>(buttons.size()), .text = text.c_str()});
    if (!buttons.empty()) {
        buttons.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        buttons.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    }

    SDL_Window* window = gameWindow();
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = window,
                                 .title = question.title.c_str(),
                                 .message = question.message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    const FatalSignal interrupt(SIGINT);
    const FatalSignal terminate(SIGTERM);
    const BoxCentring centring(window);
    int chosen = Question::kNoAnswer;
    if (SDL_ShowMessageBox(&box, &chosen) != 0)
        engine::log("error:showMessageBox, {}", SDL_GetError());
    discardWaitingInput();
    return chosen;
}

} // namespace host
