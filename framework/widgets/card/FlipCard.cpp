/*
 * Turns touches or a target factor into the bend of a card. A touch picks a flip direction from
 * the zone it lands in and drags change the factor, which marks the card dirty; the next update
 * bends the mesh and, while touch is on, reports progress to the handlers. With touch off, update
 * itself walks the factor towards the target. The direction lives in the mesh and the factor in
 * the card, so a new direction has to reset both. Once a drag reaches the end factor, later drags
 * and updates do nothing.
 */
#include "framework/widgets/card/FlipCard.h"

#include <algorithm>

namespace qel {

using namespace engine;
using Mesh = FlipCardMesh;

namespace {

constexpr int kTopSide = Mesh::TopLeft | Mesh::Top | Mesh::TopRight;
constexpr int kBottomSide = Mesh::BottomLeft | Mesh::Bottom | Mesh::BottomRight;
constexpr int kLeftSide = Mesh::BottomLeft | Mesh::Left | Mesh::TopLeft;
constexpr int kRightSide = Mesh::BottomRight | Mesh::Right | Mesh::TopRight;

/// The direction that each zone of the card starts, row by row from the bottom.
constexpr std::array<std::array<FlipCard::FlipDirection, 3>, 3> kTouchGrid{
    {{Mesh::BottomLeft, Mesh::Bottom, Mesh::BottomRight},
     {Mesh::Left, Mesh::None, Mesh::Right},
     {Mesh::TopLeft, Mesh::Top, Mesh::TopRight}}};

constexpr float kFactorPerPoint = 0.01f;
constexpr float kShortestMove = 1;
constexpr float kFactorTolerance = 0.0001f;

/// Whether a move leads away from the part that was grabbed.
bool bendsFurther(FlipCard::FlipDirection direction, Vec2 move) {
    // An exactly level move still bends a card held at the bottom edge, whereas one held at the
    // top edge unbends.
    if (direction == Mesh::Bottom)
        return move.y >= 0;
    return (direction & kLeftSide && move.x > 0) || (direction & kRightSide && move.x < 0) ||
           (direction & kBottomSide && move.y > 0) || (direction & kTopSide && move.y < 0);
}

} // namespace

RefPtr<FlipCard> FlipCard::create(Size size) {
    auto card = makeRef<FlipCard>();
    return card->initWithSize(size) ? card : nullptr;
}

bool FlipCard::initWithSize(Size size) {
    // Negating the whole condition also refuses a NaN side, which fails every comparison.
    if (!(size.width > 0 && size.width <= Image::kMaxSide && size.height > 0 && size.height <= Image::kMaxSide))
        return false;
    setContentSize(size);
    // The sheet is 1 high and keeps the card's proportions: 300 by 400 becomes 0.75 by 1.
    m_mesh = std::make_unique<FlipCardMesh>(Size{size.width / size.height, 1});
    m_mesh->createMesh();
    m_mesh->setDeformerType(FlipCardMesh::DeformerType::Cylinder);
    m_isDirty = true;
    markChanged();
    return true;
}

void FlipCard::setEnableFlipDirMask(int mask) {
    m_enabledDirections = mask;
    m_groupMask = 0;
    for (const int side : {kTopSide, kBottomSide, kLeftSide, kRightSide}) {
        // A side counts when the mask has no bit outside it. BottomRight alone (1) fits the bottom
        // (7) and the right (193), giving 199; together with Bottom (3) it fits the bottom only.
        if (mask != 0 && (mask & ~side) == 0)
            m_groupMask |= side;
    }
}

void FlipCard::setFlipDirection(FlipDirection direction) {
    // Comes before the early return, so that grabbing a bent card again in the same direction
    // keeps its factor and still claims the touch.
    m_isFlipping = true;
    if (m_isFinished || direction == m_mesh->getFlipDirection())
        return;
    m_factor = 0;
    // Starting the deformer afresh moves no vertices, so without this the old bend would stay on
    // view until the next update.
    if (m_mesh->getFlipDirection() != Mesh::None)
        m_mesh->deformForTime(0);
    m_mesh->setFlipDirection(direction);
    m_mesh->deformBegan();
    markChanged();
}

void FlipCard::flipStop() {
    m_isFlipping = false;
    m_targetFactor = 0;
    fallFlatIfBarelyBent();
}

void FlipCard::setTargetFactor(float factor) {
    m_targetFactor = std::clamp(factor, 0.0f, 1.0f);
}

void FlipCard::setFactor(float factor) {
    m_factor = std::clamp(factor, 0.0f, 1.0f);
    m_isDirty = true;
    markChanged();
}

bool FlipCard::fallFlatIfBarelyBent() {
    if (m_factor > m_startFactor)
        return false;
    setFactor(0);
    return true;
}

void FlipCard::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    // A new card is dirty and draw skips dirty cards, so nothing shows before the first update.
    scheduleUpdate();
}

