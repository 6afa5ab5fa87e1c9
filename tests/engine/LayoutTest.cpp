/*
 * Lays out widget trees from layout text and checks the places, sizes, texts and pixels that come
 * out. Tests hand text to the fixture, which builds the tree, and then look widgets up by
 * slash-separated names. Files that a layout imports are written before it is shown, since loading
 * reads them. The log is part of the result: the tests on mistakes and missing pictures compare
 * what was written there, with its file and line.
 */
#include "tests/support/LayoutTest.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TreeBuilder.h"
#include "engine/layout/WidgetLoaders.h"

#include <gmock/gmock.h>

using namespace engine;
using test::LayoutTest;
using testing::HasSubstr;

// The width is 640 at both heights, so x is a constant and y, counted from the bottom, depends on
// the height. The button is pinned by its right edge alone: x = 640 - 20 - 60 = 560, and centred
// in the strip of 100 it starts 20 above the strip's lower edge.
TEST_F(LayoutTest, PlacesHoldAtEveryWindowHeight) {
    for (const float height : {852.0f, 1136.0f}) {
        director().setDesignResolution({640, height});
        show(R"(
Panel_Root
    ImageView_Top red.png left=0 right=0 top=0 height=100
        Button_Close size=60 right=20
    ListView_Main fill top=100 bottom=10%
    Panel_Middle size=200,50
    Image_Wide red.png width=80 at=50%+100,100%-30 anchor=topLeft
)");
        EXPECT_EQ(get("ImageView_Top/Button_Close").getWorldBounds(), (Rect{560, height - 80, 60, 60}));
        EXPECT_NEAR(get("ListView_Main").getWorldBounds().y, height / 10, 0.01);
        EXPECT_NEAR(get("ListView_Main").getWorldBounds().maxY(), height - 100, 0.01);
        // With neither edges nor a place given, the panel is centred: (640 - 200) / 2 = 220.
        EXPECT_EQ(get("Panel_Middle").getWorldBounds(), (Rect{220, height / 2 - 25, 200, 50}));
        // The layout gives no height, so the 40 has to come from the picture. The top left corner
        // lies at 320 + 100 and height - 30, which puts the lower edge at height - 70.
        EXPECT_EQ(get("Image_Wide").getWorldBounds(), (Rect{420, height - 70, 80, 40}));
    }
}

// A value set by code replaces the layout's rule on its own axis and leaves the other axis under
// it. The moved panel keeps x = 7 while top=0 gives y = 600 - 10 = 590. The sized one keeps its
// height of 50 while its width follows the box from 400 to 600.
TEST_F(LayoutTest, WhatCodeMovedOrSizedStaysSoThroughALayoutPass) {
    show("Panel_Root\n Panel_Box size=400\n  Panel_Moved size=10 right=0 top=0\n  Panel_Sized fill");
    get("Panel_Box/Panel_Moved").setPositionX(7);
    get("Panel_Box/Panel_Sized").setContentSize({400, 50});

    get("Panel_Box").setContentSize({600, 600});
    // This pass would put the panels back if the layout's rules still held for the values set
    // above.
    root().doLayout();

    EXPECT_EQ(get("Panel_Box/Panel_Moved").getPosition(), (Vec2{7, 590}));
    EXPECT_EQ(get("Panel_Box/Panel_Sized").getContentSize(), (Size{600, 50}));
}

TEST_F(LayoutTest, ATextKeepsItsEdgeAndItsRoomWhateverItSays) {
    show(R"(
Panel_Root
    Label_Pinned right=20
    Label_Wrapped width=100
    Label_Line width=100 ellipsis
)");
    // The cast is unchecked and relies on the root having nothing but labels as children.
    for (ui::Widget* text : root().getChildWidgets())
        static_cast<ui::Text*>(text)->setString("A name that is far too long for its place");

    EXPECT_NEAR(get("Label_Pinned").getWorldBounds().maxX(), 620, 0.01);
    // The pinned label has no width to wrap at, so its height is that of a single line, the
    // measure for the two checks below.
    const float lineHeight = get("Label_Pinned").getContentSize().height;
    EXPECT_GT(get("Label_Wrapped").getContentSize().height, 2 * lineHeight);
    EXPECT_EQ(get("Label_Line").getContentSize(), (Size{100, lineHeight}));
}

