/*
 * Feeds script lines to a ScriptDriver over a headless main loop and checks both its answers and
 * what the widgets really heard. The fixture is itself the application: launching it puts up a
 * scene, open lays a layout on top of that scene, and clicks and background changes are gathered
 * in heard in the order they happen. The clock is virtual, so waits of up to a minute cost little
 * real time.
 */
#include "host/script/ScriptDriver.h"
#include "engine/actions/Actions.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutNode.h"
#include "engine/ui/Widgets.h"
#include "tests/support/DeviceTest.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The double space in the title checks that a script's text is compared as written. The twenty
// rows of 100 are 2000 high in a list of 300, so most of them start out of view.
constexpr const char* kScreen = R"(
Panel_Root
    Label_Title "Two  words" top=10
    Label_Secret "Hidden" hidden
    Button_OK "OK" size=200,80 top=60
    TextField_Name "Name" size=300,60 top=160
    ListView_Main left=0 right=0 bottom=0 height=300
        for i in 1..20
            Button_Row "{i}" size=640,100
)";

constexpr const char* kDialog = R"(
Panel_Root
    Button_OK "Fine" size=200,80
)";

class ScriptDriverTest : public test::DeviceTest, private Application {
protected:
    ScriptDriverTest() {
        Clock::makeVirtual();
        m_files.write("Screen.csb", kScreen);
        m_files.write("Dialog.csb", kDialog);
        FileUtils::getInstance().setSearchPaths({m_files.path()});
        // Launching calls onLaunched, which makes the scene that open adds its layout to, so it
        // must come before open.
        EXPECT_TRUE(m_loop.launch({.headless = true}));
        open("Screen.csb");
    }
    // The scenes go while heard and the other members still exist, since the click listeners hold
    // this fixture.
    ~ScriptDriverTest() override { Director::getInstance().removeScenes(); }

    Node& open(const std::string& file) {
        const auto layout = layout::LayoutNode::load(file);
        Director::getInstance().getRunningScene()->addChild(layout);
        // The layout's first child is its root panel. The cast throws if that is not a widget.
        recordClicks(dynamic_cast<ui::Widget&>(*layout->getChildren().front()));
        return *layout;
    }

    // Turns a ScriptError into text, so that a test can compare a success and a mistake in the
    // same way. Other exceptions pass through and fail the test.
    std::string run(std::string_view line) {
        try {
            return m_driver.execute(line);
        } catch (const host::ScriptError& error) {
            return std::string("error: ") + error.what();
        }
    }

    std::vector<std::string> heard;

private:
    // Walks the widget tree and listens to the buttons that exist at this moment. The text is read
    // at the click, not here.
    void recordClicks(ui::Widget& widget) {
        if (dynamic_cast<ui::Button*>(&widget))
            widget.setClickListener([this](ui::Widget* sender) { heard.push_back(sender->getVisibleText()); });
        for (ui::Widget* child : widget.getChildWidgets())
            recordClicks(*child);
    }

    bool onLaunched() override {
        Director::getInstance().replaceScene(Scene::create());
        return true;
    }
    void onEnterBackground() override { heard.emplace_back("background"); }
    void onEnterForeground() override { heard.emplace_back("foreground"); }

    // The driver is built from the loop, so their order here matters.
    test::TempDir m_files;
    MainLoop m_loop{*this};
    host::ScriptDriver m_driver{m_loop, dataDir()};
};

TEST_F(ScriptDriverTest, ATapIsARealTouchInTheTopmostLayoutThatHasTheWidget) {
    EXPECT_EQ(run("tap Button_OK"), "ok");
    // The number counts matches from one, so #17 is the row whose text is "17". It lies far below
    // the visible part of the list, yet the tap must reach it.
    EXPECT_EQ(run("tap ListView_Main/Button_Row#17"), "ok");
    open("Dialog.csb");
    EXPECT_EQ(run("tap Button_OK"), "ok");
    EXPECT_EQ(run("tap Button_Row"), "ok") << "the dialog's root takes this one";
    EXPECT_THAT(heard, ElementsAre("OK", "17", "Fine"));
}

TEST_F(ScriptDriverTest, ATapWaitsForADialogThatIsStillArriving) {
    Node& dialog = open("Dialog.csb");
    // The screen is 1136 high, so the dialog starts wholly above it. The tap must neither miss it
    // nor fall through to the button of the screen below.
    dialog.setPosition({0, 2000});
    dialog.runAction(moveTo(0.5f, {0, 0}));
    EXPECT_EQ(run("tap Button_OK"), "ok");
    EXPECT_THAT(heard, ElementsAre("Fine"));
}

