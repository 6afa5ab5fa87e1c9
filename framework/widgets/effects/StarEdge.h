#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace qel {

/// Makes stars twinkle along the edges of nodes. It keeps those alive, so a screen removes its own when it leaves.
class StarEdge : public engine::Ref {
public:
    static StarEdge& getInstance();
    ~StarEdge() override;

    /// At most `count` stars show at once, within `spread` points around an edge; `rate` of them start a second and
    /// each lives `lifetime` seconds. A node that twinkles already keeps its settings.
    void addNode(engine::Node* node, const std::string& starImage, int count, float spread, float rate, float lifetime);
    void removeNode(engine::Node* node);
    void clearNode();

private:
    struct StarNode {
        engine::RefPtr<engine::Node> node;
        std::string starImage;
        float spread = 0;
        float lifetime = 0;
        float rate = 0;
        float starsOwed = 0;
        /// For each star, the seconds until it may start again.
        std::vector<float> timers;

        void update(float seconds);
        void spawnStar() const;
        [[nodiscard]] engine::Vec2 randomEdgePoint() const;
    };

    void update(float seconds);

    std::map<engine::Node*, StarNode> m_nodes;
    float m_secondsUnstepped = 0;
};

} // namespace qel