TEST_F(LayoutTest, StylesComponentsAndLoopsExpand) {
    // Has to be written before the layout is shown, because the import reads it. The component's
    // size defaults to half the imported step, 100 / 2 = 50, unless a use gives its own, as the
    // second loop does with 80.
    write("shared.style", R"(
color gold #FFD45A   # a comment
let step 100
style price color=gold fontSize=30 left=5
component pill(text, size={step/2}) size={size}
    Label_Text "# {text}" price
)");
    show(R"(
import shared.style
Panel_Root
    for i in 1..3
        if {i mod 2}
            Panel_Pill{i} pill({i*step}) x={i*step}
    for side,text in Me,"One, two" Other,"Three"
        Pill{side}:Panel pill(size=80, text={text}) \
                y=7
            Label_Text fontSize=40 right=5
            Label_Extra
)");
    // Of 1..3 the condition lets 1 and 3 through, and the second loop adds PillMe and PillOther,
    // which makes four.
    EXPECT_EQ(root().getChildWidgets().size(), 4u);
    EXPECT_EQ(get("Panel_Pill3").getPosition().x, 300);
    EXPECT_EQ(get("Panel_Pill3").getContentSize(), (Size{50, 50}));
    EXPECT_EQ(get("Panel_Pill3/Label_Text").getVisibleText(), "# 300");

    // Lines below a use of a component reach into it. Label_Text names a label that the pill
    // already has, so that one is changed, while Label_Extra is unknown there and is added, giving
    // two children.
    const auto& changed = get<ui::Text>("PillMe//Label_Text");
    EXPECT_EQ(changed.getString(), "# One, two");
    EXPECT_EQ(changed.getStyle().color, Color::rgb(0xFFD45A));
    EXPECT_EQ(changed.getStyle().fontSize, 40);
    EXPECT_NEAR(changed.getBoundingBox().maxX(), 75, 0.01);
    // Held at both edges the label would be 80 - 5 - 5 = 70 wide. With right=5 alone it is as wide
    // as its text and ends at 80 - 5 = 75.
    EXPECT_GT(changed.getContentSize().width, 80) << "the other edge replaces the style's";
    EXPECT_EQ(get("PillMe").getChildWidgets().size(), 2u);
    EXPECT_EQ(get("PillOther").getPosition().y, 7);
}

TEST_F(LayoutTest, AMistakeGivesOneMessageWithItsFileAndLine) {
    write("bad.style", "\nstyle wrong fontSize=big");
    const std::pair<std::string, std::string> cases[] = {
        {"", "test.csb:1: cannot read"},
        {"# nothing", "test.csb:1: there is no widget"},
        {"Panel_A\nPanel_B", "test.csb:2: 'Panel_B' must be indented"},
        {"Panel_A\n    Panel_B\n  Panel_C", "test.csb:3: the indentation"},
        {"Panel_A\n Label_B \"open", "test.csb:2: a quote is not closed"},
        {"Panel_A\n Label_B gren", "test.csb:2: 'gren' is no style"},
        {"Panel_A\n Thing", "test.csb:2: the name 'Thing' tells no kind"},
        {"Panel_A\n B:Gadget", "test.csb:2: cannot make a 'Gadget'"},
        {"Panel_A\n Panel_B x=1/0", "test.csb:2: cannot work out '1/0'"},
        {"Panel_A\n Panel_B x={gap}", "test.csb:2: cannot work out 'gap'"},
        {"Panel_A\n Panel_B size=1,2,3", "test.csb:2: 'size' takes 2 values"},
        {"Panel_A background=#12", "test.csb:1: 'background' takes a colour"},
        {"import gone.style", "test.csb:1: cannot read 'gone.style'"},
        {"import bad.style\nLabel_A wrong", "bad.style:2: cannot work out 'big'"},
        {"style a a\nPanel_A a", "test.csb:1: nested too deeply"},
        {"style a(b)\nPanel_A a", "test.csb:2: a(b) needs its 'b'"},
        {"Panel_A\n for i in 1..999999\n  Panel_B", "test.csb:2: too many repeats"},
        {"Panel_A\ntimeline t\n Panel_B\n  0 x=1", "test.csb:3: there is no node 'Panel_B'"},
        {"Panel_A\ntimeline t\n .\n  1 x=1\n  0 x=2", "test.csb:5: key frames must follow"},
    };
    for (const auto& [text, message] : cases) {
        // A new capture for each case, so that the count below sees the messages of this case
        // alone.
        const test::LogCapture log;
        EXPECT_FALSE(load(text)) << text;
        EXPECT_THAT(log.text(), HasSubstr(message));
        EXPECT_EQ(std::ranges::count(log.text(), '\n'), 1) << log.text();
    }
}

TEST_F(LayoutTest, AMissingPictureIsReportedOnceAndTheRestShows) {
    show("style lost gone.png\nPanel_Root\n ImageView_A lost\n ImageView_B lost");
    EXPECT_EQ(m_log.text(), "error:test.csb:1: missing picture 'gone.png'\n");
}

