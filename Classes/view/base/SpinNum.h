#pragma once

#include "Classes/view/base/Reel.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

/// Shows a number of a fixed count of digits, and counts, rolls or spins towards a new one.
class SpinNum : public engine::ui::Widget {
public:
    enum class SPIN_TYPE { Count, Odometer, Reels };

    explicit SpinNum(int digits);
    /// Null unless there are 1 to 18 digits.
    [[nodiscard]] static engine::RefPtr<SpinNum> create(int digits);

    void setFontName(const std::string& name);
    void setFontSize(float size);
    void setFontColor(engine::Color color);

    void setSpinType(SPIN_TYPE type) { m_spinType = type; }
    /// In numbers a second.
    void setSpinSpeed(float speed) { m_spinSpeed = speed; }
    /// The longest that a count may take, in seconds; a longer one goes faster.
    void setMaxDuration(float seconds) { m_maxDuration = seconds; }
    /// How long the reels cruise.
    void setSpinDuration(float seconds) { m_spinDuration = seconds; }
    /// Runs when an animation ends, which is on a later frame even when the number does not change.
    void setEndHandler(std::function<void()> handler) { m_endHandler = std::move(handler); }

    [[nodiscard]] int64_t getCurNumber() const { return m_curNumber; }
    /// Shows a number at once; one that the digits cannot show is ignored.
    void setCurNumber(int64_t value);
    /// Ignored while an animation runs. A target beyond the digits counts as the nearest that they can show.
    void transitTo(int64_t target);
    [[nodiscard]] bool isSpinning() const { return m_isSpinning; }

    /// The digits of a number, from left to right.
    [[nodiscard]] std::vector<int> getSepNumber(int64_t value) const;
    /// Lays the digits out at rest.
    void updateCurNumber();

    void update(float seconds) override;
    [[nodiscard]] std::string getDescription() const override { return "SpinNum"; }
    [[nodiscard]] std::string getVisibleText() const override { return std::to_string(m_curNumber); }

protected:
    [[nodiscard]] engine::RefPtr<Widget> createCloneInstance() const override { return create(m_digitCount); }
    void copySpecialProperties(const Widget& original) override;
    void onSizeChanged() override;

private:
    /// The cell of one digit.
    struct NumberItem {
        engine::RefPtr<engine::Label> shown;
        engine::RefPtr<engine::Label> next;
        Reel reel{};
    };

    [[nodiscard]] int64_t getLargestNumber() const;
    void applyStyle();
    /// Shows a digit moved up by a share of the cell's height, or down when negative, with another following it.
    void showCell(const NumberItem& cell, int digit, int nextDigit, float shift);
    /// False when the count has not moved.
    bool advanceCount(float seconds);
    void updateOdometer(float seconds);
    void updateReels(float seconds);
    void finishSpin();

    SPIN_TYPE m_spinType = SPIN_TYPE::Count;
    int m_digitCount;
    engine::TextStyle m_style;
    int64_t m_curNumber = 0;
    int64_t m_targetNumber = 0;
    std::vector<NumberItem> m_numberItems;
    engine::RefPtr<engine::ClippingNode> m_clipper = engine::ClippingNode::create();
    float m_spinSpeed = 20;
    float m_curSpeed = m_spinSpeed;
    float m_maxDuration = -1;
    float m_fraction = 0;
    bool m_isSpinning = false;
    float m_spinDuration = 3;
    std::function<void()> m_endHandler;
};
