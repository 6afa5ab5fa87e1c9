/*
 * Sends the player to the update, and folds the prompt away only if it is optional.
 */
#include "Classes/view/hub/UIUpdateVersion.h"

#include "Classes/logic/controller/LogicMan.h"

UIUpdateVersion::UIUpdateVersion(bool force, std::function<void()> closeCallback)
    : UIScreen(localize("update.message"), force ? MsgBoxType::Ok : MsgBoxType::OkCancel), m_isForce(force),
      m_closeCallback(std::move(closeCallback)) {
    setTag(kTag);
}

void UIUpdateVersion::onBtnUpdate(Ref* sender) {
    if (m_isClosing)
        return;
    LogicMan::getInstance().updateGameVersion();
    onBtnCancel(sender);
}

void UIUpdateVersion::onBtnCancel(Ref*) {
    // The exchange lets only the first call start the closing, so the callback is not handed over
    // twice.
    if (!m_isForce && !std::exchange(m_isClosing, true))
        playActionByID(*this, Preset::FoldAway, m_closeCallback);
}
