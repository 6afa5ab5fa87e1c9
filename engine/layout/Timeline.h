#pragma once

#include "engine/layout/format/Document.h"
#include "engine/scene/Node.h"

namespace engine::layout {

/// An animation of a file's nodes, by key frames.
class Timeline {
public:
    /// Gives the function that a frame's call=NAME stands for, or an empty one.
    using CallResolver = std::function<std::function<void()>(const std::string& name)>;

    /// Throws a LayoutError when a frame makes no sense or a track names no node below `root`.
    Timeline(const Element& element, Node& root, const CallResolver& resolveCall = {});

    [[nodiscard]] const std::string& getName() const { return m_name; }
    [[nodiscard]] bool playsByItself() const { return m_autoplay; }

    /// Starts over on the root that the timeline was made for. `done` is called at the end, which a loop never reaches.
    void play(Node& root, std::function<void()> done = {}) const;
    void stop(Node& root) const { root.stopActionsByTag(m_actionTag); }

private:
    using Easing = float (*)(float progress);
    using Setter = void (*)(Node& node, float value);

    struct Key {
        float time = 0;
        float value = 0;
        Easing easing = nullptr;
    };

    /// One number of one node over time.
    struct Curve {
        std::string path;
        Setter set = nullptr;
        std::vector<Key> keys;

        void apply(Node& root, float time) const;
    };

    struct Call {
        float time = 0;
        std::function<void()> function;
    };

    void readFrame(const Element& frame, const std::string& path, const Node& node, const CallResolver& resolveCall);
    void addKey(const std::string& path, Setter set, Key key, const Location& where);

    std::string m_name;
    std::vector<Curve> m_curves;
    std::vector<Call> m_calls;
    float m_duration = 0;
    int m_actionTag = 0;
    bool m_loops = false;
    bool m_autoplay = false;
};

} // namespace engine::layout
