#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

inline constexpr Vec2 kAnchorCenter{0.5f, 0.5f};
inline constexpr uint8_t kOpaque = 255;

/// An element of the scene graph: it has a place in its parent, owns its children, and runs actions and timers
/// while it is in the running scene. The origin is at the bottom left, y points up and rotation is clockwise.
class Node : public Ref {
public:
    using Children = std::vector<RefPtr<Node>>;
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    ~Node() override;
    [[nodiscard]] static RefPtr<Node> create() { return makeRef<Node>(); }

    // The tree

    /// Takes the child from its former parent, if any; null is ignored. In a running node it enters at once.
    virtual void addChild(RefPtr<Node> child);
    void addChild(RefPtr<Node> child, int zOrder, std::optional<int> tag = {});
    /// Adds a piece of this node's own look. It is drawn between the node and its children and always takes the
    /// node's colour and opacity, but no lookup finds it and `removeAllChildren` leaves it.
    void addInnerChild(RefPtr<Node> child, int zOrder = 0);
    /// The child leaves while still attached, loses its actions and timers, and lives until the frame ends.
    virtual void removeChild(Node* child);
    virtual void removeFromParent();
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
    void removeAllChildren();

    [[nodiscard]] Node* getParent() const { return m_parent; }
    /// In drawing order.
    [[nodiscard]] const Children& getChildren() const { return m_children; }
    [[nodiscard]] const Children& getInnerChildren() const { return m_innerChildren; }
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(std::string_view name) const;
    /// True for the node itself too.
    [[nodiscard]] bool isInside(const Node& ancestor) const;

