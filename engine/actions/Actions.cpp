/*
 * Builds the actions that take no time and those that hold other actions. Time is handed on as a
 * remainder: advance() answers nothing while an action runs, and the unused seconds once it is
 * over, which a container gives to its next child. Containers reset themselves as they end, so
 * that they can be nested and repeated.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : m_effect(std::move(effect)) {}

    // Uses no time, so whatever follows in a sequence runs within the same frame.
    std::optional<float> advance(Node& target, float seconds) override {
        m_effect(target);
        return seconds;
    }

private:
    std::function<void(Node&)> m_effect;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : m_actions(std::move(actions)) {}

    // Goes through as many children as the time allows. With a delay of 0.5 s and then a call, a
    // step of 0.6 s leaves 0.1 s after the delay, runs the call and answers 0.1. An unfinished
    // child keeps m_current where it is for the next frame.
    std::optional<float> advance(Node& target, float seconds) override {
        for (; m_current < m_actions.size(); ++m_current) {
            const auto left = m_actions[m_current]->advance(target, seconds);
            if (!left)
                return {};
            seconds = *left;
        }
        m_current = 0;
        return seconds;
    }

    // Covers the current child alone, as the one after it may move the node.
    [[nodiscard]] float getStillTime() const override {
        return m_current < m_actions.size() ? m_actions[m_current]->getStillTime() : 0;
    }

private:
    std::vector<ActionPtr> m_actions;
    size_t m_current = 0;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> actions) : m_actions(std::move(actions)), m_isOver(m_actions.size()) {}

    std::optional<float> advance(Node& target, float seconds) override {
        // The child that ends last has the least time left. If children of 0.1 s and 0.15 s both
        // end in a step of 0.2 s, the answer is 0.05.
        float leastLeft = seconds;
        for (size_t i = 0; i < m_actions.size(); ++i) {
            // A finished child would start afresh if it were advanced again.
            if (m_isOver[i])
                continue;
            if (const auto left = m_actions[i]->advance(target, seconds)) {
                m_isOver[i] = true;
                leastLeft = std::min(leastLeft, *left);
            }
        }
        if (std::find(m_isOver.begin(), m_isOver.end(), false) != m_isOver.end())
            return {};
        // All flags are true at this point, so flipping them clears them for another run.
        m_isOver.flip();
        return leastLeft;
    }

    [[nodiscard]] float getStillTime() const override {
        float still = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < m_actions.size(); ++i) {
            if (!m_isOver[i])
                still = std::min(still, m_actions[i]->getStillTime());
        }
        // Infinity means that no child was running, as in an empty spawn.
        return std::isinf(still) ? 0 : still;
    }

private:
    std::vector<ActionPtr> m_actions;
    std::vector<bool> m_isOver;
};

class Repeat : public Action {
public:
    /// No count means for ever.
    Repeat(ActionPtr action, std::optional<int> times) : m_action(std::move(action)), m_times(times) {}

    std::optional<float> advance(Node& target, float seconds) override {
        // Several rounds may fit into one step: of three rounds of 0.1 s, a step of 0.25 s ends
        // two and leaves 0.05 s for the third. A count of 0 is over at once. Without a count
        // m_done stays 0.
        while (!m_times || m_done < *m_times) {
            const auto left = m_action->advance(target, seconds);
            // An endless loop of an action that takes no time runs it once a frame.
            if (!left || (!m_times && *left >= seconds))
                return {};
            seconds = *left;
            m_done += m_times ? 1 : 0;
        }
        m_done = 0;
        return seconds;
    }

    [[nodiscard]] float getStillTime() const override { return m_action->getStillTime(); }

private:
    ActionPtr m_action;
    std::optional<int> m_times;
    int m_done = 0;
};

} // namespace

ActionPtr call(std::function<void()> function) {
    // The check matters because calling an empty std::function throws.
    return std::make_unique<Instant>([function = std::move(function)](Node&) {
        if (function)
            function();
    });
}

ActionPtr show() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return std::make_unique<Instant>(&Node::removeFromParent);
}

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

ActionPtr spawn(std::vector<ActionPtr> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

ActionPtr repeat(ActionPtr action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

// Marks the outer action alone; children inside a container keep their own tags.
ActionPtr tagged(int tag, ActionPtr action) {
    action->setTag(tag);
    return action;
}

} // namespace engine
