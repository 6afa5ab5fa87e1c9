#include "engine/input/InputDispatcher.h"

#include "engine/app/Director.h"
#include "engine/base/Renewable.h"

#include <algorithm>

namespace engine {

namespace {

void collectTouchable(Node& node, Vec2 location, Node::Children& found) {
    if (!node.isVisible())
        return;
    const auto clip = node.getClipRect();
    const bool reachesChildren = !clip || clip->contains(node.convertToNodeSpace(location));
    const auto collectFrom = [&](auto child, auto end) {
        for (; reachesChildren && child != end; ++child)
            collectTouchable(**child, location, found);
    };
    const Node::Children& children = node.getChildren();
    const auto behind = std::find_if(children.rbegin(), children.rend(), [](auto& c) { return c->getZOrder() < 0; });
    collectFrom(children.rbegin(), behind);
    collectFrom(node.getInnerChildren().rbegin(), node.getInnerChildren().rend());
    if (node.isTouchEnabled())
        found.emplace_back(&node);
    collectFrom(behind, children.rend());
}

/// The nodes to ask about a point, the frontmost first.
Node::Children findTouchable(Vec2 location) {
    const Director& director = Director::getInstance();
    Scene* scene = director.getRunningScene();
    Node::Children found;
    if (scene && !director.isChangingScene() && director.isAnimating() && scene->getLocalBounds().contains(location))
        collectTouchable(*scene, location, found);
    return found;
}

bool holds(const Node::Children& nodes, const Node* node) {
    return std::any_of(nodes.begin(), nodes.end(), [&](const auto& each) { return each.get() == node; });
}

} // namespace

TextInputTarget::~TextInputTarget() {
    InputDispatcher& input = InputDispatcher::getInstance();
    if (input.m_focus == this)
        input.m_focus = nullptr;
}

InputDispatcher& InputDispatcher::getInstance() {
    static Renewable<InputDispatcher> instance;
    return *instance;
}

void InputDispatcher::touchBegan(Vec2 location) {
    cancelTouch();
    m_touch = {location, location, location};
    for (const auto& node : findTouchable(location)) {
        if (!node->isRunning() || !node->onTouchBegan(m_touch))
            continue;
        m_touchedNodes.push_back(node);
        if (node->swallowsTouches())
            break;
    }
}

void InputDispatcher::touchMoved(Vec2 location) {
    moveTouchTo(location);
    for (const auto& node : Nodes(m_touchedNodes)) {
        if (node->isRunning() && holds(m_touchedNodes, node))
            node->onTouchMoved(m_touch);
    }
}

void InputDispatcher::touchEnded(Vec2 location) {
    moveTouchTo(location);
    finishTouch(&Node::onTouchEnded);
}

void InputDispatcher::cancelTouch() {
    finishTouch(&Node::onTouchCancelled);
}

void InputDispatcher::cancelTouchOf(Node& node) {
    const RefPtr<Node> kept = &node;
    if (std::erase_if(m_touchedNodes, [&](const auto& each) { return each.get() == &node; }) > 0 && node.isRunning())
        node.onTouchCancelled(m_touch);
}

void InputDispatcher::captureTouch(Node& node) {
    for (const auto& other : Nodes(m_touchedNodes)) {
        if (other.get() != &node)
            cancelTouchOf(*other);
    }
    m_touchedNodes = {&node};
}

void InputDispatcher::moveTouchTo(Vec2 location) {
    m_touch.previousLocation = std::exchange(m_touch.location, location);
}

void InputDispatcher::finishTouch(void (Node::*handler)(const Touch&)) {
    while (!m_touchedNodes.empty()) {
        const RefPtr<Node> node = m_touchedNodes.front();
        m_touchedNodes.erase(m_touchedNodes.begin());
        if (node->isRunning())
            (*node.*handler)(m_touch);
    }
}

void InputDispatcher::wheelTurned(const Wheel& wheel) {
    const Node* cover = nullptr;
    for (const auto& node : findTouchable(wheel.location)) {
        if ((!cover || cover->isInside(*node)) && node->onWheel(wheel))
            return;
        if (!cover && node->swallowsTouches() && node->containsWorldPoint(wheel.location))
            cover = node;
    }
}

void InputDispatcher::keyPressed(Key key) {
    if (m_focus && key != Key::Back)
        m_focus->onEditingKey(key);
}

void InputDispatcher::keyReleased(Key key) {
    for (const auto& [priority, listener] : std::multimap(m_keyReleaseListeners))
        listener(key);
}

void InputDispatcher::addKeyReleaseListener(int priority, KeyListener listener) {
    m_keyReleaseListeners.emplace(priority, std::move(listener));
}

void InputDispatcher::textTyped(std::string_view utf8) {
    if (m_focus)
        m_focus->onTextInput(utf8);
}

void InputDispatcher::setFocus(TextInputTarget* target) {
    TextInputTarget* former = std::exchange(m_focus, target);
    if (former && former != target)
        former->onFocusLost();
}

} // namespace engine
