/*
 * Checks the sign-up form at two moments and sends it off. editBoxReturn complains early about a
 * single field, while onBtnEnter repeats those checks on the whole form before it hands the
 * account to LogicMan. Both read the four edit boxes that doInit binds, so doInit has to run
 * first.
 */
#include "Classes/view/account/UISignup.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/view/base/TypedText.h"

using qel::CommonUtils;

void UISignup::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back",
                             {"ImageView_Head/ImageView_Title/Label_Text", "TextField_Email", "TextField_Nickname",
                              "TextField_Password", "TextField_Password2", "Button_Enter", "Button_Back"});
}

bool UISignup::doInit() {
    bindField(m_email, "TextField_Email");
    bindField(m_nickname, "TextField_Nickname");
    bindField(m_password, "TextField_Password");
    bindField(m_passwordAgain, "TextField_Password2");
    // The loop copies the pointers, so it has to come after the bindings that fill them.
    for (ui::EditBox* box : {m_email, m_nickname, m_password, m_passwordAgain})
        box->setDelegate(this);
    return LoginForm::doInit();
}

void UISignup::onBtnEnter(Ref*) {
    const std::string email = getTrimmedText(*m_email);
    const std::string nickname = getTrimmedText(*m_nickname);
    // Passwords are taken as typed, untrimmed, so a leading or trailing space counts as part of
    // them.
    const std::string& password = m_password->getText();
    const std::string& again = m_passwordAgain->getText();
    if (email.empty() || nickname.empty() || password.empty() || again.empty())
        return showError(localize("login.needinfo"));
    if (!CommonUtils::isValidEmail(email))
        return showError(localize("login.invalidemail"));
    if (password != again)
        return showError(localize("login.passdiff"));

    LogicMan::getInstance().signUp(email, password, nickname);
    startIndicator(localize("Signup..."));
}

void UISignup::editBoxReturn(ui::EditBox* editBox) {
    if (editBox == m_email) {
        const std::string email = getTrimmedText(*m_email);
        if (!email.empty() && !CommonUtils::isValidEmail(email))
            showError(localize("login.invalidemail"));
    } else if (editBox == m_password || editBox == m_passwordAgain) {
        // An empty box is no mistake yet: "abc" beside an empty repeat stays quiet, while "abc"
        // beside "abd" shows login.passdiff.
        const std::string& password = m_password->getText();
        const std::string& again = m_passwordAgain->getText();
        if (!password.empty() && !again.empty() && password != again)
            showError(localize("login.passdiff"));
    }
}
