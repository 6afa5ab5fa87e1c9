/*
 * Lays a tutorial tip over another screen and points arrows at the widgets to tap. It claims
 * touches except those that hit a widget with an arrow, so m_arrows decides both what is pointed
 * at and what can be reached. Skipping goes through a message box, whose answer sends the parent
 * screen back.
 */
#include "Classes/view/tutorial/UIGuideLayer.h"

#include "Classes/logic/services/Track.h"

#include <algorithm>

namespace {

constexpr float kLowestBox = 194;
constexpr float kRoomAroundTexts = 150;
constexpr float kTipTextGap = 30;

constexpr float kBobDistance = 40;
constexpr float kBobTime = 0.4f;

} // namespace

UIGuideLayer::UIGuideLayer(std::function<void()> onContinue)
    : UIScreen("Cubehall/GuideLayer.csb"), m_onContinue(std::move(onContinue)) {}

void UIGuideLayer::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back", {"Button_OK", "Button_Skip"});
}

bool UIGuideLayer::doInit() {
    onClick("ImageView_Back/Button_OK", &UIGuideLayer::onBtnOK);
    onClick("ImageView_Back/Button_Skip", &UIGuideLayer::onBtnSkip);
    // The root gives up its touches to the layer, so that onTouchBegan decides about them.
    getRootWidget().setTouchEnabled(false);
    setTouchEnabled(true);
    return true;
}

void UIGuideLayer::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    getRootWidget().setOpacity(0);
    appear(kFadeInTime);
}

bool UIGuideLayer::onTouchBegan(const engine::Touch& touch) {
    // Without arrows none_of is true, so the layer claims every touch.
    return std::ranges::none_of(m_arrows, [&](const auto& arrow) { return hitTest(*arrow.first, touch.location); });
}

void UIGuideLayer::setTipText(const std::optional<std::string>& title, const std::optional<std::string>& content,
                              float titleSize, float contentSize) {
    ui::Widget& box = get("ImageView_Back");
    auto& titleLabel = box.get<ui::Text>("Label_Title");
    auto& contentLabel = box.get<ui::Text>("Label_Content");
    const float texts = tip::setText(titleLabel, title, titleSize) + tip::setText(contentLabel, content, contentSize);
    // Texts of 67 each give 134 + 150 = 284; with no text at all, 150 is raised to the minimum of
    // 194.
    tip::arrange(box, std::max(texts + kRoomAroundTexts, kLowestBox), {&titleLabel, &contentLabel}, kTipTextGap,
                 kTipTextGap);
}

void UIGuideLayer::appear(float seconds) {
    fadeTo(engine::kOpaque, seconds);
}

void UIGuideLayer::disappear(float seconds) {
    fadeTo(0, seconds);
}

void UIGuideLayer::fadeTo(uint8_t opacity, float seconds) {
    constexpr int kFadeTag = 2;
    // Stops a fade still running, or two would pull the opacity in different directions.
    getRootWidget().stopActionsByTag(kFadeTag);
    getRootWidget().runAction(engine::tagged(kFadeTag, engine::fadeTo(seconds, opacity)));
    // Nobody means to tap a button that they cannot see.
    get("ImageView_Back/Button_Skip").setTouchEnabled(opacity > 0);
}

void UIGuideLayer::showArrow(ui::Widget& widget, ArrowPlace place) {
    // Keeps one arrow per widget; the assignment below would otherwise drop the old one from the
    // map while it stayed on screen.
    hideArrow(widget);
    const auto arrow = ui::ImageView::create("Cubehall/NewbieGuide/arrow.png");
    const float height = arrow->getContentSize().height;
    const bool isBelow = place == ArrowPlace::Below;
    // For an arrow 100 high this is 90 above the widget's position, or 60 below it, and the bob
    // swings 40 either way.
    const Vec2 rest = widget.getWorldPosition() + Vec2{0, isBelow ? kBobDistance - height : height / 2 + kBobDistance};
    const Vec2 bob{0, kBobDistance};
    arrow->setName("ImageView_Arrow");
    arrow->setFlippedY(isBelow);
    arrow->setPosition(rest);
    arrow->runAction(
        repeatForever(sequence(engine::moveTo(kBobTime, rest - bob), engine::moveTo(kBobTime, rest + bob))));
    getRootWidget().addChild(arrow);
    widget.setInheritsColor(false);
    // The key is used for hit tests and by hideArrow, so the widget has to live until its arrow is
    // hidden.
    m_arrows[&widget] = arrow;
}

void UIGuideLayer::hideArrow(ui::Widget& widget) {
    // The handle is empty for a widget without an arrow, which is then left as it was.
    if (const auto arrow = m_arrows.extract(&widget)) {
        widget.setInheritsColor(true);
        arrow.mapped()->removeFromParent();
    }
}

void UIGuideLayer::clearAllArrows() {
    // hideArrow erases the entry, so the loop takes the first one afresh instead of iterating over
    // a changing map.
    while (hasArrows())
        hideArrow(*m_arrows.begin()->first);
}

void UIGuideLayer::onBtnSkip() {
    sayGoodbye();
    Track::newbieGuide(Track::GuideStep::SkippedDuring);
}

void UIGuideLayer::sayGoodbye() {
    showMsgBox(localize("newbieguide.exit"), MsgBoxType::Ok, &UIGuideLayer::onMsgBoxExitWizard);
}

void UIGuideLayer::onMsgBoxExitWizard() {
    if (UIBase* board = getParentScreen())
        board->goBack(Transition::SlideInFromTop);
}
