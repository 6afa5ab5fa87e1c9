/*
 * Turns a preset into an action and runs it on a screen. For presets that need one, begin sets the
 * starting position, scale or opacity at once, and it returns the movement. playActionByID then
 * adds the callback and, for the presets that hides names, the removal.
 */
#include "Classes/view/base/ActionPresets.h"

#include "Classes/view/base/UIBase.h"

namespace {

using namespace engine;

constexpr Vec2 kAboveWindow{0, 960};
constexpr Vec2 kCrouched{0, -50};
constexpr float kShowSeconds = 0.4f;
constexpr float kCrouchSeconds = 0.16f;
constexpr float kFlySeconds = 0.24f;
constexpr float kFoldSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kLargeScale = 1.5f;
constexpr float kSmallScale = 0.3f;

/// Puts the screen into its starting state and gives the movement from there.
ActionPtr begin(Node& screen, Preset preset) {
    switch (preset) {
    case Preset::DropIn: screen.setPosition(kAboveWindow); return easeBackOut(moveTo(kShowSeconds, {}));
    // Dips to y -50 in 0.16 s, then climbs to 960 in 0.24 s: 0.4 s in all.
    case Preset::FlyOut: return sequence(moveTo(kCrouchSeconds, kCrouched), moveTo(kFlySeconds, kAboveWindow));
    case Preset::PopInFromLarge: screen.setScale(kLargeScale); return easeBackOut(scaleTo(kShowSeconds, 1));
    case Preset::PopInFromSmall:
        screen.setScale(kSmallScale);
        // The nested call also makes the screen transparent right away, so that it grows and fades
        // in together.
        return spawn(begin(screen, Preset::FadeIn), easeBackOut(scaleTo(kShowSeconds, 1)));
    case Preset::FoldAway: return spawn(scaleTo(kFoldSeconds, 1, 0), fadeOut(kFoldSeconds));
    case Preset::FadeOut: screen.setCascadeOpacity(true); return fadeOut(kFadeOutSeconds);
    case Preset::FadeIn:
        screen.setOpacity(0);
        screen.setCascadeOpacity(true);
        return fadeIn(kShowSeconds);
    }
    return nullptr;
}

// A preset that is not named here leaves its screen in the parent after the movement.
bool hides(Preset preset) {
    return preset == Preset::FlyOut || preset == Preset::FoldAway || preset == Preset::FadeOut;
}

} // namespace

void playActionByID(UIBase& screen, Preset preset, std::function<void()> done) {
    ActionPtr movement = begin(screen, preset);
    // Only a value outside the enumeration gives null, and then `done` is not called either.
    if (!movement)
        return;
    auto steps = actionList(std::move(movement), call(std::move(done)));
    if (hides(preset))
        steps.push_back(removeSelf());
    screen.runAction(sequence(std::move(steps)));
}

void flyOutAndStay(UIBase& screen, std::function<void()> done) {
    screen.runAction(sequence(begin(screen, Preset::FlyOut), call(std::move(done))));
}
