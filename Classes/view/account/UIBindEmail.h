#pragma once

#include "Classes/view/base/UIBase.h"

/// Binds an e-mail address and a password to the account, or changes the password of one that has an address.
class UIBindEmail : public UIScreen<UIBindEmail> {
public:
    UIBindEmail() : UIScreen("Cubehall/ChangePass.csb") {}

    void onEnterTransitionDidFinish() override;
    void onBtnClose(Ref*) override { playActionByID(*this, Preset::FoldAway); }

private:
    void onLocalize() override;
    bool doInit() override;
    void setBindEmail(bool bind);

    void onBtnOK();
    void onEventUpdateOK();

    bool m_isBinding = true;
    ui::EditBox* m_emailBox = nullptr;
    ui::EditBox* m_passwordBox = nullptr;
    ui::EditBox* m_confirmationBox = nullptr;
};
