/*
 * Draws one moment of the change between two scenes. drawTransition picks one of three effects: a
 * shift that shows both scenes, a flip, or a fade through a colour; the latter two show only the
 * nearer scene. Each scene goes through drawScene, which places and clips it within its own
 * renderer scope. Nothing is kept between calls, so the picture depends on progress and the scenes
 * alone.
 */
#include "engine/scene/Transition.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

/// The side that the new scene comes from, in window sizes.
Vec2 entrySide(Transition transition) {
    switch (transition) {
    case Transition::MoveInFromLeft:
    case Transition::SlideInFromLeft:
    case Transition::FlipLeftOver: return {-1, 0};
    case Transition::MoveInFromBottom:
    case Transition::SlideInFromBottom: return {0, -1};
    case Transition::MoveInFromTop:
    case Transition::SlideInFromTop: return {0, 1};
    // Serves the moves, slides and flip that come from the right.
    default: return {1, 0};
    }
}

void drawScene(Renderer& renderer, Node& scene, const Transform& placement) {
    const Renderer::Scope scope(renderer);
    renderer.transform(placement);
    renderer.clip(scene.getLocalBounds());
    scene.visit(renderer);
}

void drawVeil(Renderer& renderer, const Node& scene, Color color, float density) {
    // Called after drawScene has closed its scope, so the veil covers the scene's full, unmoved
    // bounds and not the shifted or narrowed picture.
    renderer.fillRect(scene.getLocalBounds(), color.withAlpha(static_cast<uint8_t>(density * kOpaque)));
}

void drawShift(Renderer& renderer, Vec2 side, bool pushes, float progress, Node& outgoing, Node& incoming) {
    const Size size = incoming.getContentSize();
    const Vec2 distance{side.x * size.width, side.y * size.height};
    // The square makes the motion start fast and end gently. Halfway, 0.25 of the distance
    // remains: in a window 800 wide, a scene from the right stands at 200, and a pushed one at 800
    // * (0.25 - 1) = -600, so their edges still meet.
    const float remaining = (1 - progress) * (1 - progress);
    // The outgoing scene is drawn first so that the incoming one covers it.
    drawScene(renderer, outgoing, Transform::translation(pushes ? distance * (remaining - 1) : Vec2{}));
    drawScene(renderer, incoming, Transform::translation(distance * remaining));
}

/// Turns the window like a card: it narrows, darkens, and sways towards the side that comes over.
void drawFlip(Renderer& renderer, Vec2 side, float progress, Node& scene) {
    constexpr float kSway = 0.12f;
    constexpr float kRecession = 0.1f;
    constexpr float kShade = 0.6f;
    // Falls from 1 to 0 at half progress and returns to 1, so the card is edge-on exactly when
    // drawTransition swaps the scenes.
    const float width = std::abs(std::cos(progress * std::numbers::pi_v<float>));
    const float edgeOn = 1 - width;
    const Vec2 center = scene.getContentSize().center();
    // The sway vanishes at the start, the middle and the end, and changes direction at the middle,
    // so neither the swap nor the ends jump.
    const Vec2 sway = side * (-kSway * center.x * std::sin(2 * progress * std::numbers::pi_v<float>) * edgeOn);
    // The rightmost transform applies first: the centre moves to the origin, the scene is scaled
    // there, and then it moves back with the sway added.
    drawScene(renderer, scene,
              Transform::translation(center + sway) * Transform::scaling(width, 1 - kRecession * edgeOn) *
                  Transform::translation(-center));
    drawVeil(renderer, scene, kBlack, kShade * edgeOn);
}

} // namespace

void drawTransition(Renderer& renderer, Transition transition, float progress, Node& outgoing, Node& incoming) {
    // The swap at one half goes unseen, since the flipped card then has no width and the fading
    // veil is at full density.
    Node& nearer = progress < 0.5f ? outgoing : incoming;
    switch (transition) {
    case Transition::None: return drawScene(renderer, incoming, {});
    case Transition::MoveInFromLeft:
    case Transition::MoveInFromRight:
    case Transition::MoveInFromBottom:
    case Transition::MoveInFromTop:
        return drawShift(renderer, entrySide(transition), false, progress, outgoing, incoming);
    case Transition::SlideInFromLeft:
    case Transition::SlideInFromRight:
    case Transition::SlideInFromBottom:
    case Transition::SlideInFromTop:
        return drawShift(renderer, entrySide(transition), true, progress, outgoing, incoming);
    case Transition::FlipLeftOver:
    case Transition::FlipRightOver: return drawFlip(renderer, entrySide(transition), progress, nearer);
    case Transition::FadeThroughBlack:
    case Transition::FadeThroughWhite:
        drawScene(renderer, nearer, {});
        return drawVeil(renderer, nearer, transition == Transition::FadeThroughBlack ? kBlack : kWhite,
                        1 - std::abs(2 * progress - 1));
    }
}

} // namespace engine
