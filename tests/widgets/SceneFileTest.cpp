/*
 * Loads scene files written by the tests and plays them, then swipes and moves paged views. A
 * small root node takes the part of a scene's owner: while a file loads it is handed members,
 * asked for callbacks and told when loading is done. The paged view is tested both from a file and
 * built directly.
 */
#include "engine/layout/SceneReader.h"
#include "framework/core/threads/Thread.h"
#include "framework/widgets/scenes/CustomNodeLoaderLibrary.h"
#include "framework/widgets/scenes/SimpleDocRootLoader.h"
#include "tests/support/LayoutTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace qel;

namespace {

class SceneFileTest : public test::LayoutTest {
protected:
    SceneFileTest() { Thread::recordMainThreadId(); }

    // With an empty view size the view is not clipped and can be swiped from outside its first
    // page.
    static RefPtr<PagedScrollView> addPages(ScrollOrientation orientation, Size viewSize = {}) {
        return add(PagedScrollView::create(orientation, 3, {100, 200}, viewSize));
    }
};

// Plays all three roles that a loader looks for in a root node, so the tests need no separate
// owner and can pass null for it.
struct Box : Node, layout::MemberAssigner, layout::SelectorResolver, layout::NodeLoaderListener {
    static RefPtr<Box> create() { return makeRef<Box>(); }

    bool onAssignMember(Ref* target, std::string_view name, Node* node) override {
        // Any other name or target leaves the icon as it was, so a wrong assignment shows up as a
        // null icon.
        icon = target == this && name == "01" ? node : icon;
        return true;
    }
    Callback onResolveCall(Ref*, std::string_view name) override {
        // An empty callback means that the name is unknown, which makes the load of the second
        // file fail.
        return name == "leave" ? &Node::removeFromParent : Callback();
    }
    // Records whether members were handed over before this call, the order that a root relies on
    // when it sets itself up here.
    void onNodeLoaded(Node*, const layout::NodeLoader*) override { hadIconWhenLoaded = icon != nullptr; }

    Node* icon = nullptr;
    bool hadIconWhenLoaded = false;
};

} // namespace

TEST_F(SceneFileTest, ASceneHandsItsRootTheMembersAndCallsAndPlaysByItself) {
    // The class has to be registered before a file that names it is loaded.
    CustomNodeLoaderLibrary::getLibrary().registerLoader("Box", makeRef<layout::LoaderOf<Box>>());
    const std::string nodes = "Box:Box at=50%\n Icon:Sprite red.png member=01\n";
    write("gift.ccbi", nodes + "timeline open autoplay\n Icon\n  0 y=0\n  1 y=100 ease=backOut\n  1.5 call=leave");
    write("deaf.ccbi", nodes + "timeline open\n Icon\n  1 call=sing");

    const auto node = add(SimpleDocRootLoader::loadNode("gift.ccbi", {200, 400}, nullptr));
    const auto* box = dynamic_cast<Box*>(node.get());
    ASSERT_TRUE(box && box->hadIconWhenLoaded);
    stepSeconds(1.2f);
    // The box is at half of 200 by 400, which is (100, 200), and the icon has risen by 100. At 1.2
    // seconds the easing is over, so the value is exact.
    EXPECT_EQ(box->icon->getWorldPosition(), (Vec2{100, 300}));
    EXPECT_TRUE(box->isRunning());
    stepSeconds(0.4f);
    // At 1.6 seconds the call at 1.5 has run and has taken the box out of the scene.
    EXPECT_FALSE(box->isRunning());

    // The unknown call is found at loading, although this timeline does not play by itself. It is
    // on the fifth line, after two nodes, the timeline and its target.
    EXPECT_FALSE(SimpleDocRootLoader::loadScene("deaf.ccbi", nullptr));
    EXPECT_THAT(m_log.text(), testing::HasSubstr("deaf.ccbi:5: nothing answers to the call 'sing'"));
}

TEST_F(SceneFileTest, APagedViewFromAFileTakesNoTouchesUntilItHasItsParameters) {
    write("pages.ccbi", "Root:Layer\n Go:ScrollControlButton red.png \"Go\" size=100 at=50\n Pages:PagedScrollView");
    const auto layer = add(SimpleDocRootLoader::loadNode("pages.ccbi", nullptr));
    int clicks = 0;
    dynamic_cast<ScrollControlButton&>(*layer->getChildByName("Go")).setCallback([&] { ++clicks; });

    tap({50, 50});
    // The pages come after the button in the file and so lie above it. Once they have parameters
    // they take the second tap, and the count stays at 1.
    dynamic_cast<PagedScrollView&>(*layer->getChildByName("Pages"))
        .setParam(ScrollOrientation::Vertical, 2, {9, 9}, {});
    tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneFileTest, ASwipeOfMoreThanAThirdTurnsThePage) {
    // A page is 100 wide, so 30 is too short and 40 is enough. A swipe of 290 or 130 still turns
    // one page, and the last swipe stays on the first page.
    const std::pair<float, int> swipes[] = {{-30, 0}, {-40, 1}, {-290, 2}, {130, 1}, {40, 0}, {40, 0}};
    const auto view = addPages(ScrollOrientation::Horizontal);
    for (const auto& [distance, page] : swipes) {
        drag({300, 900}, {300 + distance, 900});
        drag({300, 900}, {0, 900}, 2); // Refused: the pages are still moving.
        stepSeconds(0.4f);
        EXPECT_EQ(view->getCurPage(), page) << distance;
        EXPECT_EQ(view->getContainer()->getPosition(), (Vec2{-100.0f * page, 0}));
    }
}

TEST_F(SceneFileTest, AClippedViewTakesOnlyTouchesInsideAndReportsItsMoves) {
    const auto view = addPages(ScrollOrientation::Vertical, {100, 200});
    std::vector<std::string> events;
    for (const char* type : {kEventTypeScroll, kEventTypeScrollToPage})
        view->addEventListener(type, this, [&](const WEvent& event) { events.push_back(event.type); });

    // The drag starts at x = 150, outside the view of width 100, so it must move nothing and add
    // no event.
    drag({150, 190}, {150, 10});
    view->moveToPage(5, false);

    EXPECT_THAT(events, testing::ElementsAre(kEventTypeScroll, kEventTypeScrollToPage));
    // Page 5 is limited to the last of three, index 2, which puts the container at -2 * 200 =
    // -400.
    EXPECT_EQ(view->getContainer()->getPosition(), (Vec2{0, -400}));
}
