#pragma once

#include "engine/app/WindowOptions.h"
#include "engine/base/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

#include <atomic>
#include <optional>
#include <vector>

namespace engine {

/// Holds the running scene, maps its design points to the surface's pixels and steps it a frame at a time.
class Director {
public:
    /// Set in the environment, it has every step draw a frame, headless too, and checks that one drawn from what nodes
    /// kept is the one drawn afresh: a setter that does not mark its change then ends the process where it is first
    /// seen.
    static constexpr auto kCheckFramesVariable = "TUMBLEVEX_CHECK_FRAMES";

    static Director& getInstance();
    Director();

    /// The drawing surface, in pixels.
    [[nodiscard]] Size getFrameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    /// The area that scenes are laid out in. All of it shows, scaled evenly, between black bars where need be.
    void setDesignResolution(Size points) { m_designSize = points; }
    /// The design resolution, or the frame size while none is set.
    [[nodiscard]] Size getWinSize() const { return m_designSize.value_or(m_frameSize); }
    /// The pixels of a picture file per design point.
    [[nodiscard]] float getContentScaleFactor() const { return m_contentScaleFactor; }
    void setContentScaleFactor(float factor) { m_contentScaleFactor = factor; }
    /// From design points to the surface's pixels, which count from the top left.
    [[nodiscard]] Transform getViewTransform() const;

    [[nodiscard]] float getFrameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }

    /// The first scene runs at once. Any other takes over on the next frame, or after the transition that is running:
    /// it enters, the old one's exit starts, the transition runs, the old one leaves, and the new one's entry finishes.
    void replaceScene(RefPtr<Scene> scene, Transition transition = Transition::None, float seconds = 0);
    /// During a transition, the scene that is coming in.
    [[nodiscard]] Scene* getRunningScene() const { return m_scene; }
    /// True from `replaceScene` until the new scene's entry has finished.
    [[nodiscard]] bool isChangingScene() const { return m_next || m_change; }

    /// While the animation is stopped no frame runs.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    [[nodiscard]] bool isAnimating() const { return m_animating; }
    /// Asks the main loop to stop; for any thread.
    void end() { m_ended = true; }
    [[nodiscard]] bool hasEnded() const { return m_ended; }
    /// Makes the scenes leave and lets go of them.
    void removeScenes();

    /// One frame, without drawing: moves the clock on if it is virtual, then runs the change of scene, actions,
    /// updates and timers.
    void step(float seconds);
    /// The seconds until a step may change what shows, which may be long while the scene is still.
    [[nodiscard]] float getTimeToNextChange() const;
    void keepUntilFrameEnd(RefPtr<Ref> object);

    /// What drawing the present state takes. Nodes that have not changed since the last frame give what they drew
    /// then.
    [[nodiscard]] DrawList recordFrame() const;
    /// The same, with every node drawn afresh, and nothing kept for later frames.
    [[nodiscard]] DrawList recordFrameAfresh() const { return recordFrame(0); }
    /// Draws the present state at the frame size.
    [[nodiscard]] Image captureFrame() const;
    [[nodiscard]] bool saveScreenshot(const std::string& pngPath) const;

private:
    struct SceneChange {
        /// The scene to come while the change waits; the scene that goes once it runs.
        RefPtr<Scene> scene;
        Transition transition = Transition::None;
        float duration = 0;
        float elapsed = 0;
    };

    /// Draws with what nodes kept from earlier frames, as frame `number`, or afresh for 0.
    [[nodiscard]] DrawList recordFrame(uint64_t number) const;
    void beginSceneChange();
    void finishSceneChange();
    void releaseKeptObjects();

    Size m_frameSize = kDefaultFrameSize;
    std::optional<Size> m_designSize;
    float m_contentScaleFactor = 1;
    float m_frameInterval = 1.0f / 60;
    RefPtr<Scene> m_scene;
    std::optional<SceneChange> m_next;
    std::optional<SceneChange> m_change;
    std::vector<RefPtr<Ref>> m_kept;
    /// Until the pictures that only the old scene showed are let go of once more, after a change of scene.
    int m_stepsToRelease = 0;
    /// How many commands the last frame took; recording one changes nothing that shows.
    mutable size_t m_commandsRecorded = 0;
    mutable uint64_t m_framesRecorded = 0;
    bool m_checksFrames;
    std::atomic<bool> m_animating = true;
    std::atomic<bool> m_ended = false;
};

} // namespace engine
