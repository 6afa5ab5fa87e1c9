/*
 * Draws a number as a row of digit cells with two labels each, and animates it towards a target in
 * one of three ways. transitTo sets the target and schedules update, which follows the spin type:
 * Count and Odometer move m_curNumber itself through advanceCount, while Reels leaves it alone and
 * turns one Reel per cell. Each way ends in finishSpin, which runs the end handler and stops the
 * updates. getSepNumber gives exactly one digit per cell, so the loops can use a digit's index for
 * m_numberItems.
 */
#include "Classes/view/base/SpinNum.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

constexpr int kBase = 10;
constexpr float kDefaultFontSize = 10;
constexpr float kReelAcceleration = 5;
constexpr float kReelTopSpeed = 10;
constexpr float kReelStagger = 0.3f;

} // namespace

SpinNum::SpinNum(int digits)
    : m_digitCount(digits), m_style{.fontName = "sans-bold",
                                    .fontSize = kDefaultFontSize,
                                    .hAlignment = TextHAlignment::Center,
                                    .vAlignment = TextVAlignment::Center} {
    addInnerChild(m_clipper);
    for (int index = 0; index < digits; ++index) {
        const NumberItem& cell = m_numberItems.emplace_back(NumberItem{Label::create(), Label::create()});
        m_clipper->addInnerChild(cell.shown);
        m_clipper->addInnerChild(cell.next);
    }
    applyStyle();
    updateCurNumber();
}

RefPtr<SpinNum> SpinNum::create(int digits) {
    // digits10 is 18 for int64_t. getLargestNumber computes 10 to the power of the digit count on
    // its way, and with 19 digits that would overflow.
    return digits >= 1 && digits <= std::numeric_limits<int64_t>::digits10 ? makeRef<SpinNum>(digits) : nullptr;
}

void SpinNum::setFontName(const std::string& name) {
    m_style.fontName = name;
    applyStyle();
}

void SpinNum::setFontSize(float size) {
    m_style.fontSize = std::trunc(size);
    applyStyle();
}

void SpinNum::setFontColor(Color color) {
    m_style.color = color;
    applyStyle();
}

void SpinNum::applyStyle() {
    for (const NumberItem& cell : m_numberItems) {
        cell.shown->setStyle(m_style);
        cell.next->setStyle(m_style);
    }
}

void SpinNum::setCurNumber(int64_t value) {
    if (value < 0 || value > getLargestNumber())
        return;
    // Setting the target too leaves a running count no distance to cover, so it does not move on
    // from the new value.
    m_curNumber = m_targetNumber = value;
    updateCurNumber();
}

void SpinNum::transitTo(int64_t target) {
    if (m_isSpinning)
        return;
    target = std::clamp<int64_t>(target, 0, getLargestNumber());
    const auto distance = static_cast<float>(std::abs(target - m_targetNumber));
    // The maximum duration can only raise the speed. A distance of 1000 within 2 seconds needs 500
    // a second, which replaces a spin speed of 20. A duration of 0 or less sets no limit.
    m_curSpeed = m_maxDuration > 0 ? std::max(m_spinSpeed, distance / m_maxDuration) : m_spinSpeed;
    m_targetNumber = target;
    m_isSpinning = true;
    scheduleUpdate();

    if (m_spinType != SPIN_TYPE::Reels)
        return;
    const std::vector<int> digits = getSepNumber(m_curNumber);
    for (size_t i = 0; i < digits.size(); ++i) {
        // Each reel starts from the digit on show, and 0.3 seconds after its left neighbour. As
        // they share one cruise time, the delay carries over to when they start to brake.
        m_numberItems[i].reel.start({.position = static_cast<float>(digits[i]),
                                     .acceleration = kReelAcceleration,
                                     .topSpeed = kReelTopSpeed,
                                     .cruiseTime = m_spinDuration,
                                     .startDelay = kReelStagger * static_cast<float>(i)});
    }
}

int64_t SpinNum::getLargestNumber() const {
    int64_t limit = 1;
    for (int digit = 0; digit < m_digitCount; ++digit)
        limit *= kBase;
    return limit - 1;
}

std::vector<int> SpinNum::getSepNumber(int64_t value) const {
    std::vector<int> digits;
    // The unit starts at the leftmost place, so leading zeros are kept: 42 in four digits gives 0,
    // 0, 4, 2. The value must lie between 0 and the largest number, or the entries are not single
    // digits.
    for (int64_t unit = (getLargestNumber() + 1) / kBase; unit > 0; unit /= kBase) {
        digits.push_back(static_cast<int>(value / unit));
        value %= unit;
    }
    return digits;
}

void SpinNum::updateCurNumber() {
    const std::vector<int> digits = getSepNumber(m_curNumber);
    for (size_t i = 0; i < digits.size(); ++i)
        showCell(m_numberItems[i], digits[i], (digits[i] + 1) % kBase, 0);
}

