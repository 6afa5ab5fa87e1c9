#include "Classes/view/GameScreens.h"

#include "Classes/view/account/UILoginBg.h"
#include "Classes/view/account/UILoginMode.h"
#include "Classes/view/base/UILoading.h"
#include "Classes/view/hub/UICubehall.h"
#include "Classes/view/hub/UIUpdateVersion.h"
#include "Classes/view/live/UILiveChallenge.h"
#include "Classes/view/shop/UIShop.h"
#include "engine/app/Director.h"

using engine::Director;
using engine::Scene;

namespace {

void flipTo(RefPtr<Scene> scene) {
    constexpr float kFlipSeconds = 0.5f;
    Director::getInstance().replaceScene(std::move(scene), Transition::FlipLeftOver, kFlipSeconds);
}

RefPtr<Scene> createLoginScene() {
    auto scene = Scene::create();
    scene->addChild(UILoginBg::create());
    return scene;
}

} // namespace

void GameScreens::showStart(const std::string& caption) {
    const auto scene = createLoginScene();
    Director::getInstance().replaceScene(scene);
    if (UILoading* indicator = UILoading::show(scene))
        indicator->setLabel(caption);
}

void GameScreens::showLogin() {
    const auto scene = createLoginScene();
    scene->addChild(UILoginMode::create());
    flipTo(scene);
}

void GameScreens::showHub() {
    flipTo(UICubehall::startScene());
}

void GameScreens::showShop(UIBase& from, qel::ShopMan& shop, ShopTab tab, Transition transition) {
    from.switchTo(UIShop::create(&shop, tab), transition, History::Push);
}

Screens::Prompt GameScreens::offerUpdate(std::function<void()> onClose) {
    UIBase* root = getRootPanel();
    if (!root)
        return Prompt::NoRootScreen;
    if (root->getChildByTag(UIUpdateVersion::kTag))
        return Prompt::AlreadyOpen;
    root->showDialog(UIUpdateVersion::create(/*force=*/false, std::move(onClose)));
    return Prompt::Shown;
}

void GameScreens::forceUpdate() {
    Node* host = getRootPanel();
    if (!host)
        host = Director::getInstance().getRunningScene();
    if (host && !host->getChildByTag(UIUpdateVersion::kTag))
        host->addChild(UIUpdateVersion::create(/*force=*/true));
}

Screens::Prompt GameScreens::showChallenge(const LiveMatchChallenge& challenge) {
    UIBase* root = getRootPanel();
    if (!root)
        return Prompt::NoRootScreen;
    if (root->getChildByTag(UILiveChallenge::kTag))
        return Prompt::AlreadyOpen;
    root->showDialog(UILiveChallenge::create(challenge));
    return Prompt::Shown;
}

bool GameScreens::isShowingChallengeFrom(int64_t opponentId) const {
    const UIBase* root = getRootPanel();
    const auto* dialog = root ? root->findDialog<UILiveChallenge>() : nullptr;
    return dialog && dialog->getChallenge().challenger.id == opponentId;
}
