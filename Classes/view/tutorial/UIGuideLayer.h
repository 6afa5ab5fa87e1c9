#pragma once

#include "Classes/view/base/UIBase.h"
#include "Classes/view/tutorial/TipText.h"

/// The tutorial's tip and arrows over the board. Whether it shows or has faded out, only what an arrow points at can
/// be touched.
class UIGuideLayer : public UIScreen<UIGuideLayer> {
public:
    enum class ArrowPlace { Above, Below };

    static constexpr float kFadeInTime = 0.4f;

    /// `onContinue` runs when the player has read a tip that waits for OK.
    explicit UIGuideLayer(std::function<void()> onContinue);

    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    void setTipText(const std::optional<std::string>& title, const std::optional<std::string>& content,
                    float titleSize = tip::kTitleSize, float contentSize = tip::kBodySize);
    void enableOKButton(bool enabled) { get("ImageView_Back/Button_OK").setVisible(enabled); }
    /// Fade the tip and the arrows, but no message box on them.
    void appear(float seconds);
    void disappear(float seconds);

    /// Points at a widget of the board, which stays bright and takes touches until its arrow is hidden.
    void showArrow(ui::Widget& widget, ArrowPlace place = ArrowPlace::Above);
    void hideArrow(ui::Widget& widget);
    void clearAllArrows();
    [[nodiscard]] bool hasArrows() const { return !m_arrows.empty(); }

    /// Says where the tutorial can be found again, and then leaves it.
    void sayGoodbye();

private:
    void onLocalize() override;
    bool doInit() override;

    [[nodiscard]] static bool hitTest(const ui::Widget& widget, Vec2 point) { return widget.containsWorldPoint(point); }
    void fadeTo(uint8_t opacity, float seconds);

    void onBtnOK() { m_onContinue(); }
    void onBtnSkip();
    void onMsgBoxExitWizard();

    std::function<void()> m_onContinue;
    /// Each arrow by the widget that it points at.
    std::map<ui::Widget*, ui::Widget*> m_arrows;
};
