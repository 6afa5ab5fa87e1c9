#include "Classes/view/account/LoginPanel.h"

#include "Classes/protocol/ErrorCode.h"
#include "Classes/view/account/UILoginMode.h"

void LoginPanel::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    listen(kEventTypeLoginFail, &LoginPanel::onEventLoginFail);
}

void LoginPanel::replaceWith(const RefPtr<UIBase>& next) {
    Node* parent = getParent();
    if (!parent || !next)
        return;
    removeFromParent();
    parent->addChild(next);
}

void LoginPanel::onEventLoginFail(const LoginFailEvent& event) {
    stopIndicator();
    showError(ErrorCode::getInstance().getDesc(event.errorCode));
}

bool LoginForm::doInit() {
    bindWidget(m_error, "ImageView_Back/Label_Error");
    onClick("ImageView_Back/Button_Enter", &LoginForm::onBtnEnter);
    onClick("ImageView_Back/Button_Back", &LoginForm::onBtnBack);
    return true;
}

void LoginForm::bindField(ui::EditBox*& box, const std::string& name) {
    DDX_EditBox(box, "ImageView_Back/" + name, "Cubehall/BindEmail/input.png");
}

void LoginForm::onBtnBack(Ref*) {
    if (!std::exchange(m_isLeaving, true))
        flyOutAndStay(*this, [this] { showLoginModePanel(); });
}

void LoginForm::showLoginModePanel() {
    getParent()->addChild(UILoginMode::create());
}
