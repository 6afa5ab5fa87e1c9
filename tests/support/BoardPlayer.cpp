/*
 * Plays a dice board by reading widgets and tapping them, as a person would. A turn waits until
 * Roll is enabled, notes the boxes, rolls, and then taps boxes from the best downwards until one
 * enables Play. Each wait goes through waitUntil, which lets the phone's time run between checks,
 * so a board that never gets there ends in a screenshot and an exception.
 */
#include "tests/support/BoardPlayer.h"

#include <algorithm>
#include <stdexcept>

namespace test {
namespace {

constexpr double kPatience = 120;
constexpr double kPollInterval = 0.25;
constexpr double kRollTime = 1.3;

struct ShownBox {
    std::string path;
    int points = -1; ///< -1 while it is blank.
};

// Finds the player's own boxes by path: the label's name is cut off, and what remains must end in
// "Me" and lie within ScrollView_Center.
std::vector<ShownBox> myBoxes(Phone& phone) {
    constexpr std::string_view kLabel = "/Label_Text";
    std::vector<ShownBox> boxes;
    for (const Phone::Widget& label : phone.findAll("Label_Text")) {
        const std::string path = label.path.substr(0, label.path.size() - kLabel.size());
        if (path.ends_with("Me") && path.find("ScrollView_Center") != std::string::npos)
            boxes.push_back({path, label.text == " " ? -1 : std::stoi(label.text)});
    }
    return boxes;
}

void awaitFocus(Phone& phone) {
    waitUntil(phone, "the board alone", [&] {
        if (phone.shows("Bonus50Again.csb"))
            phone.tap("Button_Continue");
        // One remaining layout means that nothing lies over the board. Bonus prompts are tapped
        // away during the wait.
        return phone.dump().layouts.size() == 1;
    });
}

void awaitMyTurn(Phone& phone) {
    waitUntil(phone, "my turn", [&] { return isEnabled(phone, "Button_Roll"); });
    phone.await("Button_Roll");
    awaitFocus(phone);
}

int playBestBox(Phone& phone, const std::vector<ShownBox>& before) {
    // A preview reads like a score, so the boxes that were blank before the roll are tried first.
    std::vector<ShownBox> boxes = myBoxes(phone);
    // Sorts downwards by blankness first and points second: a blank box previewing 12 comes before
    // a filled one showing 25. The list in before must come from the same board, as each path is
    // looked up there.
    std::ranges::stable_sort(boxes, std::greater{}, [&](const ShownBox& box) {
        return std::pair(std::ranges::find(before, box.path, &ShownBox::path)->points < 0, box.points);
    });
    for (const ShownBox& box : boxes) {
        // Tapping a box selects it; if Play stays off, the box cannot be taken and the next one is
        // tried.
        if (!isEnabled(phone.tap(box.path), "ImageView_RollBack/Button_Play"))
            continue;
        const int points = std::stoi(phone.text(box.path + "/Label_Text"));
        phone.tap("ImageView_RollBack/Button_Play");
        waitUntil(phone, "the move", [&] { return !isEnabled(phone, "ImageView_RollBack/Button_Play"); });
        return points;
    }
    throw std::runtime_error("no box can be picked");
}

} // namespace

void waitUntil(Phone& phone, const std::string& what, const std::function<bool()>& condition) {
    for (int poll = 0; !condition(); ++poll) {
        // Counts the phone's time, not real time: 120 / 0.25 allows 480 polls, and the next one
        // gives up.
        if (poll * kPollInterval > kPatience) {
            phone.shot("failure");
            throw std::runtime_error("waited in vain for " + what);
        }
        phone.wait(kPollInterval);
    }
}

bool isEnabled(Phone& phone, const std::string& path) {
    return std::ranges::any_of(phone.findAll(path), &Phone::Widget::enabled);
}

void rollDice(Phone& phone) {
    awaitMyTurn(phone);
    // Both labels are joined, so a change in either one shows that the roll was taken.
    const std::string rollsBefore = phone.text("Button_Roll/Label_Text") + phone.text("Button_Roll/Label_Count");
    phone.tap("Button_Roll");
    waitUntil(phone, "the dice", [&] {
        return phone.text("Button_Roll/Label_Text") + phone.text("Button_Roll/Label_Count") != rollsBefore;
    });
    phone.wait(kRollTime);
    awaitFocus(phone);
}

int playAnyBox(Phone& phone) {
    // The dice already lie there, so previews count as filled boxes here; boxes that are really
    // filled drop out because Play stays off.
    return playBestBox(phone, myBoxes(phone));
}

int playTurn(Phone& phone) {
    awaitMyTurn(phone);
    const std::vector<ShownBox> before = myBoxes(phone);
    rollDice(phone);
    return playBestBox(phone, before);
}

} // namespace test