void FlipCard::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void FlipCard::update(float seconds) {
    if (m_isFinished)
        return;
    // The factor moves by at most the elapsed seconds and lands exactly on the target: with target
    // 1 and a frame of 0.02, 0.3 becomes 0.32 and 0.99 becomes 1.
    if (m_isFlipping && !isTouchEnabled() && std::abs(m_targetFactor - m_factor) > kFactorTolerance)
        setFactor(std::clamp(m_targetFactor, m_factor - seconds, m_factor + seconds));
    if (!m_isDirty)
        return;
    if (isTouchEnabled())
        reportProgress();
    m_mesh->deformForTime(m_factor);
    m_isDirty = false;
    markChanged();
}

void FlipCard::reportProgress() {
    // Reaching the end takes the place of a step. A jump over several steps is reported once: with
    // a step of 0.2, going from 0 to 0.5 makes one call, and the next is due near 0.3 or 0.7.
    if (m_factor >= m_endFactor) {
        callEndHandler();
        m_isFinished = true;
    } else if (m_stepFactor > 0 && std::abs(m_factor - m_lastStepFactor) >= m_stepFactor) {
        callStepHandler();
        m_lastStepFactor = m_factor;
    } else if (m_factor <= 0) {
        m_lastStepFactor = 0;
    }
}

bool FlipCard::onTouchBegan(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    m_isFlipping = false;
    if (!getLocalBounds().contains(point))
        return false;
    const FlipDirection direction = directionAt(point);
    // None is 0, so a touch in the middle zone is refused whatever the mask.
    if ((direction & m_enabledDirections) == 0)
        return false;
    m_lastTouchPoint = point;
    setFlipDirection(direction);
    callStartHandler();
    // The start handler can refuse the touch by calling flipStop, which clears this flag.
    return m_isFlipping;
}

void FlipCard::onTouchMoved(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    const Vec2 move = point - m_lastTouchPoint;
    // A short move leaves the last point in place, so slow drags add up until they count.
    if (m_isFinished || move.length() < kShortestMove)
        return;
    const FlipDirection direction = m_mesh->getFlipDirection();
    const float change = direction == Mesh::None ? 0 : move.length() * kFactorPerPoint;
    // Ten points add 0.1 below the start factor but 0.05 from there on; going back also takes off
    // 0.05.
    if (bendsFurther(direction, move))
        setFactor(m_factor + (m_factor < m_startFactor ? change : change / 2));
    else
        setFactor(m_factor - change / 2);
    m_lastTouchPoint = point;
}

void FlipCard::onTouchEnded(const Touch&) {
    m_isFlipping = false;
    if (m_isFinished)
        return;
    // The stop handler runs first and can still read the factor at release.
    callStopHandler();
    if (fallFlatIfBarelyBent())
        callRestoreHandler();
}

FlipCard::FlipDirection FlipCard::directionAt(Vec2 point) const {
    const size_t column = zoneAlong(point.x / getContentSize().width, kLeftSide, kRightSide);
    const size_t row = zoneAlong(point.y / getContentSize().height, kBottomSide, kTopSide);
    return kTouchGrid[row][column];
}

// The zone of a side grows when no other can be grabbed, or when the card is bent from it already.
size_t FlipCard::zoneAlong(float fraction, int lowSide, int highSide) const {
    const auto zone = [&](float lowEnd, float highStart) -> size_t {
        return fraction < lowEnd ? 0 : fraction > highStart ? 2 : 1;
    };
    const FlipDirection direction = m_mesh->getFlipDirection();
    // A limit of 1 or 0 shuts off the opposite zone, since no fraction inside the card passes it.
    // With only left directions enabled, the first two thirds of the width pick the left column
    // and the rest the middle one.
    if ((m_groupMask & lowSide) == lowSide)
        return zone(2.0f / 3, 1);
    if ((m_groupMask & highSide) == highSide)
        return zone(0, 1.0f / 3);
    if (direction == Mesh::None || m_factor <= 0)
        return zone(1.0f / 3, 2.0f / 3);
    if (direction & lowSide)
        return zone(1.0f / 2, 1);
    if (direction & highSide)
        return zone(0, 1.0f / 2);
    // The card is bent from the middle of this axis, as with Top across the width, so the middle
    // zone widens to half.
    return zone(1.0f / 4, 3.0f / 4);
}

void FlipCard::run(Handler handler) {
    if (handler)
        handler();
}

} // namespace qel
