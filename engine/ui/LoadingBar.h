/*
 * Puts the picture into a clipping node whose width follows the percentage: 25 percent of a bar
 * 200 wide shows 50 points.
 */
#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/ui/PictureWidget.h"

namespace engine::ui {

/// A picture that fills from the left.
class LoadingBar : public PictureWidget {
public:
    static constexpr float kFull = 100;

    // The clipping node is made here and handed on, because the base class needs it before
    // m_filledPart is initialised.
    LoadingBar() : LoadingBar(ClippingNode::create()) {}
    [[nodiscard]] static RefPtr<LoadingBar> create() { return makeRef<LoadingBar>(); }

    [[nodiscard]] float getPercent() const { return m_percent; }
    /// Held between 0 and 100.
    void setPercent(float percent);

    [[nodiscard]] std::string getDescription() const override { return "LoadingBar"; }

protected:
    [[nodiscard]] RefPtr<Widget> createCloneInstance() const override { return create(); }
    // Takes the percentage before the base class's part, which already lays the picture out by it.
    void copySpecialProperties(const Widget& original) override;
    void layOutPicture() override;

private:
    explicit LoadingBar(const RefPtr<ClippingNode>& filledPart) : PictureWidget(filledPart), m_filledPart(filledPart) {}

    RefPtr<ClippingNode> m_filledPart;
    float m_percent = kFull;
};

} // namespace engine::ui
