#include "tests/support/BoardPlayer.h"
#include "tests/support/HubPlayer.h"

#include "host/script/Survey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>

// A player who taps whatever shows, at random but repeatably, and who must always find the way back to the hub.
namespace test {
namespace {

constexpr auto kHub = "Cubehall/Cubehall.csb";
constexpr float kWidth = 640;

// Under a sanitizer the game runs several times slower, so the monkey takes fewer steps there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kSteps = 1500;
#else
constexpr int kSteps = 3000;
#endif
/// Case N plays seed 1 + N; `TUMBLEVEX_MONKEY_SEED` takes the place of the 1, and `TUMBLEVEX_MONKEY_STEPS` of the
/// steps.
constexpr auto kSeedVariable = "TUMBLEVEX_MONKEY_SEED";
constexpr auto kStepsVariable = "TUMBLEVEX_MONKEY_STEPS";

/// How often the way back to the hub is looked for, in steps.
constexpr int kFewestStepsAway = 20;
constexpr int kMostStepsAway = 60;
/// A player gives up on a screen that takes more taps than this to leave.
constexpr int kStepsToLeave = 30;
constexpr double kLeavingPause = 1;
constexpr size_t kRememberedActions = 40;
/// Longer than a live match gives a turn.
constexpr float kLongWait = 90;

/// The buttons that close a screen, most likely first; a screen seen again is left by its next one.
constexpr std::array kWaysOut = {"Button_Close",  "Button_Back",       "Button_Return",   "Button_Cancel",
                                 "Button_Skip",   "Button_OK",         "Button_Continue", "Button_Decline",
                                 "Button_Reject", "Button_LoginGuest", "Button_GiveUp"};

/// What the monkey types: names in several scripts, text that a careless program would take for code, and keys.
const std::vector<std::string> kTexts = {"Guest1001",
                                         "ann@example.com",
                                         "Зоя Петровна",
                                         "王小明",
                                         "مرحبا بالعالم",
                                         "🎲😀👍🏽👨‍👩‍👧",
                                         "e\u0301 n\u0303 \u202Eevil",
                                         "' OR 1=1 --",
                                         "%s%n%d {} \\\\",
                                         "<b>bold</b> & \"quoted\"",
                                         std::string(300, 'W'),
                                         "Ünïcödé ñ ß\t",
                                         "\\n",
                                         "\\b\\b\\b\\b",
                                         "日本語\\n"};

/// A press touches at once, without waiting for the screen to come to rest; a long wait outlasts the game's timers.
/// A restart closes the game and opens it again on what it saved.
enum class Action { Tap, DoubleTap, Press, Drag, Type, Back, Background, Restart, Wait, LongWait };
/// How often each action is taken, in the order above.
const std::array<double, 10> kActionWeights = {45, 8, 8, 12, 10, 5, 3, 0.3, 8, 1};

struct Pick {
    std::string path; ///< With "#N" when widgets before it share it.
    engine::Rect rect;
};

/// Where each layout's widgets begin in a dump: every path of one name is the root of a layout.
std::vector<size_t> layoutStarts(const Phone::Dump& dump) {
    std::vector<size_t> starts;
    for (size_t index = 0; index < dump.widgets.size(); ++index) {
        if (dump.widgets[index].path.find('/') == std::string::npos)
            starts.push_back(index);
    }
    return starts;
}

std::string layoutsOf(const Phone::Dump& dump) {
    return fmt::format("{}", fmt::join(dump.layouts, ", "));
}

bool isTappable(const Phone::Widget& widget) {
    return widget.enabled;
}

bool isHub(const Phone::Dump& dump) {
    return !dump.layouts.empty() && dump.layouts.back() == kHub;
}

int fromEnvironment(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : otherwise;
}

class Monkey {
public:
    Monkey(Phone& phone, unsigned seed, float height)
        : m_phone(phone), m_random(seed), m_height(height), m_seedText(fmt::format("seed {}", seed)) {}

    void play(int steps) {
        int nextLeaving = between(kFewestStepsAway, kMostStepsAway);
        for (m_step = 1; m_step <= steps; ++m_step) {
            takeAStep();
            if (m_step == nextLeaving || m_step == steps) {
                leaveForTheHub();
                nextLeaving += between(kFewestStepsAway, kMostStepsAway);
            }
        }
    }

private:
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(m_random); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }

