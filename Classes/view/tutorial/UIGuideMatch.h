#pragma once

#include "Classes/view/board/UIGameMatch.h"
#include "Classes/view/tutorial/UIGuideLayer.h"

/// The board on which the tutorial plays its two turns. Each handler does what the board does, and moves the script on.
class UIGuideMatch : public UIScreen<UIGuideMatch, UIGameMatch> {
public:
    UIGuideMatch();

    void onEnterTransitionDidFinish() override;
    /// Waits for the celebration of the first roll to close.
    void update(float seconds) override;
    void doDark(bool dark) override;

    void onBtnGoBack(Ref* sender) override;
    void onImgDice(Ref* sender) override;
    void onImgSelResult(Ref* sender) override;
    void afterDiceAnim() override;
    void afterScoreAnim() override;

    /// Null until the board has entered.
    [[nodiscard]] UIGuideLayer* getGuideLayer() const { return findDialog<UIGuideLayer>(); }

private:
    bool doInit() override;
    void requestRoll(const Holds& held) override;
    void requestPlay(Box box) override;

    void onViewScrollEnd();
    void onTipRead();
    void onDiceResultEnd();
    void updateOppScoreAnim();

    /// Shows a tip and, if there is one, points at the widget to tap.
    void showTip(const std::string& titleKey, const std::string& contentKey, ui::Widget* target = nullptr);
};
