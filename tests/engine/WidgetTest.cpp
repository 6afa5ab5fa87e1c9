/*
 * Shows small layouts written as text, plays touches, keys and wheel turns on them, and reads back
 * colours, positions and the events that listeners recorded. Nesting in a layout follows the
 * indentation, and y grows upwards from the bottom of the window. Scrolling that goes on after a
 * gesture needs frames, so the tests step time before they look at where a list came to rest.
 */
#include "tests/support/LayoutTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using ui::TouchPhase;

namespace {

class WidgetTest : public test::LayoutTest {};

class ListTest : public test::LayoutTest {
protected:
    using Event = ui::ScrollView::Event;

    /// A list 400 high at the bottom of the window, with rows of 100 that have a button at their right.
    void showRows(int count) {
        show(R"(
Panel_Root
    ListView_Main left=0 right=0 bottom=0 height=400 bounce
    Template_Row width=100% height=100 touch
        Button_Go red.png size=80 right=0
)");
        // The list gets its model while the name can still be looked up; then the template leaves
        // the panel, so that it does not stand there as a widget beside the rows.
        list().setItemModel(&get("Template_Row"));
        get("Template_Row").removeFromParent();
        list().setScrollListener([this](ui::ScrollView*, Event event) { m_bounces.push_back(event); });
        for (int row = 0; row < count; ++row)
            list().pushBackDefaultItem()->setTouchListener(
                [this](auto, TouchPhase phase) { m_phases.push_back(phase); });
    }

    [[nodiscard]] ui::ListView& list() const { return get<ui::ListView>("ListView_Main"); }

    // Takes every event the list reports, not bounces alone, so a comparison with the whole vector
    // also rules out others.
    std::vector<Event> m_bounces;
    std::vector<TouchPhase> m_phases;
};

} // namespace

TEST_F(WidgetTest, OnlyAShownEnabledButtonReleasedInsideClicks) {
    show("Panel_Root\n Button_Go red.png size=100");
    ui::Widget& button = get("Button_Go");
    int clicks = 0;
    button.setClickListener([&](ui::Widget*) { ++clicks; });
    const Vec2 center = centerOf(button);

    // Ends 200 to the right of the centre, well outside a button that reaches 50.
    drag(center, center + Vec2{200, 0});
    button.setVisible(false);
    tap(center);
    button.setVisible(true);
    button.setEnabled(false);
    tap(center);
    EXPECT_EQ(colorAt(center).r, colorAt(center).g) << "grey";
    button.setEnabled(true);
    EXPECT_EQ(clicks, 0);

    // Lies 2 inside the edge of the button, which is 50 above the centre. Red vanishes here while
    // the button is held, as the pressed picture no longer covers the point.
    const Vec2 topEdge = center + Vec2{0, 48};
    input().touchBegan(center);
    EXPECT_EQ(colorAt(topEdge).r, 0) << "sunk";
    input().touchEnded(center);
    EXPECT_EQ(colorAt(topEdge).r, 255);
    button.setOpacity(0);
    tap(center);
    // One click is the touch that was held above, the other the tap at opacity 0: unlike a hidden
    // button, a fully transparent one still clicks.
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ALayoutsRootKeepsTouchesFromWhatIsBelow) {
    show("Panel_Root\n Button_Go size=100");
    ui::Widget& button = get("Button_Go");
    button.setClickListener([](ui::Widget* sender) { sender->removeFromParent(); });
    const Vec2 center = centerOf(button);
    show("Panel_Dialog");

    tap(center);
    EXPECT_TRUE(button.isRunning());
    root().setTouchEnabled(false);
    tap(center);
    EXPECT_FALSE(button.isRunning());
}

TEST_F(WidgetTest, DimmingReachesEveryWidgetButThoseThatStayBright) {
    show("Panel_Root tint=#808080\n ListView_Main size=100\n  Image_Row red.png");
    ui::Widget& row = get("ListView_Main/Image_Row");
    EXPECT_NEAR(colorAt(centerOf(row)).r, 128, 1);
    row.setInheritsColor(false);
    EXPECT_EQ(colorAt(centerOf(row)).r, 255);
    // Keeping its own colour does not exempt the row from its parents' opacity.
    root().setOpacity(0);
    EXPECT_EQ(colorAt(centerOf(row)), kBlack) << "a widget's opacity reaches its children";
}

TEST_F(WidgetTest, AnEditBoxEditsByCharactersAndTellsWhenItIsLeft) {
    struct Counter final : ui::EditBoxDelegate {
        void editBoxReturn(ui::EditBox*) override { ++returns; }
        int returns = 0;
    } delegate;
    show("Panel_Root");
    const auto box = ui::EditBox::create({300, 60}, NineSlice::create("red.png"));
    box->setPosition({320, 500});
    box->setDelegate(&delegate);
    box->setMaxLength(4);
    root().addChild(box);

    tap({320, 500});
    // Four characters fit, so "yz" is cut off. Left puts the caret between the emoji and x,
    // Backspace removes the emoji whole although it takes several bytes, and "é" goes in its
    // place.
    input().textTyped("añ😀xyz");
    input().keyPressed(Key::Left);
    input().keyPressed(Key::Backspace);
    input().textTyped("é");
    EXPECT_EQ(box->getText(), "añéx");
    // The box spans 170 to 470, so this puts the caret before the first character, and Delete
    // takes the "a".
    tap({175, 500});
    input().keyPressed(Key::Delete);
    EXPECT_EQ(box->getText(), "ñéx");
    box->setPasswordEnabled(true);
    EXPECT_EQ(box->getVisibleText(), "•••");

    input().keyPressed(Key::Enter);
    box->setText("");
    box->setInputMode(ui::EditBox::InputMode::Numeric);
    tap({320, 500});
    input().textTyped("4a2");
    tap({10, 10});
    input().textTyped("1");
    EXPECT_EQ(box->getText(), "42");
    tap({320, 500});
    box->removeFromParent();
    EXPECT_EQ(input().getFocus(), nullptr);
    // Enter, the tap outside and the removal with focus come to two returns, not three.
    EXPECT_EQ(delegate.returns, 2);
}

