#pragma once

#include "Classes/view/account/LoginPanel.h"

/// Logs in with an e-mail address and a password.
class UIEmailLogin : public UIScreen<UIEmailLogin, LoginForm> {
public:
    UIEmailLogin() : UIScreen("Cubehall/EmailLogin.csb") {}

    void onBtnEnter(Ref* sender) override;
    void onBtnSignup(Ref* sender);

    void onEnterTransitionDidFinish() override;

private:
    void onLocalize() override;
    bool doInit() override;

    ui::EditBox* m_email = nullptr;
    ui::EditBox* m_password = nullptr;
};
