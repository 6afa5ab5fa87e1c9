/*
 * Exercises what the screens share, using a small sample screen built from a layout that the
 * fixture writes: translation, dialogs and dimming, switching, presets, toasts, the busy indicator
 * and message boxes. Screen and dialogs use the same sample, so their buttons lie at the same
 * points and the payments counters tell who received a tap. Time passes only through the step
 * calls, which lets the tests look into the middle of a transition.
 */
#include "Classes/logic/model/Game.h"
#include "Classes/view/base/PanelFactory.h"
#include "Classes/view/base/UILoading.h"
#include "Classes/view/base/UIMessageBox.h"
#include "framework/core/config/Localization.h"
#include "framework/core/threads/Thread.h"
#include "tests/support/DeviceTest.h"
#include "tests/support/LayoutTest.h"

#include <gmock/gmock.h>

using engine::kWhite;

namespace {

// The shade of a screen's root while a dialog lies over it, about 35 percent of white.
constexpr Color kDimmed{89, 89, 89};
// The middle of Button_Pay in the layout below.
constexpr Vec2 kPayButton{60, 60};

constexpr std::string_view kLayout = R"(
Panel_Root
    ImageView_Back fill
        Button_Pay "pay" size=100 at=60
        Button_Close size=100 at=200,60
        Label_Note "Not a key"
        TextField_Secret "secret" size=300,60 at=320,200 password maxLength=8
)";

class Sample : public UIScreen<Sample> {
public:
    explicit Sample(PanelId id = PanelId::None, bool isMatch = false) : UIScreen("sample.csb", id) {
        m_isMatch = isMatch;
    }

    void onEnterTransitionDidFinish() override {
        UIBase::onEnterTransitionDidFinish();
        // Listening starts when the entering transition is over, so events raised earlier do not
        // count for a new screen.
        listen("kEventTypeSample", &Sample::onEvent);
    }

    int payments = 0;
    int events = 0;
    ui::EditBox* secret = nullptr;

private:
    void onLocalize() override {
        addWidgetsToLocalizeList("ImageView_Back", {"Button_Pay", "Label_Note", "TextField_Secret"});
    }

    bool doInit() override {
        onClick("ImageView_Back/Button_Pay", &Sample::onBtnPay);
        // The layout's text field is replaced by an edit box, which is then found under the same
        // path.
        DDX_EditBox(secret, "ImageView_Back/TextField_Secret", "red.png");
        return false;
    }

    void onBtnPay(Ref*) { ++payments; }
    void onEvent() { ++events; }
};

class ScreenBaseTest : public test::LayoutTest {
protected:
    ScreenBaseTest() {
        test::bootDevice(m_data.path());
        qel::Thread::recordMainThreadId();
        engine::FileUtils::getInstance().setSearchPaths({m_files.path()});
        // The layout must be on disk, under a search path, before the first sample is created from
        // it.
        write("sample.csb", kLayout);
        m_screen = add(Sample::create(PanelId::Chat));
    }

    [[nodiscard]] Color shade() const { return m_screen->getRootWidget().getColor(); }

    // The returned reference lets a test look at the dialog after it has left the scene.
    RefPtr<Sample> openDialog() {
        auto dialog = Sample::create();
        m_screen->showDialog(dialog);
        return dialog;
    }

    // Declared before the screen and so destroyed after it: the folder outlives the fixture's hold
    // on the screen.
    test::TempDir m_data;
    RefPtr<Sample> m_screen;
};

} // namespace

TEST_F(ScreenBaseTest, AScreenIsTranslatedAndGetsItsEditBox) {
    const auto texts = m_files.write("en.strings", "\"pay\" = \"Pay now\";\n\"secret\" = \"Password\";\n");
    ASSERT_TRUE(qel::Localization::getInstance().parseLocalizedStringFile(texts));
    const auto screen = Sample::create();

    EXPECT_EQ(screen->get("ImageView_Back/Button_Pay").getVisibleText(), "Pay now");
    // A text without an entry in the strings file is shown as it is.
    EXPECT_EQ(screen->get("ImageView_Back/Label_Note").getVisibleText(), "Not a key");
    ASSERT_EQ(screen->getControlByPath("ImageView_Back/TextField_Secret"), screen->secret);
    EXPECT_EQ(screen->secret->getPlaceholder(), "Password");
    // The box is centred on its position: 320 - 300 / 2 = 170 and 200 - 60 / 2 = 170.
    EXPECT_EQ(screen->secret->getBoundingBox(), (engine::Rect{170, 170, 300, 60}));
    EXPECT_TRUE(screen->secret->isPasswordEnabled());
    EXPECT_EQ(screen->secret->getMaxLength(), 8);
}

