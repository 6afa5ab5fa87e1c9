/*
 * Turns the timeline elements of a file into curves and timed calls, and plays them as one action
 * on the root. The constructor checks everything while loading: `readFrame` splits each key frame
 * into single numbers, and `addKey` sorts those into one curve per node path and setter. `play`
 * then poses all curves from a shared clock. Nodes are remembered by path, not by pointer, and
 * looked up again for each pose.
 */
#include "engine/layout/Timeline.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace engine::layout {
namespace {

/// Timelines count their action tags down from here, clear of those that code gives.
constexpr int kFirstActionTag = -1000;

float linear(float t) {
    return t;
}

// Stays 0 until t reaches 1, so a value holds and then jumps at its key frame.
float atEnd(float t) {
    return std::floor(t);
}

uint8_t toByte(float value) {
    // Easings that overshoot can leave the byte's range, so the value is clamped before the cast,
    // which would otherwise be undefined.
    return static_cast<uint8_t>(std::lround(std::clamp<float>(value, 0, kOpaque)));
}

// Each channel gets a setter of its own and thereby its own curve; reading the colour first
// preserves the other two channels.
template <uint8_t Color::*Channel>
void setChannel(Node& node, float value) {
    Color color = node.getColor();
    color.*Channel = toByte(value);
    node.setColor(color);
}

void setX(Node& node, float x) {
    node.setPositionX(x);
}

void setY(Node& node, float y) {
    node.setPositionY(y);
}

Node* findNode(Node& root, std::string_view path) {
    Node* node = &root;
    while (node && !path.empty() && path != ".") {
        const std::string_view name = path.substr(0, path.find('/'));
        // Takes the separator along, except after the last name: "panel/title" becomes "title",
        // then empty.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        Node* child = node->getChildByName(name);
        const auto* widget = dynamic_cast<ui::Widget*>(node);
        // A direct child wins; only a widget without one is searched further.
        node = !child && widget ? widget->findByPath(name) : child;
    }
    return node;
}

} // namespace

Timeline::Timeline(const Element& element, Node& root, const CallResolver& resolveCall)
    : m_name(element.name), m_actionTag(kFirstActionTag - element.location.line) {
    for (const Attribute& attribute : element.attributes) {
        if (attribute.key != "loop" && attribute.key != "autoplay")
            throw LayoutError(attribute.location, "a timeline takes no '{}'", attribute.key);
        (attribute.key == "loop" ? m_loops : m_autoplay) = attribute.asFlag();
    }
    for (const Element& track : element.children) {
        // The node is needed only for this check and for its parent's size; the curves store the
        // path.
        const Node* node = findNode(root, track.name);
        if (!node)
            throw LayoutError(track.location, "there is no node '{}'", track.name);
        for (const Element& frame : track.children)
            readFrame(frame, track.name, *node, resolveCall);
    }
    if (m_loops && m_duration == 0)
        throw LayoutError(element.location, "a loop needs a length");
}

