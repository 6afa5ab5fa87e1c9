#pragma once

#include "Classes/view/account/LoginPanel.h"

/// The choice between logging in by e-mail, with Facebook and as the device's guest.
class UILoginMode : public UIScreen<UILoginMode, LoginPanel> {
public:
    static constexpr int kTag = 1287;

    UILoginMode() : UIScreen("Cubehall/EnterGame.csb") { setTag(kTag); }

    void onBtnEmail(Ref* sender);
    void onBtnGuest(Ref* sender);
    void onBtnFacebook(Ref* sender);

    void onEnterTransitionDidFinish() override;

private:
    void onLocalize() override;
    bool doInit() override;
    void showError(const std::string& text) override { showHints(text); }
};
