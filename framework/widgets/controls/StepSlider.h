#pragma once

#include "engine/controls/Menu.h"
#include "framework/core/events/WEventDispatcher.h"

namespace qel {

inline constexpr std::string_view kEventTypeStepSliderChanged = "kEventTypeStepSliderChanged";

enum class StepSliderOrientation { Horizontal, Vertical };

class StepSlider;

/// The thumb of a step slider: a menu of one item that passes its touches on.
class StepSliderThumbBtn : public engine::Menu {
public:
    StepSliderThumbBtn(const engine::RefPtr<engine::MenuItem>& item, StepSlider& slider);
    [[nodiscard]] static engine::RefPtr<StepSliderThumbBtn> create(const engine::RefPtr<engine::MenuItem>& item,
                                                                   StepSlider& slider);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    StepSlider& m_slider;
};

/// A slider whose thumb snaps to one of a number of evenly spaced steps.
class StepSlider : public engine::Node, public WEventDispatcher {
public:
    /// Each is null when a picture is missing or there are fewer than two steps.
    [[nodiscard]] static engine::RefPtr<StepSlider> create(StepSliderOrientation orientation, int steps,
                                                           const std::string& trackImage,
                                                           const std::string& thumbNormalImage,
                                                           const std::string& thumbSelectedImage);
    [[nodiscard]] static engine::RefPtr<StepSlider> create(StepSliderOrientation orientation, int steps,
                                                           engine::RefPtr<engine::Node> track,
                                                           const std::string& thumbNormalImage,
                                                           const std::string& thumbSelectedImage);
    [[nodiscard]] bool init(StepSliderOrientation orientation, int steps, engine::RefPtr<engine::Node> track,
                            const engine::RefPtr<engine::MenuItem>& thumbItem);

    /// Narrows the thumb's travel at both ends, without moving it.
    void setThumbPosOffset(float startOffset, float endOffset);
    [[nodiscard]] int getCurStep() const { return m_curStep; }
    /// The thumb's centre at the current step.
    [[nodiscard]] engine::Vec2 getCurStepPos() const;

    void thumbTouchBegan(const engine::Touch& touch);
    void thumbTouchMoved(const engine::Touch& touch);
    void thumbTouchEnded(const engine::Touch& touch);

protected:
    virtual void onStepChanged();

private:
    [[nodiscard]] float along(engine::Vec2 point) const;
    [[nodiscard]] engine::Vec2 pointAt(float position) const;
    /// Where the touch takes the thumb.
    float follow(const engine::Touch& touch);
    void stepTowards(float position);

    StepSliderOrientation m_orientation = StepSliderOrientation::Horizontal;
    int m_stepCount = 0;
    float m_minPos = 0;
    float m_maxPos = 0;
    float m_stepLength = 0;
    int m_curStep = 0;
    engine::RefPtr<StepSliderThumbBtn> m_thumb;
    float m_lastTouchPos = 0;
};

} // namespace qel