    void takeAStep() {
        const Phone::Dump now = m_phone.dump();
        std::discrete_distribution<int> actions(kActionWeights.begin(), kActionWeights.end());
        switch (static_cast<Action>(actions(m_random))) {
        case Action::Tap: tap(now); break;
        case Action::DoubleTap:
            if (const auto pick = pickWidget(now, isTappable)) {
                act("tap " + pick->path);
                press(pick->rect.center());
            }
            break;
        case Action::Press:
            if (const auto pick = pickWidget(now, isTappable))
                press(pick->rect.center());
            break;
        case Action::Drag: drag(now); break;
        case Action::Type: type(now); break;
        case Action::Back: act("back"); break;
        case Action::Background:
            act("background");
            act(fmt::format("wait {:.1f}", between(0.F, 5.F)));
            act("foreground");
            break;
        case Action::Wait: act(fmt::format("wait {:.1f}", between(0.1F, 4.F))); break;
        case Action::Restart:
            remember("restart");
            m_phone.restart();
            break;
        case Action::LongWait: act(fmt::format("wait {:.0f}", between(kLongWait / 2, kLongWait))); break;
        }
    }

    /// A widget of the topmost layout, mostly, or of any; none when nothing fits.
    std::optional<Pick> pickWidget(const Phone::Dump& dump, const std::function<bool(const Phone::Widget&)>& fits) {
        const std::vector<size_t> starts = layoutStarts(dump);
        const size_t topStart = starts.empty() || chance(0.1) ? 0 : starts.back();
        std::vector<size_t> fitting;
        for (size_t index = topStart; index < dump.widgets.size(); ++index) {
            if (fits(dump.widgets[index]))
                fitting.push_back(index);
        }
        if (fitting.empty())
            return std::nullopt;
        const size_t chosen = fitting[between(0, static_cast<int>(fitting.size()) - 1)];

        // The driver counts the widgets of one path in the topmost layout that has it.
        const auto start = std::ranges::upper_bound(starts, chosen);
        const size_t layoutStart = start == starts.begin() ? 0 : *std::prev(start);
        const std::string& path = dump.widgets[chosen].path;
        const auto earlier =
            std::count_if(dump.widgets.begin() + static_cast<std::ptrdiff_t>(layoutStart),
                          dump.widgets.begin() + static_cast<std::ptrdiff_t>(chosen),
                          [&](const Phone::Widget& widget) { return host::endsInNames(widget.path, path); });
        return Pick{earlier == 0 ? path : fmt::format("{}#{}", path, earlier + 1), dump.widgets[chosen].rect};
    }

    void tap(const Phone::Dump& dump) {
        if (const auto pick = pickWidget(dump, isTappable))
            act("tap " + pick->path);
    }

    void press(engine::Vec2 point) {
        point = {std::clamp(point.x, 0.F, kWidth - 1), std::clamp(point.y, 0.F, m_height - 1)};
        act(fmt::format("drag {0:.0f} {1:.0f} {0:.0f} {1:.0f}", point.x, point.y));
    }

