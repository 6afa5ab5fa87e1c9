/*
 * Fades the help dialog in and out, and leads from it to the tutorial or the web help.
 */
#include "Classes/view/hub/UIHelp.h"

#include "Classes/logic/model/Game.h"
#include "Classes/logic/services/WebViewHelper.h"
#include "Classes/view/tutorial/UINewbieWizard.h"

void UIHelp::onLocalize() {
    addTextsToLocalizeList(get("ImageView_Back"));
}

bool UIHelp::doInit() {
    onClick("ImageView_Back/Button_NewbieGuide", &UIHelp::onBtnNewbieGuide);
    return true;
}

void UIHelp::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    popUp(Preset::FadeIn);
}

void UIHelp::onBtnClose(Ref*) {
    playActionByID(*this, Preset::FadeOut);
}

void UIHelp::onBtnNewbieGuide() {
    // The parent screen makes the switch, not this dialog; without a parent the tap does nothing.
    if (UIBase* screen = getParentScreen())
        screen->switchTo(UINewbieWizard::create(), Transition::MoveInFromBottom, History::Push);
}

void UIHelp::onBtnFullHelp() {
    WebViewHelper::openURL(Game::getInstance().helpUrl);
}
