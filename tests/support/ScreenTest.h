#pragma once

#include "Classes/view/base/UIBase.h"
#include "Classes/view/base/UIMessageBox.h"
#include "engine/app/Director.h"
#include "engine/input/InputDispatcher.h"
#include "tests/support/LogicTest.h"

namespace test {

inline constexpr auto kRoll = "ImageView_RollBack/Button_Roll";
inline constexpr auto kPlay = "ImageView_RollBack/Button_Play";

/// Real screens over the real logic, whose server says only what the test tells it to.
class ScreenTest : public LoggedInTest {
protected:
    ~ScreenTest() override { director().removeScenes(); }

    static engine::Director& director() { return engine::Director::getInstance(); }

    /// Makes a screen the running one.
    template <typename Screen>
    static RefPtr<Screen> open(RefPtr<Screen> screen) {
        const auto scene = engine::Scene::create();
        scene->addChild(screen);
        director().replaceScene(scene);
        play(0.1f);
        return screen;
    }

    /// Steps frames, and delivers the replies to each one's requests.
    static void play(float seconds) {
        constexpr float kFrame = 1.0f / 30;
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            settle();
            director().step(kFrame);
        }
    }

    /// The running screen if it is of that class.
    template <typename Screen = UIBase>
    static Screen* running() {
        return dynamic_cast<Screen*>(director().getRunningScene()->getChildByTag(UIBase::kScreenTag));
    }

    /// What the message box over the running screen says; empty when none shows.
    static std::string messageShown() {
        const auto* box = running()->findDialog<UIMessageBox>();
        return box ? box->get("ImageView_Back/Label_Info").getVisibleText() : "";
    }

    /// A real touch, which whatever lies over the widget takes instead.
    static void tap(ui::Widget& widget) {
        widget.scrollIntoView();
        const Vec2 center = widget.getWorldBounds().center();
        engine::InputDispatcher::getInstance().touchBegan(center);
        engine::InputDispatcher::getInstance().touchEnded(center);
    }
};

} // namespace test
