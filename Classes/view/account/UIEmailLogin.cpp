#include "Classes/view/account/UIEmailLogin.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/view/account/UISignup.h"
#include "Classes/view/base/TypedText.h"
#include "framework/platform/accounts/AccountMan.h"

void UIEmailLogin::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back", {"ImageView_Head/ImageView_Title/Label_Text", "TextField_Email",
                                                "TextField_Password", "Button_Back", "Button_Signup", "Button_Enter"});
}

bool UIEmailLogin::doInit() {
    bindField(m_email, "TextField_Email");
    bindField(m_password, "TextField_Password");
    onClick("ImageView_Back/Button_Signup", &UIEmailLogin::onBtnSignup);
    return LoginForm::doInit();
}

void UIEmailLogin::onEnterTransitionDidFinish() {
    LoginForm::onEnterTransitionDidFinish();
    popUp(Preset::DropIn);
}

void UIEmailLogin::onBtnEnter(Ref*) {
    const std::string email = getTrimmedText(*m_email);
    const std::string& password = m_password->getText();
    if (email.empty() || password.empty())
        return showError(localize("login.accountpass"));

    showError(" ");
    qel::Account account;
    account.setAccount(qel::AccountType::Email, email, qel::AccountMan::getInstance().digestPassword(password));
    LogicMan::getInstance().login(account);
}

void UIEmailLogin::onBtnSignup(Ref*) {
    replaceWith(UISignup::create());
}
