/*
 * Steps number, reel, pie chart and ring widgets through frames of a chosen length and judges them
 * by their values, by pixel colours and by how often their end handlers ran. Numbers and reels
 * report to one shared counter, which secondsUntilEnd() resets before it waits for the next end.
 */
#include "Classes/view/base/CakeDiagram.h"
#include "Classes/view/base/CircleTimer.h"
#include "Classes/view/base/SpinImage.h"
#include "Classes/view/base/SpinNum.h"
#include "tests/support/SceneTest.h"

using namespace engine;

namespace {

struct GaugeWidgetsTest : test::SceneTest {
    // Both addNumber() and addReel() count here, so with two widgets in a scene only one may be
    // running when an end is awaited.
    int ends = 0;

    template <typename T>
    RefPtr<T> place(RefPtr<T> widget) {
        // The widget covers 0 to 100 on both axes, which is what the sampled points rely on: {50,
        // 5} is near its bottom edge, {95, 95} near its top right corner.
        widget->setContentSize({100, 100});
        widget->setPosition({50, 50});
        return add(widget);
    }
    RefPtr<SpinNum> addNumber(SpinNum::SPIN_TYPE type) {
        auto number = place(SpinNum::create(3));
        number->setSpinType(type);
        number->setEndHandler([this] { ++ends; });
        return number;
    }
    RefPtr<SpinImage> addReel() {
        auto reel = place(SpinImage::create());
        reel->addImage(addPicture("red.png", kRed));
        reel->addImage(addPicture("green.png", kGreen));
        reel->setEndHandler([this] { ++ends; });
        return reel;
    }
    float secondsUntilEnd(float frame = kFrame) {
        float seconds = 0;
        // Ends from before the call are forgotten. A widget that never ends yields about 60, so
        // tests compare the result with a smaller limit.
        for (ends = 0; ends == 0 && seconds < 60; seconds += frame)
            director().step(frame);
        return seconds;
    }
};

TEST_F(GaugeWidgetsTest, TheOdometerCountsAtItsSpeedButNoLongerThanItsLimit) {
    const auto number = addNumber(SpinNum::SPIN_TYPE::Odometer);
    number->setSpinSpeed(10);
    number->setMaxDuration(1.2f);
    // At 10 a second, 0 to 5 takes 0.5 s and 55 to 52 takes 0.3 s. From 5 to 55 would take 5 s and
    // is cut to 1.2 s. 1200 does not fit three digits and ends at 999.
    for (const auto& [target, seconds] : {std::pair{5, 0.5}, {55, 1.2}, {52, 0.3}, {1200, 1.2}}) {
        number->transitTo(target);
        // A second target during a run is ignored, otherwise the number would end at 0.
        number->transitTo(0);
        EXPECT_NEAR(secondsUntilEnd(), seconds, 0.11);
        EXPECT_EQ(number->getCurNumber(), std::min(target, 999));
    }
    number->setCurNumber(1000);
    // -1 is ignored and not taken as 0, so 999 stays.
    number->setCurNumber(-1);
    EXPECT_EQ(number->getVisibleText(), "999");
}

TEST_F(GaugeWidgetsTest, ANumberThatDoesNotChangeStillEndsOnALaterFrame) {
    const auto number = addNumber(SpinNum::SPIN_TYPE::Odometer);
    number->transitTo(0);
    // The handler must not run inside transitTo() itself, even when there is nothing to count. It
    // comes with a later frame, and just once.
    EXPECT_EQ(ends, 0);
    stepFrames(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(GaugeWidgetsTest, ThePlainCountStopsAtItsTargetOrAtAFrameWithoutAStep) {
    const auto number = addNumber(SpinNum::SPIN_TYPE::Count);
    number->transitTo(47);
    // Frames of a whole second give the count a step each time. With the short default frames
    // below, it stops without having left 47.
    secondsUntilEnd(1);
    EXPECT_EQ(number->getCurNumber(), 47);
    number->transitTo(90);
    secondsUntilEnd();
    EXPECT_EQ(number->getCurNumber(), 47);
}

TEST_F(GaugeWidgetsTest, ReelsLandOnTheirTargetAtAnyFrameRate) {
    const auto number = addNumber(SpinNum::SPIN_TYPE::Reels);
    const auto reel = addReel();
    for (const float frame : {kFrame, 0.2f, 1.0f, 5.0f}) {
        // The target alternates between 407 and 90, so the number has a way to go in each of the
        // four passes and finishes on 90.
        number->transitTo(number->getCurNumber() == 407 ? 90 : 407);
        EXPECT_LT(secondsUntilEnd(frame), 60);
        EXPECT_TRUE(reel->spinTo(1, true));
        EXPECT_LT(secondsUntilEnd(frame), 60);
        // Green at both the bottom and the top means that the reel rests exactly on one picture,
        // not between two.
        EXPECT_EQ(colorAt({50, 5}), kGreen);
        EXPECT_EQ(colorAt({50, 95}), kGreen);
    }
    EXPECT_EQ(number->getCurNumber(), 90);
}

TEST_F(GaugeWidgetsTest, AReelSpinsUntilItIsGivenAPicture) {
    const auto reel = addReel();
    reel->spinUp();
    stepSeconds(20);
    EXPECT_EQ(ends, 0);
    // The picture to stop at need not be one of those added before.
    reel->stopTo(addPicture("blue.png", kBlue));
    EXPECT_LT(secondsUntilEnd(), 3);
    EXPECT_EQ(colorAt({50, 50}), kBlue);
    // This point lies above the reel, where a neighbouring picture would show if it were not
    // clipped.
    EXPECT_EQ(colorAt({50, 110}), kBlack);

    reel->spinUp();
    reel->removeAllImages();
    stepFrames();
    EXPECT_FALSE(reel->isSpinning());
}

TEST_F(GaugeWidgetsTest, APieChartRunsClockwiseAndTakesNoMoreThanAHundredWholePercents) {
    const auto chart = place(CakeDiagram::create());
    chart->setSize({170, 100});
    chart->addItem(kRed, 33.5f);
    chart->addItem(kGreen, 33.5f);
    chart->addItem(kBlue, 34);
    chart->addItem(kWhite, 1);
    // Fractions are dropped: 33 + 33 + 34 makes 100, so there is no room left for the white item's
    // 1.
    EXPECT_EQ(chart->getItems().size(), 3U);
    EXPECT_EQ(colorAt({95, 95}), kRed);
    EXPECT_EQ(colorAt({50, 5}), kGreen);
    EXPECT_EQ(colorAt({5, 95}), kBlue);

    // The higher index goes first, so that 0 still means red. Green then moves to index 0.
    chart->removeItem(2);
    chart->removeItem(0);
    chart->setPercent(0, 100);
    EXPECT_EQ(colorAt({5, 95}), kGreen);
    EXPECT_EQ(colorAt({95, 95}), kGreen);
}

TEST_F(GaugeWidgetsTest, ATimerKeepsItsPercentageUntilItsPictureChangesAndSoDoesItsClone) {
    const auto timer = place(CircleTimer::create());
    timer->loadCircleImage(addPicture("ring.png", kRed, 20, 20));
    timer->setPercentage(50);
    // Loading the same picture again keeps the 50, while a different one, as below, starts again
    // from 0.
    timer->loadCircleImage("ring.png");
    add(timer->clone())->setPosition({250, 50});
    // The clone covers x from 200 to 300. At 50 percent, clockwise from the top, its right half is
    // filled and its left half is empty.
    EXPECT_EQ(colorAt({295, 5}), kRed);
    EXPECT_EQ(colorAt({205, 5}), kBlack);
    timer->loadCircleImage(addPicture("other.png", kGreen));
    EXPECT_EQ(timer->getPercentage(), 0);
}

} // namespace
