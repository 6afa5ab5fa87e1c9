#include "Classes/view/account/UILoginBg.h"

#include "Classes/logic/app/AppId.h"
#include "engine/app/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/platform/ads/AdLogicMan.h"

std::string UILoginBg::pictureFor(const qel::QELConfig& config) {
    return config.appId == AppId::kTumblevex ? "Cubehall/Launcher/Loading5.jpg" : "Cubehall/Launcher/Loading5_cn.jpg";
}

UILoginBg::UILoginBg() {
    const auto picture = engine::Sprite::create(pictureFor(qel::QELConfigMan::getConfig()));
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
