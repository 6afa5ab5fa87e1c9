#pragma once

#include "engine/scene/RadialProgress.h"
#include "engine/ui/Widget.h"

/// A radial countdown: shows a share of a ring picture, from twelve o'clock.
class CircleTimer : public engine::ui::Widget {
public:
    CircleTimer();
    [[nodiscard]] static engine::RefPtr<CircleTimer> create() { return engine::makeRef<CircleTimer>(); }

    /// Another picture than the present one starts at 0 percent.
    void loadCircleImage(const std::string& file);
    [[nodiscard]] const std::string& getCircleImage() const { return m_circleImage; }
    [[nodiscard]] float getPercentage() const { return m_progressTimer->getPercentage(); }
    void setPercentage(float percent) { m_progressTimer->setPercentage(percent); }
    /// Makes the part that shows run counter-clockwise.
    void setReverseProgress(bool reverse) { m_progressTimer->setReverse(reverse); }

    [[nodiscard]] std::string getDescription() const override { return "CircleTimer"; }

protected:
    [[nodiscard]] engine::RefPtr<Widget> createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& original) override;
    [[nodiscard]] engine::Size fitSize(engine::Size given) override;
    void onSizeChanged() override { m_progressTimer->setContentSize(getContentSize()); }

private:
    engine::RefPtr<engine::RadialProgress> m_progressTimer = engine::RadialProgress::create();
    std::string m_circleImage;
};