void Timeline::readFrame(const Element& frame, const std::string& path, const Node& node,
                         const CallResolver& resolveCall) {
    const float time = Attribute{frame.location, "time", frame.name}.asNumber();
    m_duration = std::max(m_duration, time);
    Easing easing = linear;
    // Looked up before the other attributes, so its position on the line does not matter. It
    // shapes the way towards this key frame, not away from it.
    if (const auto ease = std::ranges::find(frame.attributes, "ease", &Attribute::key);
        ease != frame.attributes.end()) {
        namespace curve = engine::easing;
        easing = ease->asChoice<Easing>({{"in", curve::quadIn},
                                         {"out", curve::mirrored<curve::quadIn>},
                                         {"inOut", curve::smoothStep},
                                         {"backIn", curve::backIn},
                                         {"backOut", curve::mirrored<curve::backIn>},
                                         {"bounceOut", curve::mirrored<curve::bounceIn>}});
    }
    const auto add = [&](Setter set, float value) { addKey(path, set, {time, value, easing}, frame.location); };
    // Lengths become fixed numbers here, so resizing the parent later does not change the curves.
    // The node must have a parent by now, even when it is the root.
    const Size area = node.getParent()->getContentSize();

    for (const Attribute& attribute : frame.attributes) {
        const std::string& key = attribute.key;
        if (key == "x") {
            add(setX, attribute.asLength().within(area.width));
        } else if (key == "y") {
            add(setY, attribute.asLength().within(area.height));
        } else if (key == "at") {
            add(setX, attribute.split(2)[0].asLength().within(area.width));
            add(setY, attribute.split(2)[1].asLength().within(area.height));
        } else if (key == "scale") {
            add([](Node& target, float x) { target.setScale(x, target.getScaleY()); }, attribute.asPoint().x);
            add([](Node& target, float y) { target.setScale(target.getScaleX(), y); }, attribute.asPoint().y);
        } else if (key == "rotation") {
            add([](Node& target, float degrees) { target.setRotation(degrees); }, attribute.asNumber());
        } else if (key == "opacity") {
            add([](Node& target, float opacity) { target.setOpacity(toByte(opacity)); }, attribute.asOpacity());
        } else if (key == "tint") {
            add(setChannel<&Color::r>, attribute.asColor().r);
            add(setChannel<&Color::g>, attribute.asColor().g);
            add(setChannel<&Color::b>, attribute.asColor().b);
        } else if (key == "visible") {
            const Setter setVisible = [](Node& target, float visible) { target.setVisible(visible != 0); };
            // Uses `atEnd` in place of the frame's easing, because a flag has no values in
            // between.
            addKey(path, setVisible, {time, attribute.asFlag() ? 1.0f : 0.0f, atEnd}, frame.location);
        } else if (key == "call") {
            // Names are resolved while loading, so an unknown one fails the file rather than a
            // running animation.
            m_calls.push_back({time, resolveCall ? resolveCall(attribute.value) : nullptr});
            if (!m_calls.back().function)
                throw LayoutError(attribute.location, "nothing answers to the call '{}'", attribute.value);
        } else if (key != "ease") {
            throw LayoutError(attribute.location, "a key frame takes no '{}'", key);
        }
    }
}

void Timeline::addKey(const std::string& path, Setter set, Key key, const Location& where) {
    // Setters are compared by identity, which is how later frames find the curve that earlier ones
    // began.
    auto curve = std::ranges::find_if(m_curves, [&](const Curve& old) { return old.path == path && old.set == set; });
    if (curve == m_curves.end())
        curve = m_curves.insert(curve, {path, set, {}});
    // Times must strictly increase, because `apply` divides by the gap between two keys. This also
    // rejects x and at in one key frame, as both set the same curve at the same time.
    if (key.time < 0 || (!curve->keys.empty() && key.time <= curve->keys.back().time))
        throw LayoutError(where, "key frames must follow each other in time");
    curve->keys.push_back(key);
}

void Timeline::Curve::apply(Node& root, float time) const {
    // A node that has been removed since loading is skipped without an error.
    Node* node = findNode(root, path);
    if (!node)
        return;
    // Finds the first key later than `time`; outside the keys the nearest value holds. With keys 0
    // at 1 s and 10 at 3 s, a linear curve at 2 s is (2 - 1) / (3 - 1) = 0.5 of the way, so 5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end())
        return set(*node, (next == keys.end() ? keys.back() : keys.front()).value);
    const Key& last = *(next - 1);
    set(*node, std::lerp(last.value, next->value, next->easing((time - last.time) / (next->time - last.time))));
}

void Timeline::play(Node& root, std::function<void()> done) const {
    // An earlier run must end first, or both would move the same nodes.
    stop(root);
    // The curves are copied, so the action does not depend on this timeline staying in place; the
    // root is only referenced.
    const Tween::Apply pose = [&root, curves = m_curves, duration = m_duration](float progress) {
        for (const Curve& curve : curves)
            curve.apply(root, progress * duration);
    };
    // Shows the first pose at once instead of waiting for the action's first step.
    pose(0);

    // The tween spans the whole duration and no call comes later than that, so it sets the length
    // of the group.
    auto parts = actionList(tween(m_duration, pose));
    for (const auto& [time, function] : m_calls)
        parts.push_back(sequence(delay(time), call(function)));
    ActionPtr once = spawn(std::move(parts));
    // A loop repeats the calls too and never reaches `done`.
    root.runAction(tagged(m_actionTag,
                          m_loops ? repeatForever(std::move(once)) : sequence(std::move(once), call(std::move(done)))));
}

} // namespace engine::layout
