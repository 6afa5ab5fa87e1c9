/*
 * Combines the engine's button with the touch handling of ScrollTolerant and adds only factories,
 * which should be used instead of the inherited constructors because they also set up the touch
 * listener.
 */
#pragma once

#include "engine/controls/ControlButton.h"
#include "framework/widgets/controls/ScrollTolerant.h"

namespace qel {

/// A button that lets a drag scroll the list that it lies in.
class ScrollControlButton : public ScrollTolerant<engine::ControlButton> {
public:
    using ScrollTolerant::ScrollTolerant;

    // Has neither label nor background.
    [[nodiscard]] static engine::RefPtr<ScrollControlButton> create();
    [[nodiscard]] static engine::RefPtr<ScrollControlButton> create(engine::RefPtr<engine::Node> label,
                                                                    engine::RefPtr<engine::NineSlice> background,
                                                                    bool adjustBackgroundImage);
    // Wraps the text in a label and passes no background, with the adjust flag on.
    [[nodiscard]] static engine::RefPtr<ScrollControlButton> create(const std::string& title,
                                                                    const std::string& fontName, float fontSize);
    // Has no label, and leaves the adjust flag off.
    [[nodiscard]] static engine::RefPtr<ScrollControlButton> create(engine::RefPtr<engine::NineSlice> background);
};

} // namespace qel