TEST_F(ScreenBaseTest, ABrokenLayoutGivesNoScreenAndAMissingWidgetNoCrash) {
    // A layout that cannot be loaded gives a null screen, while one that merely lacks widgets
    // gives a screen and a log entry.
    write("sample.csb", "Root:Node");
    EXPECT_FALSE(Sample::create());
    write("sample.csb", "Panel_Root");
    EXPECT_TRUE(Sample::create());
    EXPECT_THAT(m_log.text(), testing::HasSubstr("missing widget, path=ImageView_Back/Button_Pay, in=sample.csb"));
}

TEST_F(ScreenBaseTest, AScreenStaysDimmedUntilItsLastDialogCloses) {
    const auto first = openDialog();
    openDialog();
    // With true as its second argument the call adds no dialog while others are open, so the count
    // stays at 2.
    m_screen->showDialog(Sample::create(), true);
    EXPECT_EQ(m_screen->getChildPanelCount(), 2);
    stepSeconds(0.5f);
    first->onBtnClose(nullptr);
    EXPECT_EQ(shade(), kDimmed);
    // This hits Button_Close of the second dialog, the last one open, and the shade has to be gone
    // at once.
    tap({200, 60});
    EXPECT_EQ(shade(), kWhite);

    openDialog();
    // The dialog closes after 0.1 seconds, while the dimming is still running. The half second
    // that follows would reveal a leftover action that darkens the screen again.
    stepSeconds(0.1f);
    tap({200, 60});
    stepSeconds(0.5f);
    EXPECT_EQ(shade(), kWhite) << "a dialog that closed while the screen was still dimming";
}

TEST_F(ScreenBaseTest, OnlyTheFirstValidSwitchCounts) {
    const auto board = Sample::create(PanelId::GameMatch, true);
    m_screen->switchTo(nullptr, Transition::None, History::Push);
    // Neither a null screen nor a transition outside the enumeration may leave the screen marked
    // as switching, or the valid request below would be ignored.
    m_screen->switchTo(board, static_cast<Transition>(13), History::Push);
    EXPECT_FALSE(m_screen->isSwitching());

    m_screen->switchTo(board, Transition::FadeThroughBlack, History::Push);
    // Both requests come while the fade is under way and have to be dropped, although they would
    // need no transition.
    m_screen->switchTo(Sample::create(), Transition::None, History::Push);
    m_screen->goBack(Transition::None);
    // At 0.3 seconds the old screen still receives the event and the board does not listen yet. At
    // 0.5 it is the other way round, so each counts one.
    stepSeconds(0.3f);
    EventMan::raise("kEventTypeSample");
    stepSeconds(0.2f);
    EventMan::raise("kEventTypeSample");

    EXPECT_EQ(scene().getChildByTag(UIBase::kScreenTag), board);
    EXPECT_EQ(m_screen->events, 1);
    EXPECT_EQ(board->events, 1);
    EXPECT_TRUE(Game::getInstance().returnedFromMatch);
    EXPECT_EQ(UIBase::getLastPanel(), PanelId::Chat);
    // Reading the last panel also takes it off the history, so a second read moves on to the entry
    // before it, and here there is none.
    EXPECT_EQ(UIBase::getLastPanel(), PanelId::None);
    EXPECT_FALSE(createPanelByID(static_cast<PanelId>(23)));
}

TEST_F(ScreenBaseTest, PresetsEndInPlaceOrRemoveTheDialog) {
    using enum Preset;
    for (const Preset preset : {DropIn, FlyOut, PopInFromLarge, PopInFromSmall, FoldAway, FadeOut, FadeIn}) {
        const auto dialog = openDialog();
        bool wasOpenWhenDone = false;
        // The callback has to run while the dialog is still in the scene, even for the three
        // presets that remove it at their end.
        playActionByID(*dialog, preset, [&] { wasOpenWhenDone = dialog->isRunning(); });
        stepSeconds(0.6f);
        EXPECT_TRUE(wasOpenWhenDone);
        ASSERT_EQ(dialog->isRunning(), preset != FlyOut && preset != FoldAway && preset != FadeOut);
        if (dialog->isRunning()) {
            // A preset that leaves the dialog open must undo its own offset, scale and fade
            // completely.
            EXPECT_EQ(dialog->getWorldBounds(), scene().getWorldBounds());
            EXPECT_EQ(dialog->getOpacity(), 255);
        }
    }
}

