/*
 * Checks the prize wheel at two levels. The motion is first stepped by hand with fixed frame times
 * and compared with its target angle. The dialog is then opened over the hub and driven by server
 * messages that the fixture makes up. In those tests a reply starts the turn, the test plays time
 * until the wheel rests, and the outcome is read from widget positions, child counts and label
 * texts. The configuration and the player's gold are shared state, so they are set before the
 * reply that depends on them.
 */
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/protocol/ConfigMessages.h"
#include "Classes/protocol/ErrorCode.h"
#include "Classes/protocol/RewardMessages.h"
#include "Classes/view/hub/UICubehall.h"
#include "Classes/view/shop/UILottery.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

TEST(WheelMotion, ATargetKeepsClearOfTheSectorsEdges) {
    // The third argument runs from 0 to 1 across the sector, less 5 degrees at either edge: 30 + 5
    // = 35 and 60 - 5 = 55.
    EXPECT_EQ(WheelMotion::angleWithin(30, 60, 0), 35);
    EXPECT_EQ(WheelMotion::angleWithin(30, 60, 1), 55);
    // A sector may straddle zero. Here -15 + 5 = -10, which comes back as 350.
    EXPECT_EQ(WheelMotion::angleWithin(-15, 15, 0), 350);
}

TEST(WheelMotion, ItRestsOnEveryTargetWithoutAJump) {
    for (const float frame : {1.0f / 60, 1.0f / 30, 0.25f}) {
        // Where the wheel is when it takes aim leaves it no distance at all.
        WheelMotion trial;
        trial.start(0);
        // The loop first has to see the wheel go faster than 100 and then waits until it has
        // slowed to 100 or less. Without wasFast it would end at once on a wheel that has not yet
        // gathered speed.
        for (bool wasFast = false; !wasFast || trial.getSpeed() > 100; trial.advance(frame))
            wasFast |= trial.getSpeed() > 100;

        for (const float ahead : {0.0f, 0.001f, 2.0f, 180.0f, 359.9f}) {
            // The sum is wrapped into one turn, so an angle of 200 with 180 ahead gives 20. An
            // offset of 0 or 0.001 leaves almost no way to brake in, and 359.9 nearly a full turn.
            const float target = std::fmod(trial.getAngle() + ahead, 360.0f);
            WheelMotion wheel;
            wheel.start(target);
            float before = 0;
            // The limit of 20 seconds turns a wheel that does not stop into a failed expectation
            // instead of an endless loop.
            for (float time = 0; wheel.isSpinning() && time < 20; time += frame) {
                before = wheel.getAngle();
                wheel.advance(frame);
            }
            EXPECT_FALSE(wheel.isSpinning());
            EXPECT_EQ(wheel.getAngle(), target);
            // The last step may be no longer than a speed of 100 covers in one frame, about 1.7
            // degrees at 1/60 and 25 at 0.25. The remainder takes the short way over zero: from
            // 359 to 1 counts as 2, not 358.
            EXPECT_LE(std::abs(std::remainder(target - before, 360.0f)), 100 * frame);
        }
    }
}

class Lottery : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        logic().clearFirstInstall();
        hub = open(UICubehall::create());
        lottery = UILottery::create();
        hub->showDialog(lottery);
        play(0.5f);
    }

    // Sectors count from 0 here and in the reply.
    static void award(int sector) {
        S2CLottery reply;
        reply.lotteryId = sector;
        reply.nextLotteryTime = 3600;
        receive(reply);
    }

    static void refuse() {
        S2CError reply;
        reply.errorCode = static_cast<int>(ServerError::LotteryTimeError);
        receive(reply);
    }

    // Returns at once if the wheel is not turning, so call it after the reply that starts the
    // turn.
    void awaitRest() {
        while (lottery->isSpinning())
            play(0.1f);
    }

    /// Whether that sector's amount stands over the middle of the wheel, less than half a sector aside.
    bool pointsAt(int sector) {
        const ui::Widget& wheel = lottery->get("ImageView_Back/ImageView_Circle");
        // The labels are numbered from 1, so sector 11 is read from Label_Count12. The spoke runs
        // from the wheel's position to the middle of that label.
        const Vec2 spoke =
            wheel.get("Label_Count" + std::to_string(sector + 1)).getWorldBounds().center() - wheel.getWorldPosition();
        // A sector spans 30 degrees, and a slope of 0.2 allows about 11 to either side of straight
        // up. A label below the middle has a negative y and so cannot pass.
        return std::abs(spoke.x) < spoke.y * 0.2f;
    }

    RefPtr<UIBase> hub;
    RefPtr<UILottery> lottery;
};

