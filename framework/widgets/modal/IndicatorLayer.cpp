/*
 * Shows one indicator layer at a time and works on it through static calls. Starting a new one
 * first stops the old one. An indicator's end is announced once, whether by stop or by its
 * destructor, and its listeners are dropped with it.
 */
#include "framework/widgets/modal/IndicatorLayer.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"

namespace qel {

using namespace engine;

namespace {

constexpr int kZOrder = 999;
constexpr int kLabelTag = 1;
constexpr float kShortestTimeout = 0.01f;
constexpr std::string_view kTimeoutKey = "IndicatorLayer::timeout";

} // namespace

ActionPtr spinForever() {
    return repeatForever(rotateBy(1, 360));
}

IndicatorLayer::~IndicatorLayer() {
    // Covers an indicator that goes away without stop, for example along with its parent. One that
    // was stopped earlier no longer matches, so it cannot end its successor.
    if (_currentIndicator == this)
        announceStop();
}

void IndicatorLayer::start(RefPtr<Node> icon, RefPtr<Node> spinner, Node* parent, bool rotate, Color color) {
    // Runs before the parent is looked up, so the old indicator goes even when no new one can be
    // shown.
    stop();
    if (!parent)
        parent = Director::getInstance().getRunningScene();
    if (!parent)
        return;
    const auto indicator = makeRef<IndicatorLayer>();
    _currentIndicator = indicator;
    indicator->init(std::move(icon), std::move(spinner), rotate, color);
    parent->addChild(indicator, kZOrder);
}

void IndicatorLayer::init(RefPtr<Node> icon, RefPtr<Node> spinner, bool rotate, Color color) {
    initWithColor(color);
    addChild(icon);
    // The same node may serve as icon and spinner, and is then added only once.
    if (spinner.get() != icon.get())
        addChild(spinner);
    if (spinner && rotate)
        spinner->runAction(spinForever());
}

// A removed node dies only when the frame ends. By then the listeners may be those of the next indicator, so the stop
// is announced here.
void IndicatorLayer::stop() {
    if (!_currentIndicator)
        return;
    _currentIndicator->removeFromParent();
    announceStop();
}

void IndicatorLayer::announceStop() {
    _currentIndicator = nullptr;
    // The pointer is cleared and the listeners are moved out before the dispatch, so a listener
    // may start another indicator or register again without touching the list being walked.
    std::exchange(_stopEd, {}).dispatchEvent(kEventTypeIndicatorStop);
}

void IndicatorLayer::setLabel(const RefPtr<Label>& label) {
    if (!_currentIndicator)
        return;
    _currentIndicator->removeChildByTag(kLabelTag);
    _currentIndicator->addChild(label, 0, kLabelTag);
}

void IndicatorLayer::setTimeout(float seconds) {
    if (!_currentIndicator)
        return;
    // A timeout of 0.01 seconds or less cancels the pending one.
    if (seconds > kShortestTimeout)
        _currentIndicator->scheduleOnce(kTimeoutKey, seconds, stop);
    else
        _currentIndicator->unschedule(kTimeoutKey);
}

void IndicatorLayer::addStopListener(const void* owner, WEventDispatcher::Callback callback, int priority) {
    _stopEd.addEventListener(
        kEventTypeIndicatorStop, owner, [callback = std::move(callback)](WEvent& event) { callback(event); }, {},
        priority);
}

void IndicatorLayer::onExit() {
    // The timeout calls the static stop, which ends whichever indicator is current, so it must not
    // outlast this one's time on stage.
    unschedule(kTimeoutKey);
    ModalLayer::onExit();
}

} // namespace qel