void SpinNum::showCell(const NumberItem& cell, int digit, int nextDigit, float shift) {
    const float height = getContentSize().height;
    const float y = height / 2 + shift * height;
    cell.shown->setString(std::to_string(digit));
    cell.shown->setPositionY(y);
    cell.next->setString(std::to_string(nextDigit));
    // The second label follows on the side that the first one leaves. With height 40, a shift of
    // 0.25 puts them at 30 and -10, and a shift of -0.25 at 10 and 50.
    cell.next->setPositionY(shift < 0 ? y + height : y - height);
    cell.next->setVisible(shift != 0);
}

void SpinNum::update(float seconds) {
    switch (m_spinType) {
    case SPIN_TYPE::Count:
        if (!advanceCount(seconds))
            finishSpin();
        break;
    case SPIN_TYPE::Odometer: updateOdometer(seconds); break;
    case SPIN_TYPE::Reels: updateReels(seconds); break;
    }
}

bool SpinNum::advanceCount(float seconds) {
    float whole = 0;
    // Speed times frame time is rarely whole, so the remainder is carried over: at 90 a second and
    // 60 frames a second, each frame adds 1 and a half, and the halves add up. The odometer also
    // uses the remainder as the share of the way to the next number.
    m_fraction += std::modf(m_curSpeed * seconds, &whole);
    if (m_fraction > 1) {
        --m_fraction;
        ++whole;
    }
    const int64_t distance = m_targetNumber - m_curNumber;
    if (whole < 1 || distance == 0)
        return false;
    const auto count = static_cast<int64_t>(whole);
    // The clamp serves both directions and stops at the target: with a count of 8, a distance of 5
    // moves by 5 and one of -100 by -8.
    m_curNumber += std::clamp(distance, -count, count);
    updateCurNumber();
    return true;
}

void SpinNum::updateOdometer(float seconds) {
    advanceCount(seconds);
    // No drawing is needed here, as the step that reached the target has laid the digits out at
    // rest.
    if (m_curNumber == m_targetNumber)
        return finishSpin();
    const int direction = m_targetNumber > m_curNumber ? 1 : -1;
    const std::vector<int> digits = getSepNumber(m_curNumber);
    const std::vector<int> nextDigits = getSepNumber(m_curNumber + direction);
    for (size_t i = 0; i < digits.size(); ++i) {
        // Only digits that differ in the next number roll. From 1299 to 1300 the last three move
        // together and the 1 stands still.
        if (digits[i] != nextDigits[i])
            showCell(m_numberItems[i], digits[i], nextDigits[i], m_fraction * static_cast<float>(direction));
    }
}

void SpinNum::updateReels(float seconds) {
    const std::vector<int> targets = getSepNumber(m_targetNumber);
    bool allStopped = true;
    for (size_t i = 0; i < targets.size(); ++i) {
        Reel& reel = m_numberItems[i].reel;
        // Read before the reel moves, so the animation ends one frame after the last reel has
        // stopped, with its final digit already shown.
        allStopped = allStopped && reel.isStopped();
        reel.update(seconds, kBase, targets[i]);
        // The negative shift makes the digits roll downwards, with the next one coming in from
        // above.
        showCell(m_numberItems[i], reel.getSymbol(), (reel.getSymbol() + 1) % kBase, -reel.getFraction());
    }
    if (!allStopped)
        return;
    finishSpin();
    setCurNumber(m_targetNumber);
}

void SpinNum::finishSpin() {
    if (const auto handler = m_endHandler)
        handler();
    // Comes after the handler, so a transitTo called from it is ignored.
    unscheduleUpdate();
    m_isSpinning = false;
}

void SpinNum::copySpecialProperties(const Widget& original) {
    const auto& other = static_cast<const SpinNum&>(original);
    setFontName(other.m_style.fontName);
    setFontSize(other.m_style.fontSize);
    // The clone has the same count of digits, so these values fit without the range check of
    // setCurNumber.
    m_curNumber = other.m_curNumber;
    m_targetNumber = other.m_targetNumber;
    m_curSpeed = other.m_curSpeed;
    m_endHandler = other.m_endHandler;
    updateCurNumber();
}

void SpinNum::onSizeChanged() {
    Widget::onSizeChanged();
    const Size cellSize{getContentSize().width / static_cast<float>(m_digitCount), getContentSize().height};
    m_clipper->setContentSize(getContentSize());
    // Labels are placed by their centres: three digits in a width of 90 stand at 15, 45 and 75.
    float x = cellSize.width / 2;
    for (const NumberItem& cell : m_numberItems) {
        for (Label* label : {cell.shown, cell.next}) {
            label->setDimensions(cellSize);
            label->setPositionX(x);
        }
        x += cellSize.width;
    }
    updateCurNumber();
}
