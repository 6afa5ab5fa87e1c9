/*
 * Turns one line of text into engine input and frames. execute takes the first word, finds the
 * method for it and hands over the same Arguments for the rest. Commands that send touches or keys
 * run a frame afterwards, so that the game has handled them before the answer goes out. Widgets
 * are looked up in a fresh Survey for each use, because running frames can change the scene. A
 * command that cannot go on throws a ScriptError, and input it has already sent is not taken back.
 */
#include "host/script/ScriptDriver.h"

#include "engine/app/Director.h"
#include "engine/input/InputDispatcher.h"
#include "engine/ui/Widget.h"

#include <map>

namespace host {
namespace {

using engine::Director;
using engine::Node;
using engine::Vec2;

constexpr double kAwaitSeconds = 60;
/// Longer than any dialog takes to arrive; what moves for longer may never stop.
constexpr double kLongestRestWait = 1;
constexpr int kFramesOfRest = 3;
constexpr int kDragSteps = 15;

engine::InputDispatcher& input() {
    return engine::InputDispatcher::getInstance();
}

void press(engine::Key key) {
    input().keyPressed(key);
    input().keyReleased(key);
}

bool isSceneSteady() {
    return !Director::getInstance().isChangingScene();
}

// Returns a copy, since the entry found belongs to the survey, which ends with this function.
Survey::Entry requireWidget(const std::string& path) {
    const Survey survey;
    if (const Survey::Entry* entry = survey.findWidget(path))
        return *entry;
    throw ScriptError("no widget {} is showing", path);
}

// Makes shown text comparable with a command, which cannot hold a line break. The search goes on
// at the replacement, which has no line break in it, so the loop ends.
std::string inOneLine(std::string text) {
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, "\\n");
    return text;
}

/// Where a node, its children and its ancestors are, and how opaque.
using Pose = std::vector<std::pair<engine::Rect, uint8_t>>;

// Goes up to the root but only one level down, so that the slide or fade of a whole dialog counts
// as movement of the widgets in it. A grandchild that moves on its own does not count.
Pose poseOf(const Node& node) {
    Pose pose;
    for (const Node* ancestor = &node; ancestor; ancestor = ancestor->getParent())
        pose.emplace_back(ancestor->getWorldBounds(), ancestor->getOpacity());
    for (const auto& child : node.getChildren())
        pose.emplace_back(child->getWorldBounds(), child->getOpacity());
    return pose;
}

} // namespace

std::string ScriptDriver::execute(std::string_view line) {
    static const std::map<std::string, void (ScriptDriver::*)(Arguments&)> kCommands = {
        {"tap", &ScriptDriver::tap},
        {"drag", &ScriptDriver::drag},
        {"type", &ScriptDriver::type},
        {"back", &ScriptDriver::back},
        {"background", &ScriptDriver::background},
        {"foreground", &ScriptDriver::foreground},
        {"wait", &ScriptDriver::wait},
        {"await", &ScriptDriver::await},
        {"expect", &ScriptDriver::expect},
        {"shot", &ScriptDriver::shot},
    };

    Arguments arguments(line);
    const std::string name = arguments.word("the command");
    // Stands outside the table because it answers with text of its own; the methods in the table
    // return nothing and are answered with "ok".
    if (name == "dump") {
        arguments.finish();
        return Survey().toJson();
    }
    const auto command = kCommands.find(name);
    if (command == kCommands.end())
        throw ScriptError("unknown command '{}'", name);
    (this->*command->second)(arguments);
    return "ok";
}

void ScriptDriver::tap(Arguments& arguments) {
    // Read before anything else, so that a malformed line fails before a frame runs or a touch is
    // sent.
    const std::string path = arguments.lastWord("PATH");
    requireForeground();
    m_frames.runUntil(isSceneSteady, kAwaitSeconds);
    // The temporary entry lives until awaitRest returns, so its reference holds the node even when
    // the frames that run there take it out of the scene.
    awaitRest(*requireWidget(path).node);

    // Found anew, because a list may have been refilled meanwhile.
    const auto target = requireWidget(path).node;
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(target.get()))
        widget->scrollIntoView();
    // Read after the scrolling, which may have moved the widget.
    const Vec2 centre = target->getWorldBounds().center();
    const engine::Size window = Director::getInstance().getWinSize();
    if (!engine::Rect{0, 0, window.width, window.height}.contains(centre))
        throw ScriptError("{} lies outside the window", path);

    // No frame runs between the two, so the target cannot move away from under the finger.
    input().touchBegan(centre);
    input().touchEnded(centre);
    m_frames.runOne();
}

