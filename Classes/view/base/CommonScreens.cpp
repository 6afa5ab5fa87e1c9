/*
 * Forwards the logic's busy and toast calls to UILoading and to the root screen, which is looked
 * up by its tag in the running scene.
 */
#include "Classes/view/base/CommonScreens.h"

#include "Classes/view/base/UILoading.h"
#include "engine/app/Director.h"

void CommonScreens::showBusy(const std::string& caption, float timeout) {
    if (UILoading* indicator = UILoading::show(nullptr)) {
        indicator->setLabel(caption);
        indicator->setTimeout(timeout);
    }
}

void CommonScreens::showBusyUnseen(const std::string& caption, float timeout) {
    showBusy(caption, timeout);
    // showBusy may have put up no indicator, and getCurrent is dereferenced here.
    if (UILoading::isShowing())
        UILoading::getCurrent()->setShowEnabled(false);
}

void CommonScreens::stopBusy() {
    UIBase::stopIndicator();
}

void CommonScreens::showToast(const std::string& text) {
    if (UIBase* root = getRootPanel())
        root->showHints(text);
}

UIBase* CommonScreens::getRootPanel() const {
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // Null without a running scene, or when the tagged child is missing or no UIBase; showToast
    // then drops its text.
    return scene ? dynamic_cast<UIBase*>(scene->getChildByTag(UIBase::kScreenTag)) : nullptr;
}
