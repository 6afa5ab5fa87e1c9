#include "Classes/view/account/UIBindEmail.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/model/Game.h"
#include "Classes/view/account/UIPlayerStatus.h"
#include "Classes/view/base/TypedText.h"
#include "framework/core/util/CommonUtils.h"

namespace {

constexpr auto kFormInputBackground = "Cubehall/PlayerInfo/changepass_back.png";

} // namespace

void UIBindEmail::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back", {"ImageView_Head/ImageView_Title", "TextField_Email",
                                                "TextField_Password", "TextField_Password2", "Button_OK"});
}

bool UIBindEmail::doInit() {
    DDX_EditBox(m_emailBox, "ImageView_Back/TextField_Email", kFormInputBackground);
    DDX_EditBox(m_passwordBox, "ImageView_Back/TextField_Password", kFormInputBackground);
    DDX_EditBox(m_confirmationBox, "ImageView_Back/TextField_Password2", kFormInputBackground);
    setBindEmail(Game::getInstance().email.empty());
    onClick("ImageView_Back/ImageView_Head/Button_Close", &UIBindEmail::onBtnClose);
    onClick("ImageView_Back/Button_OK", &UIBindEmail::onBtnOK);
    return true;
}

void UIBindEmail::setBindEmail(bool bind) {
    m_isBinding = bind;
    auto& title = get<ui::ImageView>("ImageView_Back/ImageView_Head/ImageView_Title");
    title.loadTexture(bind ? "Cubehall/PlayerInfo/bangdingyouxiang1.png" : "Cubehall/PlayerInfo/xiugaimima1.png");
    title.get<ui::Text>("Label_Text").setString(localize(bind ? "Bind Email" : "Change Password"));
    setText("ImageView_Back/Label_Info", localize(bind ? "playerstatus.bindtips" : "playerstatus.passtips"));
    m_emailBox->setEnabled(bind);
    if (!bind)
        m_emailBox->setText(Game::getInstance().email);
}

void UIBindEmail::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    playActionByID(*this, Preset::PopInFromSmall);
    listen(kEventTypeBindEmailOK, &UIBindEmail::onEventUpdateOK);
}

void UIBindEmail::onBtnOK() {
    const std::string email = getTrimmedText(*m_emailBox);
    const std::string& password = m_passwordBox->getText();
    const std::string& confirmation = m_confirmationBox->getText();
    if (email.empty() || password.empty() || confirmation.empty())
        return showHints(localize("login.needinfo"));
    if (!qel::CommonUtils::isValidEmail(email))
        return showHints(localize("login.invalidemail"));
    if (password != confirmation)
        return showHints(localize("login.passdiff"));

    if (m_isBinding)
        LogicMan::getInstance().bindEmail(email, password);
    else
        LogicMan::getInstance().changePass(password);
    startIndicator(localize(m_isBinding ? "Binding..." : "Changing..."));
}

void UIBindEmail::onEventUpdateOK() {
    stopIndicator();
    if (auto* status = dynamic_cast<UIPlayerStatus*>(getParent()))
        status->updateData();
    playActionByID(*this, Preset::FoldAway);
}