    [[nodiscard]] int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] int getZOrder() const { return m_zOrder; }
    /// Puts the node over its siblings of that order. A negative order lies behind the parent.
    void setZOrder(int zOrder);

    // Geometry

    [[nodiscard]] Vec2 getPosition() const { return m_position; }
    virtual void setPosition(Vec2 position) { change(m_position, position); }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    [[nodiscard]] Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);
    /// The point, in fractions of the size, that the node is placed by, and scales and turns about.
    [[nodiscard]] Vec2 getAnchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(Vec2 anchor) { change(m_anchorPoint, anchor); }
    /// Places the node by its bottom left corner, wherever its anchor is.
    void setIgnoreAnchorForPosition(bool ignore) { change(m_ignoreAnchorForPosition, ignore); }
    [[nodiscard]] float getScaleX() const { return m_scale.x; }
    [[nodiscard]] float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { change(m_scale, {scale, scale}); }
    void setScale(float x, float y) { change(m_scale, {x, y}); }
    [[nodiscard]] float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { change(m_rotation, degrees); }

    /// From this node's space to its parent's.
    [[nodiscard]] Transform getTransform() const;
    [[nodiscard]] Transform getWorldTransform() const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 point) const { return getWorldTransform().apply(point); }
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 point) const { return getWorldTransform().inverse().apply(point); }
    /// Where the node's position is in the window.
    [[nodiscard]] Vec2 getWorldPosition() const;
    /// The content rectangle in the node's own space, in its parent's, and in the window.
    [[nodiscard]] Rect getLocalBounds() const { return {0, 0, m_contentSize.width, m_contentSize.height}; }
    [[nodiscard]] Rect getBoundingBox() const { return getTransform().boundsOf(getLocalBounds()); }
    [[nodiscard]] Rect getWorldBounds() const { return getWorldTransform().boundsOf(getLocalBounds()); }
    [[nodiscard]] bool containsWorldPoint(Vec2 point) const;

    // Looks

    [[nodiscard]] bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { change(m_visible, visible); }
    /// Whether the node and all its ancestors are visible.
    [[nodiscard]] bool isShown() const;
    /// The colour that whatever the node draws is multiplied by. Its alpha is not used: that is the opacity.
    [[nodiscard]] Color getColor() const { return m_tint.withAlpha(kOpaque); }
    void setColor(Color color) { change(m_tint, color.withAlpha(m_tint.a)); }
    [[nodiscard]] uint8_t getOpacity() const { return m_tint.a; }
    void setOpacity(uint8_t opacity) { change(m_tint, m_tint.withAlpha(opacity)); }
    /// Whether the children take on this node's colour, and its opacity. Both are off at first.
    void setCascadeColor(bool cascade) { change(m_cascadeColor, cascade); }
    void setCascadeOpacity(bool cascade) { change(m_cascadeOpacity, cascade); }
    /// Off keeps this node and its descendants bright while what is around them is dimmed.
    void setInheritsColor(bool inherits) { change(m_inheritsColor, inherits); }
    /// The rectangle, in the node's space, outside which its descendants neither show nor take touches.
    [[nodiscard]] virtual std::optional<Rect> getClipRect() const { return {}; }

    /// Leaves a child undrawn, with all that it holds, while its own bounds are out of sight; for rows of a list.
    void setSkipsChildrenOutOfSight(bool skips) { change(m_skipsChildrenOutOfSight, skips); }

    /// Draws the node and its descendants, or what they drew before if none of them has changed since.
    void visit(Renderer& renderer, Color inheritedTint = kWhite);

    // Actions and timers: they wait until the node has entered, and end when it is removed

    void runAction(ActionPtr action);
    void stopAllActions();
    void stopActionsByTag(int tag);
    [[nodiscard]] size_t getRunningActionCount() const { return m_actions.size(); }
    /// Lets the actions move the node in steps of so many seconds, which fall at once for every node of that step: an
    /// ornament then costs a frame a step rather than every frame. Zero moves it every frame.
    void setActionStep(float seconds) { m_actionStep = seconds; }

    void schedule(std::string_view key, float interval, std::function<void()> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    [[nodiscard]] bool isScheduled(std::string_view key) const;
    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Life cycle

    [[nodiscard]] bool isRunning() const { return m_stage != Stage::Outside; }
    /// An override calls its base, which passes the news on to the children.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Ends the actions and timers of the node and its descendants.
    void cleanup();

    // Input, as InputDispatcher hands it out

    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    /// Whether a touch that this node takes is kept from the nodes below, as it is at first.
    [[nodiscard]] bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    /// Asked for a touch anywhere in the window; true takes it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual bool onWheel(const Wheel&) { return false; }

protected:
    /// Tells the frames to come that what the node draws has changed. Every setter of what a node draws calls it, also
    /// those of a subclass, unless the setter goes through another that does.
    void markChanged();
    /// Sets a field that the node draws from, marking the change if there is one.
    template <typename T>
    void change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        markChanged();
    }

    /// Draws the node alone, in its own space; the renderer applies its colour and opacity.
    virtual void draw(Renderer&) {}
    /// Runs before a visible node and its children are drawn afresh. Headless frames are not drawn, unless they are
    /// checked (`Director::kCheckFramesVariable`).
    virtual void prepareToDraw() {}
    virtual void onSizeChanged() {}
    /// Where the node and its children are drawn, which need not be where they are touched.
    [[nodiscard]] virtual Transform getDrawnTransform() const { return getTransform(); }

private:
    enum class Stage { Outside, Entering, Entered };

    void attach(Children& siblings, RefPtr<Node> child);
    void drawAfresh(Renderer& renderer, Color inheritedTint);
    void finishEntering();
    void leave();
    void forEachChild(const std::function<void(Node&)>& function);
    void scheduleActions();
    void advanceActions(float seconds);
    [[nodiscard]] float getTimeToActionChange() const;
    void holdTimersUnlessRunning();

    Node* m_parent = nullptr;
    Children m_children;
    Children m_innerChildren;
    std::string m_name;
    int m_tag = kNoTag;
    int m_zOrder = 0;
    Vec2 m_position;
    Size m_contentSize;
    Vec2 m_anchorPoint;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    Color m_tint;
    std::vector<std::shared_ptr<Action>> m_actions;
    float m_actionStep = 0;
    /// Since the actions last moved on.
    float m_secondsUnstepped = 0;
    Stage m_stage = Stage::Outside;
    bool m_leaving = false;
    bool m_ignoreAnchorForPosition = false;
    bool m_visible = true;
    bool m_inheritsColor = true;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;
    bool m_skipsChildrenOutOfSight = false;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    /// Whether the node or a descendant has changed since the node was last drawn.
    bool m_changed = true;
    KeptDrawing m_kept;
};

} // namespace engine
