#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

/// The one road of input into the game, for the window and for scripts alike. Points are design points.
///
/// A touch is offered to the touch-enabled nodes of the running scene, from the one drawn last to the one drawn
/// first, until a node that swallows touches takes it; every node that took it hears the rest of it. Hidden nodes,
/// and those that are clipped away at that point, are not asked. Nobody is while the scene changes.
class InputDispatcher {
public:
    using KeyListener = std::function<void(Key)>;

    static InputDispatcher& getInstance();

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void cancelTouch();
    /// Takes the running touch away from one node, which hears that it was cancelled.
    void cancelTouchOf(Node& node);
    /// Takes the running touch away from every other node, as a view does when it starts to scroll.
    void captureTouch(Node& node);

    /// Offered like a touch, until a node takes it or one that swallows touches covers the point, unless that one
    /// lies inside the node that is asked.
    void wheelTurned(const Wheel& wheel);

    void keyPressed(Key key);
    void keyReleased(Key key);
    /// Every listener hears every release, lower priorities first.
    void addKeyReleaseListener(int priority, KeyListener listener);

    void textTyped(std::string_view utf8);
    /// Null leaves nobody with the focus.
    void setFocus(TextInputTarget* target);
    [[nodiscard]] TextInputTarget* getFocus() const { return m_focus; }

private:
    friend class TextInputTarget;
    using Nodes = std::vector<RefPtr<Node>>;

    void moveTouchTo(Vec2 location);
    void finishTouch(void (Node::*handler)(const Touch&));

    Touch m_touch;
    Nodes m_touchedNodes;
    std::multimap<int, KeyListener> m_keyReleaseListeners;
    TextInputTarget* m_focus = nullptr;
};

} // namespace engine