TEST_F(LayoutTest, PrefetchedPicturesShowAsTheyAreWhenShown) {
    const Color kGreen = Color::rgb(0x00FF00);
    const Color kBlue = Color::rgb(0x0000FF);
    const Color kRed = Color::rgb(0xFF0000);
    ASSERT_TRUE(Image(4, 4, kGreen).save(m_files.path() / "early-a.png"));
    ASSERT_TRUE(Image(4, 4, kBlue).save(m_files.path() / "early-b.png"));
    const std::string layout = "style a early-a.png\nstyle b early-b.png\nstyle c gone.png\n"
                               "Panel_Root\n ImageView_A a\n ImageView_B b\n ImageView_C c\n ImageView_D a";
    write("early.csb", layout);
    // Each picture is listed once, although ImageView_D uses the first one again, and a name
    // without a file is listed too.
    EXPECT_EQ(layout::picturesOf("early.csb"), (std::vector<std::string>{"early-a.png", "early-b.png", "gone.png"}));
    EXPECT_TRUE(layout::picturesOf("nothing.csb").empty());

    TextureCache::getInstance().prefetch(layout::picturesOf("early.csb"));
    // A resource update after the prefetch puts a newer b first.
    const test::TempDir update;
    // The second picture now exists twice, blue in the old folder and red in the new one. The new
    // folder comes first in the search paths, so the blue pixels fetched earlier must not be
    // shown.
    ASSERT_TRUE(Image(4, 4, kRed).save(update.path() / "early-b.png"));
    FileUtils::getInstance().setSearchPaths({update.path(), m_files.path()});
    show(layout);

    EXPECT_EQ(TextureCache::getInstance().getTexture("early-a.png")->getImage().getPixel(1, 1), kGreen);
    EXPECT_EQ(TextureCache::getInstance().getTexture("early-b.png")->getImage().getPixel(1, 1), kRed);
    // The prefetch was given the missing name as well but adds no message of its own.
    EXPECT_EQ(m_log.text(), "error:test.csb:3: missing picture 'gone.png'\n");
}

TEST_F(LayoutTest, ClonesAreDeepAndIncludeCustomWidgets) {
    struct Dial : ui::Widget {
        static RefPtr<Dial> create() { return makeRef<Dial>(); }
        RefPtr<Widget> createCloneInstance() const override { return create(); }
        // The cast holds because the original is of the type whose createCloneInstance made this
        // copy.
        void copySpecialProperties(const Widget& original) override {
            value = static_cast<const Dial&>(original).value;
        }
        int value = 0;
    };
    using namespace layout;
    // Comes before the layout is shown, since a kind that cannot be made ends the load, as
    // 'Gadget' does above.
    NodeLoaderLibrary::forLayouts().registerLoader("Dial", makeRef<LoaderOf<Dial, WidgetLoader>>());
    show(R"(
Panel_Root
    Template_Row size=600,300 background=#0000FF
        ImageView_Back red.png slice=4 fill=10 flipX
            Label_Name "Mira" fontSize=30 left=10 color=#00FF00
            Button_Play red.png "Play" right=0 size=120,60 disabled
            LoadingBar_Time red.png percent=40 color=#808080 top=0
            TextField_Note "Note" size=200,40 bottom=0
            ListView_Items size=50 gap=5
                Panel_Item size=50,20 background=#FFFFFF
            Dial:Dial
)");
    // Differs from the default 0, so finding 7 in the copy shows that special properties are
    // copied for nested children too.
    get<Dial>("Template_Row/ImageView_Back/Dial").value = 7;
    const Image original = director().captureFrame();

    // Cloned first, then the original leaves the tree, so that the second frame shows the copy
    // alone and the lookups below find the copy.
    const auto copy = get("Template_Row").clone();
    get("Template_Row").removeFromParent();
    root().addChild(copy);

    EXPECT_TRUE(director().captureFrame() == original);
    EXPECT_EQ(get<Dial>("Template_Row/ImageView_Back/Dial").value, 7);
    EXPECT_FALSE(get("Template_Row/ImageView_Back/Button_Play").isEnabled());
}

TEST_F(LayoutTest, ATimelineMovesItsNodesAndReportsItsEnd) {
    show(R"(
Panel_Root
    Panel_Box size=10
timeline slide
    Panel_Box
        0 x=0 visible=no
        0.5 visible
        1 x=50%
)");
    int ends = 0;
    ASSERT_TRUE(m_layout->playTimeline("slide", [&] { ++ends; }));
    stepSeconds(0.25f);
    // The box travels 320 in a second, so it is near 80 after a quarter. The allowance of 6 is
    // about 0.02 seconds of travel. Visibility does not glide but switches at its key frame, at
    // 0.5.
    EXPECT_NEAR(get("Panel_Box").getPosition().x, 80, 6);
    EXPECT_FALSE(get("Panel_Box").isVisible());
    stepSeconds(1);
    EXPECT_EQ(get("Panel_Box").getPosition().x, 320);
    EXPECT_TRUE(get("Panel_Box").isVisible());

    m_layout->playTimeline("slide", [&] { ++ends; });
    m_layout->stopTimeline("slide");
    stepSeconds(2);
    // Stopped before a single step, the box stands at the first key's x = 0 instead of 320, and
    // the end callback stays at its one call from the first run.
    EXPECT_EQ(get("Panel_Box").getPosition().x, 0);
    EXPECT_EQ(ends, 1);
}
