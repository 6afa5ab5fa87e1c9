#pragma once

#include "engine/app/Director.h"
#include "engine/base/Clock.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

namespace test {

/// A headless engine on the virtual clock, with an empty running scene of 640 by 1136, stepped a frame at a time.
class SceneTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kGreen{0, 255, 0};
    static constexpr engine::Color kBlue{0, 0, 255};

    SceneTest() {
        engine::Clock::makeVirtual();
        director().replaceScene(engine::Scene::create());
    }
    ~SceneTest() override { director().removeScenes(); }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static engine::InputDispatcher& input() { return engine::InputDispatcher::getInstance(); }
    static engine::Scene& scene() { return *director().getRunningScene(); }

    /// Adds a node to the running scene and hands it back.
    template <typename T>
    static engine::RefPtr<T> add(engine::RefPtr<T> node) {
        scene().addChild(node);
        return node;
    }

    /// Makes a picture of one colour known under a file name.
    static std::string addPicture(const std::string& name, engine::Color color, int width = 100, int height = 100) {
        engine::TextureCache::getInstance().addImage(engine::Image(width, height, color), name);
        return name;
    }

    static void stepFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame)
            director().step(kFrame);
    }
    static void stepSeconds(float seconds) { stepFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    static void tap(engine::Vec2 point) {
        input().touchBegan(point);
        input().touchEnded(point);
    }

    /// Moves a finger in even steps, one a frame.
    static void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        input().touchBegan(from);
        for (int step = 1; step <= steps; ++step) {
            input().touchMoved(from + (to - from) * static_cast<float>(step) / static_cast<float>(steps));
            stepFrames();
        }
        input().touchEnded(to);
    }

    /// The colour that a drawn frame has at a design point.
    static engine::Color colorAt(engine::Vec2 point) {
        const engine::Vec2 pixel = director().getViewTransform().apply(point);
        return director().captureFrame().getPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

} // namespace test
