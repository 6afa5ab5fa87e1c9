#pragma once

#include "Classes/view/base/UIBase.h"

/// The hub's dialog with the sound switch, the support mail and the ways to another account.
class UISettings : public UIScreen<UISettings> {
public:
    UISettings() : UIScreen("Cubehall/Settings.csb") {}

    void onBtnSound(Ref* sender);
    void onBtnContactUS(Ref* sender);
    void onBtnRelogin(Ref* sender);
    void onBtnFacebook(Ref* sender);
    void onBtnClose(Ref*) override { closeMeWithAction(); }
    void closeMeWithAction() { playActionByID(*this, Preset::FoldAway); }

    void onEnterTransitionDidFinish() override;

private:
    void onLocalize() override;
    bool doInit() override;
    /// Draws a switch, but for its knob.
    static void toggleButton(ui::ImageView& toggle, bool on);
};
