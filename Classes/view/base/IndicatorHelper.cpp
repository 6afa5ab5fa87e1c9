/*
 * Builds the spinning picture and the caption, places them around the middle of the window and
 * passes them to the framework's IndicatorLayer, which does the showing and stopping.
 */
#include "Classes/view/base/IndicatorHelper.h"

#include "engine/app/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr Color kDimming{0, 0, 0, 120};
constexpr float kCaptionSize = 25;
constexpr Vec2 kCaptionOffset{0, -50};

} // namespace

void IndicatorHelper::start(Node* parent) {
    // A given parent bypasses this shortcut and starts the indicator even if one is showing.
    if (!parent && isShowing())
        return cancelTimeout();
    const auto picture = Sprite::create("Cubehall/loading/资源图/loading.png");
    if (picture) {
        picture->setPosition(Director::getInstance().getWinSize().center());
        picture->runAction(qel::spinForever());
    }
    qel::IndicatorLayer::start(picture, nullptr, parent, false, kDimming);
}

void IndicatorHelper::setLabel(const std::string& text, Color color) {
    const auto label = Label::create(text, "Arial", kCaptionSize);
    label->setTextColor(color);
    // In a window of 640 by 960 the caption goes to (320, 430).
    label->setPosition(Director::getInstance().getWinSize().center() + kCaptionOffset);
    qel::IndicatorLayer::setLabel(label);
}
