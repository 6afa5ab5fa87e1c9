/*
 * Keeps at most one toast on a screen by finding it through its tag and using it again. Each call
 * sizes the box to its text, then restarts the animation from the beginning. The last action
 * removes the toast, so a call after that builds a new one.
 */
#include "Classes/view/base/Toast.h"

#include "Classes/view/base/UIBase.h"
#include "framework/core/util/ClientUtils.h"

#include <algorithm>

namespace {

using namespace engine;

constexpr int kZOrder = 999;
constexpr Rect kCapInsets{20, 20, 166, 146};
constexpr float kFontSize = 30;
constexpr float kWrapWidth = 360;
constexpr Size kSmallestText{200, 50};
constexpr Size kRoomInLabel{50, 10};
constexpr Size kRoomAroundLabel{60, 30};
constexpr float kStartScale = 0.5f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kStaySeconds = 2;
constexpr float kFadeSeconds = 0.4f;

ui::ImageView& findOrAddToast(UIBase& screen) {
    // The cast gives null both when no child has the tag and when that child is not an image view.
    if (auto* toast = dynamic_cast<ui::ImageView*>(screen.getChildByTag(UIBase::kToastTag)))
        return *toast;
    const auto toast = ui::ImageView::create("Cubehall/Loading/tip_back.png");
    toast->setName("UIHints");
    toast->setCapInsets(kCapInsets);
    const auto label = ui::Text::create("", "Lato-Bold", kFontSize);
    label->setName("Label_Text");
    toast->addChild(label);
    screen.addChild(toast, kZOrder, UIBase::kToastTag);
    return *toast;
}

} // namespace

void showToast(UIBase& screen, const std::string& text) {
    ui::ImageView& toast = findOrAddToast(screen);
    auto& label = toast.get<ui::Text>("Label_Text");

    const TextStyle& style = label.getStyle();
    const Size measured = qel::ClientUtils::calcContentSize(text, style.fontName, style.fontSize, kWrapWidth);
    // A text measuring 100 by 30 is raised to 200 by 50, which makes the label 250 by 60 and the
    // box 310 by 90.
    const Size area{std::max(measured.width, kSmallestText.width) + kRoomInLabel.width,
                    std::max(measured.height, kSmallestText.height) + kRoomInLabel.height};
    label.setContentSize(area);
    label.setString(text);
    toast.setContentSize({area.width + kRoomAroundLabel.width, area.height + kRoomAroundLabel.height});
    label.setPosition(toast.getContentSize().center());
    toast.setPosition(screen.getContentSize().center());

    // A toast in use may be half faded or still growing, so its opacity and scale are reset.
    toast.setOpacity(kOpaque);
    toast.setScale(kStartScale);
    // Otherwise the earlier sequence would run on and remove the toast too soon.
    toast.stopAllActions();
    toast.runAction(
        sequence(easeBackOut(scaleTo(kGrowSeconds, 1)), delay(kStaySeconds), fadeOut(kFadeSeconds), removeSelf()));
}
