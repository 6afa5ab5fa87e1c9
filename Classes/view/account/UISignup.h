#pragma once

#include "Classes/view/account/LoginPanel.h"

/// Makes a new account from an e-mail address, a nickname and a password.
class UISignup final : public UIScreen<UISignup, LoginForm>, public ui::EditBoxDelegate {
public:
    UISignup() : UIScreen("Cubehall/EmailSignup.csb") {}

    void onBtnEnter(Ref* sender) override;
    /// Points out a mistake as soon as its field is left.
    void editBoxReturn(ui::EditBox* editBox) override;

private:
    void onLocalize() override;
    bool doInit() override;

    ui::EditBox* m_email = nullptr;
    ui::EditBox* m_nickname = nullptr;
    ui::EditBox* m_password = nullptr;
    ui::EditBox* m_passwordAgain = nullptr;
};
