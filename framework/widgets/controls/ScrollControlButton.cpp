/*
 * Every overload ends in the one that takes a label, a background and a flag, which builds the
 * button and sets up its touches.
 */
#include "framework/widgets/controls/ScrollControlButton.h"

#include "engine/scene/Label.h"

namespace qel {

using namespace engine;

RefPtr<ScrollControlButton> ScrollControlButton::create() {
    return create(nullptr, nullptr, false);
}

RefPtr<ScrollControlButton> ScrollControlButton::create(RefPtr<Node> label, RefPtr<NineSlice> background,
                                                        bool adjustBackgroundImage) {
    // Construction alone does not enable touches or stop the button from swallowing them.
    // initTouchListener does both, and without it a list underneath would not get to share the
    // drag.
    auto button = makeRef<ScrollControlButton>(std::move(label), std::move(background), adjustBackgroundImage);
    button->initTouchListener();
    return button;
}

RefPtr<ScrollControlButton> ScrollControlButton::create(const std::string& title, const std::string& fontName,
                                                        float fontSize) {
    return create(Label::create(title, fontName, fontSize), nullptr, true);
}

RefPtr<ScrollControlButton> ScrollControlButton::create(RefPtr<NineSlice> background) {
    return create(nullptr, std::move(background), false);
}

} // namespace qel
