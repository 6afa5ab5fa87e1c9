/*
 * Draws a sprite as a pie-shaped sector. drawPicture turns the percentage into a fraction of a
 * turn, squareSector builds the matching polygon on a square from -1 to 1, and that polygon is
 * stretched over the content size and drawn as a textured fan.
 */
#include "engine/scene/RadialProgress.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kFull = 100;

/// Where the ray at that angle leaves the square.
Vec2 pointOnSquare(float turn) {
    // Dividing the ray by its longer side pushes it out to the edge: an eighth of a turn gives
    // (0.707, 0.707), which becomes the corner (1, 1).
    const Vec2 ray = Transform::rotation(turn * 360).apply({0, 1});
    return ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

} // namespace

std::vector<Vec2> squareSector(float fromTurn, float toTurn) {
    constexpr float kFirstCorner = 0.125f;
    constexpr float kQuarter = 0.25f;
    toTurn = std::min(toTurn, fromTurn + 1);
    std::vector<Vec2> points;
    if (toTurn - fromTurn < 1)
        points.push_back({});
    points.push_back(pointOnSquare(fromTurn));
    // Corners lie at 0.125, 0.375 and so on. A sector from 0 to 0.3 passes only the first, giving
    // centre, top middle, corner and end point. The strict comparisons keep a corner that is
    // itself an end from appearing twice.
    for (float corner = std::floor(fromTurn) + kFirstCorner; corner < toTurn; corner += kQuarter) {
        if (corner > fromTurn)
            points.push_back(pointOnSquare(corner));
    }
    points.push_back(pointOnSquare(toTurn));
    return points;
}

void RadialProgress::setPercentage(float percentage) {
    // A NaN fails the comparison and becomes 0. Clamping to exactly 0 or kFull is what lets
    // drawPicture test for them with ==.
    change(m_percentage, percentage > 0 ? std::min(percentage, kFull) : 0);
}

void RadialProgress::drawPicture(Renderer& renderer, const SpriteFrame& frame) {
    if (m_percentage == kFull)
        return Sprite::drawPicture(renderer, frame);
    if (m_percentage == 0)
        return;

    const float turn = m_percentage / kFull;
    std::vector<Vertex> fan;
    for (const Vec2 point : m_reverse ? squareSector(1 - turn, 1) : squareSector(0, turn)) {
        const Vec2 fraction = (point + Vec2{1, 1}) / 2;
        fan.push_back(
            {{fraction.x * getContentSize().width, fraction.y * getContentSize().height}, frame.texelAt(fraction)});
    }
    renderer.drawFan(frame.texture, fan, getBlendMode());
}

} // namespace engine