TEST_F(ListTest, TouchingAnythingInARowSelectsItBeforeTheClick) {
    showRows(10);
    std::vector<int> seen;
    list().getItem(2)->get("Button_Go").setClickListener([&](auto) { seen.push_back(list().getCurSelectedIndex()); });
    // Adds the index times ten, which tells a selection (20) from the button's click (2) in the
    // same vector.
    list().setSelectionListener([&](ui::ListView* sender, ui::ListView::Selection event) {
        if (event == ui::ListView::Selection::Ended)
            seen.push_back(10 * sender->getCurSelectedIndex());
    });
    list().getItem(1)->setTouchEnabled(false);

    // Row 0 lies at 300 to 400 and row 2 at 100 to 200, where the button fills the right 80 of
    // 640. The second tap hits row 1, which is selected though its own touch is off.
    tap({600, 150});
    tap({100, 250});
    EXPECT_THAT(seen, ElementsAre(20, 2, 10));

    // The selection follows its row from 1 to 2 and ends when that row is removed.
    list().insertDefaultItem(0);
    EXPECT_EQ(list().getCurSelectedIndex(), 2);
    list().getItem(2)->removeFromParent();
    EXPECT_EQ(list().getCurSelectedIndex(), ui::ListView::kNoItem);
    EXPECT_EQ(list().getItem(2)->getWorldBounds(), (Rect{0, 100, 640, 100}));
}

TEST_F(ListTest, ScrollingCancelsARowsTouchButASidewaysDragReachesIt) {
    showRows(10);
    drag({100, 150}, {300, 155}, 2);
    EXPECT_THAT(m_phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended));
    EXPECT_EQ(list().getScrollOffset(), 0);

    // A new item makes the list arrange its rows again, which must leave their x alone.
    list().getItem(2)->setPositionX(40);
    list().pushBackDefaultItem();
    EXPECT_EQ(list().getItem(2)->getPosition().x, 40);

    m_phases.clear();
    drag({100, 150}, {100, 350});
    EXPECT_THAT(m_phases, ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
    // The list follows the finger for the full 200, with nothing lost to telling a scroll from a
    // tap.
    EXPECT_EQ(list().getScrollOffset(), 200);
}

TEST_F(ListTest, AFlingCoastsAndATouchOnlyStopsIt) {
    showRows(50);
    drag({100, 150}, {100, 350});
    stepFrames(10);
    const float coasted = list().getScrollOffset();
    EXPECT_GT(coasted, 300);

    m_phases.clear();
    tap({100, 150});
    stepSeconds(1);
    EXPECT_EQ(list().getScrollOffset(), coasted);
    EXPECT_THAT(m_phases, ElementsAre());
}

TEST_F(ListTest, ABounceIsReportedOnceAGestureEvenOnAnEmptyList) {
    for (const int rows : {0, 2, 5}) {
        showRows(rows);
        m_bounces.clear();
        drag({100, 50}, {100, 350});
        stepSeconds(2);
        // Five rows are 500 high in a view of 400, which leaves 100 to scroll; none or two rows
        // leave nothing, yet they bounce as well.
        EXPECT_EQ(list().getScrollOffset(), rows == 5 ? 100 : 0);
        drag({100, 350}, {100, 50});
        stepSeconds(2);
        // Eight turns, 3 frames apart, count as one gesture and give the single last BounceBottom.
        for (int turn = 0; turn < 8; ++turn) {
            input().wheelTurned({{100, 350}, -1});
            stepFrames(3);
        }
        stepSeconds(1);
        EXPECT_THAT(m_bounces, ElementsAre(Event::BounceBottom, Event::BounceTop, Event::BounceBottom)) << rows;
    }
}

TEST_F(ListTest, ALongListDrawsOnlyTheRowsInSightAndCanRevealAnyRow) {
    showRows(500);
    EXPECT_LE(director().recordFrame().commands.size(), 5u);

    list().getItem(300)->get("Button_Go").scrollIntoView();
    // The row's centre is clear of the button, so the selection shows that the row itself came
    // into view.
    tap(centerOf(*list().getItem(300)));
    EXPECT_EQ(list().getCurSelectedIndex(), 300);

    list().scrollToBottom(0.5f, true);
    stepSeconds(0.6f);
    EXPECT_EQ(list().getItem(499)->getWorldBounds().y, 0);
}

TEST_F(WidgetTest, ALockedScrollViewStaysWhereCodePutIt) {
    show("Panel_Root\n ScrollView_Card size=400 innerHeight=900\n  Button_Top size=50 top=0");
    auto& view = get<ui::ScrollView>("ScrollView_Card");
    // The range is 900 - 400 = 500, and 80 percent of it is the 400 expected at the end. From
    // there a drag, a wheel turn and a reveal of the button at the top would each have room to
    // move the view.
    view.jumpToPercent(80);
    view.setDirection(ui::ScrollView::Direction::None);

    drag(centerOf(view), centerOf(view) + Vec2{0, 100});
    input().wheelTurned({centerOf(view), 1});
    get("ScrollView_Card/Button_Top").scrollIntoView();
    stepSeconds(1);
    EXPECT_EQ(view.getScrollOffset(), 400);
}
