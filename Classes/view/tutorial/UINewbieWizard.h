#pragma once

#include "Classes/logic/rules/Dice.h"
#include "Classes/view/base/UIBase.h"
#include "Classes/view/tutorial/TipText.h"

/// The tutorial's first screen: the game in a few words, with GO and Skip. Behind its hidden Roll button lies a
/// demonstration of a throw.
class UINewbieWizard : public UIScreen<UINewbieWizard> {
public:
    UINewbieWizard() : UIScreen("Cubehall/NewbieWizard.csb", PanelId::NewbieWizard) {}

    void onEnterTransitionDidFinish() override;
    /// Waits for the demonstration's celebration to close.
    void update(float seconds) override;

    void setTipText(const std::string& text1, const std::optional<std::string>& text2 = {},
                    const std::optional<std::string>& text3 = {}, float size1 = tip::kTitleSize,
                    float size2 = tip::kBodySize, float size3 = tip::kBodySize);

private:
    void onLocalize() override;
    bool doInit() override;

    void onBtnGO();
    void onBtnSkip();
    void onMsgBoxExitWizard() { goBack(Transition::SlideInFromTop); }

    void onBtnRoll(ui::Widget* sender);
    void onFiveDiceOK();
    void onBonusDialogShow();

    ui::Widget* m_tips = nullptr;
    std::array<ui::Widget*, kDiceCount> m_dice{};
};
