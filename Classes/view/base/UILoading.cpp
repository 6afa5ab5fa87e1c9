/*
 * Runs the busy indicator. show reuses the one in _current_layer or builds another, update counts
 * the time-out down, reveals the panel and turns the circle, and stop runs the handler and removes
 * it. _current_layer does not own the indicator; the node it is added to does.
 */
#include "Classes/view/base/UILoading.h"

#include "engine/app/Director.h"

#include <algorithm>

namespace {

constexpr float kUnseenSeconds = 0.5f;
constexpr float kShortestTimeout = 0.0001f;
constexpr uint8_t kDimOpacity = 120;
constexpr float kShadeSeconds = 0.4f;
constexpr float kDegreesPerSecond = 540;
constexpr float kStepDegrees = 45;
constexpr float kFullTurn = 360;
constexpr float kCaptionMargins = 20;
constexpr float kNarrowestPanel = 208;

} // namespace

UILoading::UILoading() : UIScreen("Cubehall/Loading.csb") {
    // Claimed before init runs; if the layout cannot be used, the destructor gives the slot back.
    _current_layer = this;
    setTouchEnabled(true);
}

UILoading::~UILoading() {
    resign();
}

UILoading* UILoading::show(Node* parent) {
    if (_current_layer) {
        _current_layer->cancelTimeout();
        return _current_layer;
    }
    auto& director = engine::Director::getInstance();
    const auto indicator = create();
    // With no host, the director holds the indicator until the frame ends, so the returned pointer
    // outlives this function.
    if (Node* host = parent ? parent : director.getRunningScene())
        host->addChild(indicator);
    else
        director.keepUntilFrameEnd(indicator);
    return indicator;
}

bool UILoading::doInit() {
    _dim_layer = engine::LayerColor::create(engine::kBlack.withAlpha(0));
    addChild(_dim_layer, -1);
    bindWidget(_circle, "ImageView_Back/ImageView_Circle");
    bindWidget(_label, "ImageView_Back/Label_Text");
    getRootWidget().setVisible(false);
    return true;
}

void UILoading::setLabel(const std::string& text, Color color) {
    _label->setString(text);
    _label->setTextColor(color);
    // A caption 150 wide gives 170, raised to 208, with the centre at 104; one of 300 gives 320
    // and 160.
    const float width = std::max(_label->getContentSize().width + kCaptionMargins, kNarrowestPanel);
    get("ImageView_Back").setWidth(width);
    _circle->setPositionX(width / 2);
    _label->setPositionX(width / 2);
}

// It resigns first, so that the stop handler is free to start the next indicator.
void UILoading::stop() {
    // Held because the handler or the removal may release the last other reference.
    const RefPtr<UILoading> self = this;
    resign();
    if (const auto handler = std::exchange(_stop_handler, {}))
        handler();
    removeFromParent();
}

// The indicator passes over what a screen does as it comes and goes: it darkens no parent and counts as no play.
void UILoading::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish(); // NOLINT(bugprone-parent-virtual-call)
    scheduleUpdate();
}

void UILoading::onExit() {
    resign();
    unscheduleUpdate();
    Layer::onExit(); // NOLINT(bugprone-parent-virtual-call)
}

void UILoading::update(float seconds) {
    // The difference is the time elapsed: 30 - 29.5 reaches the half second. With no time-out both
    // are 0, so a hidden indicator stays hidden.
    if (!getRootWidget().isVisible() && _timeout - _time_left >= kUnseenSeconds && _show_enabled) {
        getRootWidget().setVisible(true);
        _dim_layer->runAction(engine::fadeTo(kShadeSeconds, kDimOpacity));
    }
    spin(seconds);
    if (_timeout > kShortestTimeout) {
        _time_left -= seconds;
        if (_time_left <= 0)
            stop();
    }
}

void UILoading::spin(float seconds) {
    _angle_acc += kDegreesPerSecond * seconds;
    if (_angle_acc < kStepDegrees)
        return;
    // One step per call: at 60 frames a second each frame adds 9 degrees, so the circle jumps 45
    // every fifth frame. A one-second frame leaves 540 - 45 = 495, cut to 135, which keeps the
    // backlog short.
    _angle += kStepDegrees;
    _angle_acc -= kStepDegrees;
    if (_angle_acc >= kFullTurn)
        _angle_acc -= kFullTurn;
    _circle->setRotation(_angle);
}

// A removed indicator lives until the frame ends, by when another may be the current one.
void UILoading::resign() {
    if (_current_layer == this)
        _current_layer = nullptr;
}
