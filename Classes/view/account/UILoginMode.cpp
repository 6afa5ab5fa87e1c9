#include "Classes/view/account/UILoginMode.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/view/account/UIEmailLogin.h"
#include "framework/platform/accounts/AccountMan.h"

void UILoginMode::onLocalize() {
    for (const char* button : {"Button_LoginWithEmail", "Button_LoginGuest", "Button_facebook"})
        addWidgetsToLocalizeList(button, {"ImageView_Text", "ImageView_Text/Label_Text"});
}

bool UILoginMode::doInit() {
    onClick("Button_LoginWithEmail", &UILoginMode::onBtnEmail);
    onClick("Button_LoginGuest", &UILoginMode::onBtnGuest);
    onClick("Button_facebook", &UILoginMode::onBtnFacebook);
    return true;
}

void UILoginMode::onEnterTransitionDidFinish() {
    LoginPanel::onEnterTransitionDidFinish();
    playActionByID(*this, Preset::FadeIn);
}

void UILoginMode::onBtnEmail(Ref*) {
    replaceWith(UIEmailLogin::create());
}

void UILoginMode::onBtnGuest(Ref*) {
    LogicMan::getInstance().login(qel::AccountMan::getInstance().getGuestAccount());
}

void UILoginMode::onBtnFacebook(Ref*) {
    LogicMan::getInstance().loginFacebook();
}
