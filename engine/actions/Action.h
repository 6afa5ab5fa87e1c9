#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

/// Something that a node does over time. Actions are made by the functions of Actions.h.
class Action {
public:
    virtual ~Action() = default;

    /// Lets time pass. Once the action is over it answers the seconds that it did not need, and starts afresh if it
    /// is advanced again.
    virtual std::optional<float> advance(Node& target, float seconds) = 0;
    /// The seconds from now during which advancing changes nothing on the target, as while it waits; none while it
    /// moves.
    [[nodiscard]] virtual float getStillTime() const { return 0; }

    [[nodiscard]] int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

private:
    int m_tag = 0;
};

using ActionPtr = std::unique_ptr<Action>;

} // namespace engine
