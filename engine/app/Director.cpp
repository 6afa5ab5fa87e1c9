#include "engine/app/Director.h"

#include "engine/app/Scheduler.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Renewable.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/pixels/Filters.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// The steps after which a window's last frame and its painter's pictures of a size no longer hold what only the old
// scene showed: the frame goes with the next, and a large picture brought to size a few frames after it last showed.
constexpr int kStepsUntilPaintersLetGo = 12;

} // namespace

Director::Director() : m_checksFrames(std::getenv(kCheckFramesVariable) != nullptr) {}

Director& Director::getInstance() {
    static Renewable<Director> instance;
    return *instance;
}

Transform Director::getViewTransform() const {
    const Size design = getWinSize();
    const float scale = std::min(m_frameSize.width / design.width, m_frameSize.height / design.height);
    const Vec2 bars = m_frameSize.center() - (design * scale).center();
    return {{scale, 0}, {0, -scale}, {std::round(bars.x), m_frameSize.height - std::round(bars.y)}};
}

void Director::replaceScene(RefPtr<Scene> scene, Transition transition, float seconds) {
    if (!scene || scene.get() == m_scene.get())
        return;
    if (m_scene) {
        if (m_next)
            keepUntilFrameEnd(m_next->scene);
        m_next = SceneChange{std::move(scene), transition, transition == Transition::None ? 0 : seconds};
        return;
    }
    m_scene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::removeScenes() {
    InputDispatcher::getInstance().cancelTouch();
    for (const RefPtr<Scene>& scene : {m_change ? m_change->scene : nullptr, m_scene}) {
        if (scene) {
            scene->onExit();
            scene->cleanup();
        }
    }
    m_next.reset();
    m_change.reset();
    m_scene = nullptr;
    releaseKeptObjects();
}

void Director::step(float seconds) {
    if (Clock::isVirtual())
        Clock::advance(std::chrono::round<Clock::Duration>(std::chrono::duration<double>(seconds)));
    if (!m_animating)
        return;

    if (m_change)
        m_change->elapsed += seconds;
    else if (m_next)
        beginSceneChange();
    const bool changed = m_change && m_change->elapsed >= m_change->duration;
    if (changed)
        finishSceneChange();
    Scheduler::getInstance().update(seconds);
    releaseKeptObjects();
    // What the old scene alone showed goes with it. A window still holds the last frame that it showed, and its
    // painter the pictures that it brought to size for a few frames more, so those go a few steps later.
    if (changed)
        m_stepsToRelease = kStepsUntilPaintersLetGo;
    if (changed || (m_stepsToRelease > 0 && --m_stepsToRelease == 0))
        TextureCache::getInstance().removeUnusedTextures();
    if (m_checksFrames)
        (void)recordFrame();
}

float Director::getTimeToNextChange() const {
    if (m_next || m_change)
        return 0;
    return Scheduler::getInstance().getTimeToNextCall();
}

void Director::beginSceneChange() {
    InputDispatcher::getInstance().cancelTouch();
    InputDispatcher::getInstance().setFocus(nullptr);
    m_change = std::exchange(m_next, std::nullopt);
    std::swap(m_change->scene, m_scene);
    m_scene->onEnter();
    m_change->scene->onExitTransitionDidStart();
}

void Director::finishSceneChange() {
    const RefPtr<Scene> outgoing = m_change->scene;
    keepUntilFrameEnd(outgoing);
    outgoing->onExit();
    outgoing->cleanup();
    m_change.reset();
    m_scene->onEnterTransitionDidFinish();
}

void Director::keepUntilFrameEnd(RefPtr<Ref> object) {
    m_kept.push_back(std::move(object));
}

void Director::releaseKeptObjects() {
    // A destructor may hand in more objects.
    while (!m_kept.empty())
        std::exchange(m_kept, {}).clear();
}

DrawList Director::recordFrame() const {
    // A frame is mostly like the one before.
    DrawList frame = recordFrame(++m_framesRecorded);
    m_commandsRecorded = frame.commands.size();
    if (m_checksFrames && recordFrameAfresh() != frame) {
        log("A frame drawn from what its nodes kept differs from one drawn afresh: a setter does not mark its change");
        std::abort();
    }
    return frame;
}

DrawList Director::recordFrame(uint64_t number) const {
    const Transform view = getViewTransform();
    Renderer renderer({0, 0, static_cast<int>(m_frameSize.width), static_cast<int>(m_frameSize.height)}, view,
                      m_commandsRecorded);
    renderer.keepDrawings(number);
    renderer.fillRect(view.inverse().boundsOf({0, 0, m_frameSize.width, m_frameSize.height}), kBlack);
    renderer.clip({0, 0, getWinSize().width, getWinSize().height});
    if (m_change)
        drawTransition(renderer, m_change->transition, m_change->elapsed / m_change->duration, *m_change->scene,
                       *m_scene);
    else if (m_scene)
        m_scene->visit(renderer);
    return renderer.finish();
}

Image Director::captureFrame() const {
    const DrawList frame = recordFrame();
    Image image(frame.surface.width, frame.surface.height, kBlack);
    SoftwarePainter::paintOnce(frame, image, frame.surface);
    makeOpaque(image);
    return image;
}

bool Director::saveScreenshot(const std::string& pngPath) const {
    return captureFrame().save(pngPath);
}

} // namespace engine
