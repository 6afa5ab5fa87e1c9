/*
 * Keeps the scene tree and drives entering, leaving, actions, timers and drawing. Changes to a
 * node's look reach markChanged, which marks it and its ancestors, so visit can replay the kept
 * commands of unmarked nodes and draw the others afresh. The shared Scheduler runs timers under
 * the node's address and actions under that of its action list, so either can be stopped without
 * the other. Attaching to a running parent makes a child enter; removal takes it through exit and
 * cleanup before detaching it.
 */
#include "engine/scene/Node.h"

#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr int kActionPriority = std::numeric_limits<int>::min();

void insertByZOrder(Node::Children& siblings, RefPtr<Node> node) {
    // Finds the place after all siblings of the same order: among 0, 1, 1, 2, a new 1 goes just
    // before the 2. The lists stay sorted this way, which drawAfresh relies on.
    const auto place = std::upper_bound(siblings.begin(), siblings.end(), node->getZOrder(),
                                        [](int zOrder, const auto& sibling) { return zOrder < sibling->getZOrder(); });
    siblings.insert(place, std::move(node));
}

bool eraseNode(Node::Children& nodes, const Node* node) {
    return std::erase_if(nodes, [&](const auto& each) { return each.get() == node; }) > 0;
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // The scheduled callbacks capture this node, so they must be gone before it is. Children may
    // outlive it through other references, hence the cleared parent pointers below.
    Scheduler::getInstance().unscheduleAll(this);
    stopAllActions();
    for (const Children* children : {&m_children, &m_innerChildren}) {
        for (const auto& child : *children)
            child->m_parent = nullptr;
    }
}

void Node::addChild(RefPtr<Node> child) {
    attach(m_children, std::move(child));
}

void Node::addChild(RefPtr<Node> child, int zOrder, std::optional<int> tag) {
    if (!child)
        return;
    // Order and tag are set before attaching, so the child goes straight to its final place and
    // has its tag when it enters. Without a tag it keeps its own.
    child->setZOrder(zOrder);
    child->setTag(tag.value_or(child->m_tag));
    addChild(std::move(child));
}

void Node::addInnerChild(RefPtr<Node> child, int zOrder) {
    if (child)
        child->setZOrder(zOrder);
    attach(m_innerChildren, std::move(child));
}

void Node::attach(Children& siblings, RefPtr<Node> child) {
    // Refuses the node itself and its ancestors, since a cycle would make every walk up the
    // parents endless.
    if (!child || isInside(*child))
        return;
    // Moving a child goes through removal, so it loses its actions and timers on the way.
    if (child->m_parent)
        child->m_parent->removeChild(child);
    child->m_parent = this;
    insertByZOrder(siblings, child);
    markChanged();
    if (isRunning()) {
        // The child's whole subtree enters before any of it hears that entering has finished.
        child->onEnter();
        child->finishEntering();
    }
}

void Node::removeChild(Node* child) {
    if (!child || child->m_parent != this)
        return;
    // Comes first because the list may hold the last reference, and the child is still used after
    // it is erased.
    Director::getInstance().keepUntilFrameEnd(child);
    // A child removed from within its own onExit is already leaving and is not told again.
    if (child->isRunning() && !child->m_leaving)
        child->onExitTransitionDidStart();
    child->leave();
    child->cleanup();
    // The callbacks above may have removed the child already, or even given it a new parent, so
    // only the call that really erases it clears the pointer.
    if (eraseNode(m_children, child) || eraseNode(m_innerChildren, child)) {
        child->m_parent = nullptr;
        markChanged();
    }
}

void Node::removeFromParent() {
    if (m_parent)
        m_parent->removeChild(this);
}

void Node::removeAllChildren() {
    // Walks a copy because each removal erases from the list itself.
    for (const auto& child : Children(m_children))
        removeChild(child);
}

Node* Node::getChildByTag(int tag) const {
    const auto found =
        std::find_if(m_children.begin(), m_children.end(), [&](const auto& child) { return child->m_tag == tag; });
    return found != m_children.end() ? found->get() : nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found =
        std::find_if(m_children.begin(), m_children.end(), [&](const auto& child) { return child->m_name == name; });
    return found != m_children.end() ? found->get() : nullptr;
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->isInside(ancestor));
}

void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    if (!m_parent)
        return;
    m_parent->markChanged();
    // Holds the node while it is out of its list, whose reference may be the last.
    const RefPtr<Node> self = this;
    for (Children* siblings : {&m_parent->m_children, &m_parent->m_innerChildren}) {
        // Erasing succeeds only in the list that held the node, so an inner child stays an inner
        // child.
        if (eraseNode(*siblings, this))
            insertByZOrder(*siblings, self);
    }
}

