#include "Classes/view/account/UILoginBg.h"

#include "Classes/logic/app/AppId.h"
#include "engine/app/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/platform/ads/AdLogicMan.h"

UILoginBg::UILoginBg() {
    const bool isMainApp = qel::QELConfigMan::getConfig().appId == AppId::kTumblevex;
    const auto picture =
        engine::Sprite::create(isMainApp ? "Cubehall/Launcher/Loading5.jpg" : "Cubehall/Launcher/Loading5_cn.jpg");
    if (!picture)
        return;
    picture->setPosition(engine::Director::getInstance().getWinSize().center());
    addChild(picture);
}

void UILoginBg::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    qel::AdLogicMan::getInstance().onEnterPlaying();
}

void UILoginBg::onExit() {
    Node::onExit();
    qel::AdLogicMan::getInstance().onExitPlaying();
}
