/*
 * Keeps a table of nodes and starts short-lived star sprites along their edges. Frame time is
 * gathered until an ornament step has passed, then handed to each entry, which converts it into
 * stars owed and starts them on free timers. The scheduler callback is requested when a node is
 * added and dropped when the table becomes empty.
 */
#include "framework/widgets/effects/StarEdge.h"

#include "engine/actions/Actions.h"
#include "engine/app/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "framework/core/util/Random.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace qel {

using namespace engine;

StarEdge& StarEdge::getInstance() {
    static StarEdge instance;
    return instance;
}

StarEdge::~StarEdge() {
    clearNode();
}

void StarEdge::addNode(Node* node, const std::string& starImage, int count, float spread, float rate, float lifetime) {
    if (!node)
        return;
    // A negative count becomes zero timers, and so no stars, instead of wrapping to a huge size.
    const std::vector<float> timers(static_cast<size_t>(std::max(count, 0)));
    m_nodes.try_emplace(node, StarNode{node, starImage, spread, lifetime, rate, 0, timers});
    Scheduler::getInstance().scheduleUpdate(
        this, 0, [this](float seconds) { update(seconds); },
        [] { return Scheduler::getInstance().getTimeToStep(kOrnamentStep); });
}

void StarEdge::removeNode(Node* node) {
    // The extracted entry holds its node until the function returns, so the table and the schedule
    // are settled before that reference is released.
    const auto removed = m_nodes.extract(node);
    if (m_nodes.empty())
        Scheduler::getInstance().unscheduleUpdate(this);
}

void StarEdge::clearNode() {
    Scheduler::getInstance().unscheduleUpdate(this);
    // The table is emptied before its entries are destroyed, so code run by a node's release finds
    // no half-cleared map.
    std::exchange(m_nodes, {}).clear();
}

void StarEdge::update(float seconds) {
    // Stars start on the steps on which they twinkle.
    m_secondsUnstepped += seconds;
    if (!Scheduler::getInstance().hasStepped(kOrnamentStep, m_secondsUnstepped))
        return;
    for (auto& [node, stars] : m_nodes)
        stars.update(m_secondsUnstepped);
    m_secondsUnstepped = 0;
}

void StarEdge::StarNode::update(float seconds) {
    // Fractions carry over between steps. At a rate of 2, steps of 0.25 seconds owe one star every
    // second step. A star owed while all timers are busy waits for a free one.
    starsOwed += rate * seconds;
    for (float& timer : timers) {
        if (timer <= 0 && starsOwed >= 1) {
            timer = lifetime;
            --starsOwed;
            spawnStar();
        } else {
            timer = std::max(timer - seconds, 0.0f);
        }
    }
}

void StarEdge::StarNode::spawnStar() const {
    const auto star = Sprite::create(starImage);
    // The timer and the owed star are already spent by now, so a picture that cannot be loaded
    // just leaves a gap.
    if (!star)
        return;
    star->setPosition(randomEdgePoint());
    star->setScale(0);
    star->setActionStep(kOrnamentStep);
    node->addChild(star);
    star->runAction(sequence(scaleTo(lifetime / 2, 1), scaleTo(lifetime / 2, 0), removeSelf()));
}

Vec2 StarEdge::StarNode::randomEdgePoint() const {
    const Size size = node->getContentSize();
    // A draw of 0.75 with a spread of 20 gives an offset of 5. On a node of 100 by 40 with a share
    // of 0.5, the candidates are (50, 5), (5, 20), (50, 45) and (105, 20). Each side is equally
    // likely, whatever its length.
    const float offset = static_cast<float>(Random::dRandomUniform1() - 0.5) * spread;
    const auto share = static_cast<float>(Random::dRandomUniform1());
    const std::array<Vec2, 4> onSide{{{share * size.width, offset},
                                      {offset, share * size.height},
                                      {share * size.width, size.height + offset},
                                      {size.width + offset, share * size.height}}};
    return onSide[static_cast<size_t>(lrand48()) % onSide.size()];
}

} // namespace qel