// The function may change the tree: a child that it removes is skipped, one that it adds is not visited.
void Node::forEachChild(const std::function<void(Node&)>& function) {
    Children all = m_innerChildren;
    all.insert(all.end(), m_children.begin(), m_children.end());
    for (const auto& child : all) {
        if (child->m_parent == this)
            function(*child);
    }
}

void Node::setContentSize(Size size) {
    if (size == m_contentSize)
        return;
    m_contentSize = size;
    markChanged();
    onSizeChanged();
}

Transform Node::getTransform() const {
    Transform transform = m_rotation == 0 ? Transform{} : Transform::rotation(m_rotation);
    transform.xAxis = transform.xAxis * m_scale.x;
    transform.yAxis = transform.yAxis * m_scale.y;
    const Vec2 anchor{m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
    // Puts the anchor on the position: at size 100 by 50, a centred anchor and scale 2, the anchor
    // (50, 25) maps to (100, 50), so position (200, 200) gives origin (100, 150). When the anchor
    // is ignored, the origin is (150, 175).
    transform.origin = (m_ignoreAnchorForPosition ? m_position + anchor : m_position) - transform.apply(anchor);
    return transform;
}

Transform Node::getWorldTransform() const {
    return m_parent ? m_parent->getWorldTransform() * getTransform() : getTransform();
}

Vec2 Node::getWorldPosition() const {
    return m_parent ? m_parent->convertToWorldSpace(m_position) : m_position;
}

bool Node::containsWorldPoint(Vec2 point) const {
    return getLocalBounds().contains(convertToNodeSpace(point));
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::markChanged() {
    // An ancestor may have been drawn afresh while this node did not show, so the marks go all the way up.
    for (Node* node = this; node; node = node->m_parent) {
        node->m_changed = true;
        node->m_kept.forget();
    }
}

void Node::visit(Renderer& renderer, Color inheritedTint) {
    if (!m_visible)
        return;
    if (!renderer.keepsDrawings())
        return drawAfresh(renderer, inheritedTint);
    bool changed = m_changed;
    if (!changed) {
        const KeptDrawing::Replay replay = m_kept.replay(renderer, inheritedTint);
        if (replay == KeptDrawing::Replay::Done)
            return;
        changed = replay == KeptDrawing::Replay::Moved;
    }
    const size_t first = renderer.countCommands();
    drawAfresh(renderer, inheritedTint);
    // Cleared after drawing, so a mark made by a setter in prepareToDraw does not force this node
    // to be drawn again next frame.
    m_changed = false;
    m_kept.keep(renderer, inheritedTint, first, changed);
}

void Node::drawAfresh(Renderer& renderer, Color inheritedTint) {
    // Runs before the transform and clip are read, so it can still move or resize the node.
    prepareToDraw();
    const Renderer::Scope scope(renderer);
    renderer.transform(getDrawnTransform());
    if (const auto clip = getClipRect())
        renderer.clip(*clip);

    // A node that does not inherit colour still takes the inherited opacity.
    const Color tint = modulate(m_tint, m_inheritsColor ? inheritedTint : kWhite.withAlpha(inheritedTint.a));
    const Color childTint = (m_cascadeColor ? tint : kWhite).withAlpha(m_cascadeOpacity ? tint.a : kOpaque);
    const auto visitChild = [&](Node& child) {
        if (!m_skipsChildrenOutOfSight || renderer.isInSight(child.getBoundingBox()))
            child.visit(renderer, childTint);
    };

    // As the children are sorted, one index splits them: with orders -2, -1, 0, 3, the first two
    // are drawn, then the node and its inner children, then the rest.
    size_t next = 0;
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next)
        visitChild(*m_children[next]);
    renderer.setTint(tint);
    // A fully transparent node skips only its own drawing; children that do not take its opacity
    // may still show.
    if (tint.a > 0)
        draw(renderer);
    for (const auto& child : m_innerChildren)
        child->visit(renderer, tint);
    for (; next < m_children.size(); ++next)
        visitChild(*m_children[next]);
}

void Node::runAction(ActionPtr action) {
    if (!action)
        return;
    m_actions.push_back(std::move(action));
    scheduleActions();
}

void Node::stopAllActions() {
    Scheduler::getInstance().unscheduleUpdate(&m_actions);
    // The list is emptied before the actions are destroyed, so code run by their destruction finds
    // no actions left.
    std::exchange(m_actions, {}).clear();
}

void Node::stopActionsByTag(int tag) {
    std::erase_if(m_actions, [&](const auto& action) { return action->getTag() == tag; });
}

void Node::scheduleActions() {
    if (isRunning() && !m_actions.empty())
        Scheduler::getInstance().scheduleUpdate(
            &m_actions, kActionPriority, [this](float seconds) { advanceActions(seconds); },
            [this] { return getTimeToActionChange(); });
}

void Node::advanceActions(float seconds) {
    if (m_actionStep > 0) {
        m_secondsUnstepped += seconds;
        if (!Scheduler::getInstance().hasStepped(m_actionStep, m_secondsUnstepped))
            return;
        // The actions get all the time gathered since their last move: three frames of 0.02
        // seconds arrive as one 0.06.
        seconds = std::exchange(m_secondsUnstepped, 0.0f);
    }
    // An action may stop or start others as it advances, so they run from a copy; most nodes run one at a time.
    const auto advance = [&](const std::shared_ptr<Action>& action) {
        // The copy may still hold an action that an earlier one stopped, so the live list decides.
        const bool stopped = std::find(m_actions.begin(), m_actions.end(), action) == m_actions.end();
        if (!stopped && action->advance(*this, seconds))
            std::erase(m_actions, action);
    };
    if (m_actions.size() == 1)
        advance(std::shared_ptr<Action>(m_actions.front()));
    else
        std::ranges::for_each(std::vector(m_actions), advance);
    if (m_actions.empty())
        Scheduler::getInstance().unscheduleUpdate(&m_actions);
}

float Node::getTimeToActionChange() const {
    float still = std::numeric_limits<float>::infinity();
    for (const auto& action : m_actions)
        still = std::min(still, action->getStillTime());
    if (m_actionStep <= 0 || still > m_actionStep)
        return still;
    // Between steps nothing moves: with a step of 0.1, a still time of 2 is returned as it is, but
    // 0.05 gives way to the time until the next shared step.
    return Scheduler::getInstance().getTimeToStep(m_actionStep);
}

void Node::schedule(std::string_view key, float interval, std::function<void()> callback) {
    Scheduler::getInstance().schedule(this, key, interval, std::move(callback));
    holdTimersUnlessRunning();
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    Scheduler::getInstance().scheduleOnce(this, key, delay, std::move(callback));
    holdTimersUnlessRunning();
}

void Node::unschedule(std::string_view key) {
    Scheduler::getInstance().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::getInstance().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    Scheduler::getInstance().scheduleUpdate(this, 0, [this](float seconds) { update(seconds); });
    holdTimersUnlessRunning();
}

void Node::unscheduleUpdate() {
    Scheduler::getInstance().unscheduleUpdate(this);
}

void Node::holdTimersUnlessRunning() {
    // Timers added outside the running scene are thus paused at once; onEnter resumes them.
    Scheduler::getInstance().setPaused(this, !isRunning());
}

void Node::onEnter() {
    // The stage must change first, because the next two calls check isRunning.
    m_stage = Stage::Entering;
    holdTimersUnlessRunning();
    scheduleActions();
    forEachChild([this](Node& child) {
        // A callback may take this node out again, which stops the rest from entering; a child
        // re-attached during the walk has entered already.
        if (isRunning() && !child.isRunning())
            child.onEnter();
    });
}

void Node::finishEntering() {
    // A child attached while its parent enters can be reached twice, by attach and by the parent's
    // walk; the second call does nothing.
    if (m_stage != Stage::Entering)
        return;
    m_stage = Stage::Entered;
    onEnterTransitionDidFinish();
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(&Node::finishEntering);
}

void Node::onExitTransitionDidStart() {
    forEachChild(&Node::onExitTransitionDidStart);
}

void Node::leave() {
    if (!isRunning() || m_leaving)
        return;
    // Guards against an onExit that removes this node, which would call leave again.
    m_leaving = true;
    onExit();
    m_leaving = false;
}

void Node::onExit() {
    m_stage = Stage::Outside;
    holdTimersUnlessRunning();
    // Only the scheduling ends here; the actions stay in the list, and onEnter takes them up
    // again.
    Scheduler::getInstance().unscheduleUpdate(&m_actions);
    forEachChild(&Node::leave);
}

void Node::cleanup() {
    // Unlike onExit, this drops actions and timers for good, so a node that is added again starts
    // without them.
    stopAllActions();
    Scheduler::getInstance().unscheduleAll(this);
    forEachChild(&Node::cleanup);
}

} // namespace engine