void ScriptDriver::drag(Arguments& arguments) {
    // Braces evaluate their elements from left to right, so X1 is taken before Y1; as arguments in
    // parentheses the order would be open.
    const Vec2 from{arguments.number("X1"), arguments.number("Y1")};
    const Vec2 to{arguments.number("X2"), arguments.number("Y2")};
    arguments.finish();
    requireForeground();

    input().touchBegan(from);
    for (int step = 1; step <= kDragSteps; ++step) {
        m_frames.runOne();
        // With one frame before each move, a drag from x = 0 to x = 300 advances by 20 points a
        // frame, and the fifteenth step reaches the end before the finger lifts.
        input().touchMoved(from + (to - from) * static_cast<float>(step) / kDragSteps);
    }
    input().touchEnded(to);
    m_frames.runOne();
}

void ScriptDriver::type(Arguments& arguments) {
    requireForeground();
    if (!input().getFocus())
        throw ScriptError("no edit box has the focus");

    const std::string text = arguments.rest();
    for (std::string_view rest = text; !rest.empty();) {
        const bool isEnter = rest.starts_with("\\n");
        if (isEnter || rest.starts_with("\\b")) {
            press(isEnter ? engine::Key::Enter : engine::Key::Backspace);
            rest.remove_prefix(2);
        } else {
            // The search starts at 1, so a backslash that begins neither escape is typed as a
            // letter and each round takes at least one character. The text ab\nc is typed as "ab",
            // Enter and "c".
            const std::string_view letters = rest.substr(0, rest.find('\\', 1));
            input().textTyped(letters);
            rest.remove_prefix(letters.size());
        }
    }
    m_frames.runOne();
}

void ScriptDriver::back(Arguments& arguments) {
    arguments.finish();
    requireForeground();
    press(engine::Key::Back);
    m_frames.runOne();
}

void ScriptDriver::background(Arguments& arguments) {
    arguments.finish();
    Frames::settle();
    m_loop.enterBackground();
}

void ScriptDriver::foreground(Arguments& arguments) {
    arguments.finish();
    m_loop.enterForeground();
    m_frames.runOne();
}

void ScriptDriver::wait(Arguments& arguments) {
    const float seconds = arguments.number("SECONDS");
    arguments.finish();
    if (seconds < 0)
        throw ScriptError("SECONDS must not be negative");
    m_frames.runFor(seconds);
}

void ScriptDriver::await(Arguments& arguments) {
    const std::string what = arguments.lastWord("PATH or FILE");
    // Holds the node beyond the survey in which it was found, as that one ends with each test.
    engine::RefPtr<Node> found;
    const auto isShowing = [&] {
        if (!isSceneSteady())
            return false;
        const Survey survey;
        // A name that fits both a layout and a widget means the layout.
        const Survey::Entry* entry = survey.findLayout(what);
        entry = entry ? entry : survey.findWidget(what);
        if (entry)
            found = entry->node;
        return entry != nullptr;
    };
    if (!m_frames.runUntil(isShowing, kAwaitSeconds))
        throw ScriptError("{} did not show within {} s", what, kAwaitSeconds);
    awaitRest(*found);
}

void ScriptDriver::expect(Arguments& arguments) {
    const std::string path = arguments.word("PATH");
    // Takes the spaces within the text along. When it is empty, the command passes only if the
    // widget shows no text. The check is made at once, without running a frame.
    const std::string expected = arguments.rest();
    const std::string shown = inOneLine(requireWidget(path).text);
    if (shown != expected)
        throw ScriptError(R"({} shows "{}", not "{}")", path, shown, expected);
}

void ScriptDriver::shot(Arguments& arguments) {
    const std::string name = arguments.rest();
    if (name.empty())
        throw ScriptError("FILE is missing");
    // In this join an absolute name replaces the folder.
    const std::filesystem::path file = m_shotFolder / name;
    // Creating the folder may report an error where none is needed, as for a bare name without a
    // shot folder, whose parent path is empty. What counts is whether the write below succeeds.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!Director::getInstance().saveScreenshot(file))
        throw ScriptError("cannot write {}", file.string());
}

void ScriptDriver::awaitRest(const Node& node) {
    Pose last;
    int framesAtRest = 0;
    const auto isAtRest = [&] {
        const Pose pose = poseOf(node);
        // exchange stores the new pose and gives the one before for the comparison. The first pose
        // meets an empty one and counts as movement, so rest takes four equal poses in a row; a
        // single change starts the count again.
        framesAtRest = pose == std::exchange(last, pose) ? framesAtRest + 1 : 0;
        return framesAtRest == kFramesOfRest;
    };
    // Running out of time is no error here: the caller goes on with a node that still moves.
    m_frames.runUntil(isAtRest, kLongestRestWait);
}

void ScriptDriver::requireForeground() const {
    if (m_loop.isInBackground())
        throw ScriptError("the game is in the background");
}

} // namespace host