    /// Swipes a list or a row, or anywhere.
    void drag(const Phone::Dump& dump) {
        constexpr float kLongest = 500;
        const auto pick = pickWidget(dump, [](const Phone::Widget&) { return true; });
        engine::Vec2 from = pick ? pick->rect.center() : engine::Vec2{between(0.F, kWidth), between(0.F, m_height)};
        const bool across = chance(0.5);
        const float distance = between(-kLongest, kLongest);
        const engine::Vec2 to{std::clamp(from.x + (across ? distance : 0), 0.F, kWidth - 1),
                              std::clamp(from.y + (across ? 0 : distance), 0.F, m_height - 1)};
        from = {std::clamp(from.x, 0.F, kWidth - 1), std::clamp(from.y, 0.F, m_height - 1)};
        act(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    }

    void type(const Phone::Dump& dump) {
        const auto field = pickWidget(dump, [](const Phone::Widget& widget) {
            return widget.enabled && widget.path.find("TextField_") != std::string::npos;
        });
        if (!field)
            return tap(dump);
        act("tap " + field->path);
        act("type " + kTexts[between(0, static_cast<int>(kTexts.size()) - 1)]);
    }

    /// Leaves each screen by its buttons, or else by Back, until the hub shows; fails when that takes too long.
    void leaveForTheHub() {
        std::map<std::string, size_t> visits;
        std::vector<std::string> passed;
        for (int step = 0; step < kStepsToLeave; ++step) {
            const Phone::Dump now = m_phone.dump();
            if (isHub(now))
                return;
            const std::string layouts = layoutsOf(now);
            passed.push_back(layouts);
            const std::vector<size_t> starts = layoutStarts(now);
            std::vector<std::string> shown;
            for (const char* button : kWaysOut) {
                const bool showsOnTop =
                    std::any_of(now.widgets.begin() + static_cast<std::ptrdiff_t>(starts.empty() ? 0 : starts.back()),
                                now.widgets.end(), [&](const Phone::Widget& widget) {
                                    return widget.enabled && host::endsInNames(widget.path, button);
                                });
                if (showsOnTop)
                    shown.emplace_back(button);
            }
            const size_t visit = visits[layouts]++;
            act(shown.empty() ? std::string("back") : "tap " + shown[visit % shown.size()]);
            act(fmt::format("wait {}", kLeavingPause));
        }
        m_phone.shot(fmt::format("trap-after-step-{}", m_step));
        throw std::runtime_error(fmt::format("No way back to the hub after step {} of {}; it passed {}.{}", m_step,
                                             m_seedText, fmt::join(passed, " | "), recentActions()));
    }

    /// Any answer will do, except that of a game that has ended.
    void act(const std::string& command) {
        remember(command);
        if (m_phone.attempt(command) == Phone::kGameEnded)
            throw std::runtime_error(
                fmt::format("The game ended at step {} of {}.{}", m_step, m_seedText, recentActions()));
    }

    void remember(const std::string& action) {
        m_actions.push_back(action);
        if (m_actions.size() > kRememberedActions)
            m_actions.pop_front();
    }

    [[nodiscard]] std::string recentActions() const {
        return fmt::format("\nThe last actions were:\n  {}", fmt::join(m_actions, "\n  "));
    }

    Phone& m_phone;
    std::mt19937 m_random;
    float m_height;
    std::string m_seedText;
    int m_step = 0;
    std::deque<std::string> m_actions;
};

class MonkeyJourney : public testing::TestWithParam<unsigned> {};

TEST_P(MonkeyJourney, AnyTapDragOrTextLeavesAWayBackToTheHub) {
    constexpr std::array kHeights = {852, 1136};
    const auto seed = static_cast<unsigned>(fromEnvironment(kSeedVariable, 1)) + GetParam();
    const int steps = fromEnvironment(kStepsVariable, kSteps);
    // Every other seed plays the sample account, whose friends, matches and tournaments lead further.
    const bool asVeteran = seed % 2 == 0;
    const int height = kHeights[seed / 2 % kHeights.size()];
    std::cout << fmt::format("monkey seed {}: {} steps at height {} as {}; replayed alone by {}={} and the filter "
                             "*MonkeyJourney*/0\n",
                             seed, steps, height, asVeteran ? "the sample account" : "a new guest", kSeedVariable,
                             seed);

    Phone phone({.height = height, .seed = static_cast<int>(seed)});
    if (asVeteran)
        logInAsVeteran(phone);
    Monkey monkey(phone, seed, static_cast<float>(height));
    monkey.play(steps);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyJourney, testing::Range(0U, 4U));

// Giving up leaves the board only once the result is in, and the chat then knows of no match to return to.
TEST(MonkeyFindings, TheFriendsThatAChatReturnsToAfterTheMatchWasGivenUpLeadBackToTheHub) {
    Phone phone;
    startMatchWith(reachHub(phone), "Oscar").tap("Button_GiveUp").await("Button_OK").tap("Button_OK");
    waitUntil(phone, "the question gone", [&] { return !phone.shows("MessageBox.csb"); });
    phone.tap("Button_Chat").await("Chat.csb").tap("Button_Return").await("FriendList.csb");
    phone.tap("Button_Close").await(kHub);
}

} // namespace
} // namespace test