TEST_F(ScreenBaseTest, ANewToastTakesThePlaceOfTheOld) {
    m_screen->showHints("A long text that needs more than one line to be shown");
    const RefPtr<Node> toast = m_screen->getChildByTag(UIBase::kToastTag);
    stepSeconds(2.5f);
    m_screen->showHints("Hi");
    // 4.5 seconds after the first toast the same node still stands at full opacity, because the
    // second text started its time anew. One more second ends it.
    stepSeconds(2);
    EXPECT_EQ(m_screen->getChildByTag(UIBase::kToastTag), toast);
    EXPECT_EQ(toast->getContentSize(), (Size{310, 90}));
    EXPECT_EQ(toast->getOpacity(), 255);
    stepSeconds(1);
    EXPECT_FALSE(toast->isRunning());
}

TEST_F(ScreenBaseTest, TheIndicatorBlocksAtOnceAppearsLateAndStopsByItself) {
    int stops = 0;
    m_screen->startIndicator("Hi", 1, [&] { ++stops; });
    const UILoading& indicator = *UILoading::getCurrent();
    // The indicator is still invisible but already swallows this tap. Only the tap after its end
    // reaches the button, which makes one payment.
    tap(kPayButton);
    stepSeconds(0.4f);
    EXPECT_FALSE(indicator.getRootWidget().isVisible());
    stepSeconds(0.2f);
    EXPECT_TRUE(indicator.getRootWidget().isVisible());
    EXPECT_EQ(indicator.get("ImageView_Back").getContentSize().width, 208);
    EXPECT_FALSE(m_screen->haveFocus());
    // The indicator is not counted as a dialog and does not dim the screen, though it takes the
    // focus.
    EXPECT_EQ(m_screen->getChildPanelCount(), 0);
    EXPECT_EQ(shade(), kWhite);

    // 1.1 seconds have now passed, so the limit of one second has ended the indicator and called
    // back once.
    stepSeconds(0.5f);
    tap(kPayButton);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(m_screen->payments, 1);
}

TEST_F(ScreenBaseTest, ShowStopShowInOneFrameGivesALiveIndicatorThatEndsWithItsScene) {
    int stops = 0;
    m_screen->startIndicator("First", 30, [&] { ++stops; });
    // Stopping runs the first callback. The second indicator starts in the same frame and must not
    // be taken away with the first.
    UIBase::stopIndicator();
    m_screen->startIndicator("Second");
    stepSeconds(1);
    EXPECT_EQ(stops, 1);
    ASSERT_TRUE(UILoading::isShowing());
    EXPECT_TRUE(UILoading::getCurrent()->getRootWidget().isShown());

    m_screen->switchTo(Sample::create(), Transition::None);
    stepFrames(2);
    EXPECT_FALSE(UILoading::isShowing());
}

TEST_F(ScreenBaseTest, ADialogOnTheHiddenIndicatorShowsAndTakesTouches) {
    const auto prompt = Sample::create();
    UILoading::show(nullptr)->showDialog(prompt);
    stepSeconds(1);
    // The indicator keeps touches from the screen beneath, but a dialog that it holds itself must
    // still receive them.
    tap(kPayButton);
    EXPECT_TRUE(prompt->isShown());
    EXPECT_EQ(prompt->payments, 1);
}

TEST_F(ScreenBaseTest, AMessageBoxCountsOnlyItsFirstPressAndLetsNoTouchPast) {
    const std::pair<std::string, MsgBoxResult> buttons[] = {{"Button_OK", MsgBoxResult::Ok},
                                                            {"Button_Cancel", MsgBoxResult::Cancel},
                                                            {"ImageView_Head/Button_Close", MsgBoxResult::Cancel}};
    for (const auto& [name, expected] : buttons) {
        std::vector<MsgBoxResult> results;
        m_screen->showMsgBox("Pay?", MsgBoxType::OkCancel, [&](MsgBoxResult result) { results.push_back(result); });
        // The box is still opening here, and the tap must not fall through to the screen's button.
        tap(kPayButton);
        stepSeconds(0.5f);
        const ui::Widget& button = m_screen->findDialog<UIMessageBox>()->get("ImageView_Back/" + name);
        tap(centerOf(button));
        stepFrames(3);
        // Three frames after the first press the box is closing. Neither a second press nor a tap
        // beside it may have an effect.
        tap(centerOf(button));
        tap(kPayButton);
        stepSeconds(0.3f);
        EXPECT_THAT(results, testing::ElementsAre(expected)) << name;
        EXPECT_TRUE(m_screen->haveFocus());
    }
    EXPECT_EQ(m_screen->payments, 0);
}