TEST_F(ScriptDriverTest, TextsAreTypedReadAndDumped) {
    // In the raw string \b reaches the driver as a backslash and a letter, and acts as a
    // backspace: it removes the x, which leaves the text expected next.
    for (const char* line : {"expect Label_Title Two  words", "tap TextField_Name", R"(type Zoë 🎲x\b)",
                             "expect TextField_Name Zoë 🎲", "shot in/a.png"})
        EXPECT_EQ(run(line), "ok") << line;
    EXPECT_THAT(test::readFile(dataDir() / "in/a.png"), testing::StartsWith("\x89PNG"));

    open("Dialog.csb");
    const std::string dump = run("dump");
    EXPECT_THAT(dump, HasSubstr(R"("layouts":["Screen.csb","Dialog.csb"])"));
    // On a screen of 640 by 1136 with y counted upwards, x is (640 - 200) / 2 = 220 and y is 1136
    // - 60 - 80 = 996.
    EXPECT_THAT(dump,
                HasSubstr(R"({"enabled":true,"path":"Panel_Root/Button_OK","rect":[220,996,200,80],"text":"OK"})"));
    // The last row is listed although it is scrolled out of view; a hidden widget is not.
    EXPECT_THAT(dump, HasSubstr(R"("text":"20")"));
    EXPECT_THAT(dump, testing::Not(HasSubstr("Label_Secret")));
}

TEST_F(ScriptDriverTest, ADragScrollsWithoutClicking) {
    EXPECT_EQ(run("drag 320 50 320 250"), "ok");
    // The first row starts at y 200, just under the list's top edge at 300. Dragging up by 200
    // takes it to about 400, wholly above the list. The drag begins on a row, which must not count
    // as a click.
    EXPECT_GT(host::Survey().findWidget("Button_Row")->node->getWorldBounds().y, 300);
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(ScriptDriverTest, MistakesAreExplained) {
    // "inf" is listed because common number parsers accept it, and such a wait would not end.
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "unknown command 'jump'"},
        {"tap", "PATH is missing"},
        {"tap OK", "no widget OK"},
        {"tap Label_Secret", "no widget Label_Secret"},
        {"tap Button_OK#2", "no widget Button_OK#2"},
        {"drag 1 2 3", "Y2 is missing"},
        {"wait soon", "must be a number"},
        {"wait inf", "must be a number"},
        {"back now", "unexpected 'now'"},
        {"type hello", "no edit box"},
        {"expect Button_OK Cancel", R"(shows "OK", not "Cancel")"},
        {"await Dialog.csb", "within 60 s"},
        {"shot /proc/none/a.png", "cannot write"},
    };
    for (const auto& [line, why] : cases)
        EXPECT_THAT(run(line), testing::AllOf(testing::StartsWith("error: "), HasSubstr(why)));
}

TEST_F(ScriptDriverTest, TheBackgroundTakesNoTouches) {
    run("background");
    EXPECT_THAT(run("tap Button_OK"), HasSubstr("in the background"));
    run("foreground");
    run("tap Button_OK");
    EXPECT_THAT(heard, ElementsAre("background", "foreground", "OK"));
}

TEST_F(ScriptDriverTest, GameTimePassesOnlyAsFarAsItMust) {
    const Clock::Duration start = Clock::upTime();
    Scheduler::getInstance().scheduleOnce(this, "open", 30, [this] { open("Dialog.csb"); });
    run("wait 10");
    // The tolerance is little more than one frame at 60 frames a second.
    EXPECT_NEAR(std::chrono::duration<double>(Clock::upTime() - start).count(), 10, 0.02);
    EXPECT_EQ(run("await Dialog.csb"), "ok");
    // The wait ends when the dialog shows, 20 s after the first 10, and does not use up its 60 s.
    EXPECT_NEAR(std::chrono::duration<double>(Clock::upTime() - start).count(), 30, 0.2);
}

TEST_F(ScriptDriverTest, TheClockHoldsWhileFramesTakeInAnAnswer) {
    std::optional<Clock::Hold> request(std::in_place);
    const Clock::Duration start = Clock::upTime();
    int frames = 0;
    Scheduler::getInstance().scheduleUpdate(this, 0, [&](float) {
        // Frames are counted only while the hold lasts. At the fiftieth the clock must still stand
        // at its start; then the hold is let go so that the wait can end.
        if (request && ++frames == 50) {
            EXPECT_EQ(Clock::upTime(), start);
            request.reset();
        }
    });
    run("wait 0.1");
    // Shows that fifty frames did run, far more than 0.1 s would normally take.
    EXPECT_FALSE(request);
    // The callback refers to local variables, so it must be gone before they are.
    Scheduler::getInstance().unscheduleAll(this);
}

} // namespace