TEST_F(Lottery, EverySectorOfTheConfigurationEndsUnderThePointer) {
    for (int sector = 0; sector < 12; ++sector) {
        award(sector);
        awaitRest();
        EXPECT_TRUE(pointsAt(sector)) << sector;
    }
}

TEST_F(Lottery, ARefusalTurnsToTheBlankButNeverReplacesAResult) {
    refuse();
    awaitRest();
    EXPECT_TRUE(pointsAt(11));

    award(2);
    play(1);
    // The refusal arrives one second after the award, and the wheel must still come to rest on
    // sector 2.
    refuse();
    awaitRest();
    EXPECT_TRUE(pointsAt(2));
}

TEST_F(Lottery, ARefusalShowsNoPrizeEvenWhenItsSectorHoldsOne) {
    const ui::Widget& gold = hub->get("ImageView_Back/ImageView_HeadBack/Label_Gold");
    for (const bool precious : {false, true}) {
        SCOPED_TRACE(precious ? "precious" : "plain");
        S2CGameConfig config;
        // Eleven sectors keep the configuration in force. Sector 11, where a refusal comes to
        // rest, gets a prize that would be celebrated if the refusal counted as a win.
        for (int sector = 0; sector < 12; ++sector)
            config.lotteryConfig.push_back(*ConfigMan::getInstance().getLottery(sector));
        LotteryConfigItem& refusal = config.lotteryConfig[11];
        refusal.type = static_cast<int>(LotteryPrize::Gold);
        refusal.count = 500;
        refusal.precious = precious;
        ConfigMan::getInstance().onPrtcConfigData(config);
        player().gold = 600;
        // The text is read after the player's gold has changed, so a label refreshed by the
        // refusal would differ from it.
        const std::string goldShown = gold.getVisibleText();
        const size_t dialogParts = lottery->getChildren().size();
        const size_t rootParts = lottery->getRootWidget().getChildren().size();

        refuse();
        awaitRest();
        ASSERT_TRUE(pointsAt(11));
        // Three seconds are sampled in steps of 0.1, because a light that blinks could be dark
        // again at the end.
        for (int frame = 0; frame < 30; ++frame) {
            play(0.1f);
            for (int light = 1; light <= 24; ++light)
                ASSERT_FALSE(lottery->get("ImageView_Back/ImageView_Light" + std::to_string(light) + "On").isVisible());
        }
        EXPECT_EQ(lottery->getChildren().size(), dialogParts);
        EXPECT_EQ(lottery->getRootWidget().getChildren().size(), rootParts);
        EXPECT_EQ(gold.getVisibleText(), goldShown);
    }
}

TEST_F(Lottery, AnUnknownSectorLeavesTheWheelStill) {
    tap(lottery->get("ImageView_Back/ImageView_Pointer/Button_Spin"));
    // The tap must have taken the focus away first, or finding it back after the reply would prove
    // nothing.
    ASSERT_FALSE(lottery->haveFocus());
    award(12);
    EXPECT_FALSE(lottery->isSpinning());
    EXPECT_TRUE(lottery->haveFocus());
}

TEST_F(Lottery, TheHubShowsThePrizeEvenIfTheWheelIsClosedAtOnce) {
    player().gold = 600;
    award(2);
    awaitRest();
    tap(lottery->get("ImageView_Back/ImageView_TitleBack/Button_Close"));
    play(0.5f);
    EXPECT_EQ(hub->get("ImageView_Back/ImageView_HeadBack/Label_Gold").getVisibleText(), "600");
}

} // namespace
} // namespace test
