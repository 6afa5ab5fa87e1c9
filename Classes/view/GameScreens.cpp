/*
 * Puts the game's main screens and dialogs on display. Start, login and hub each replace the
 * running scene, while the shop is opened from the screen that asks for it and pushed onto the
 * history. Prompts go over the root panel, at most one per tag, and their result tells the caller
 * whether the dialog appeared.
 */
#include "Classes/view/GameScreens.h"

#include "Classes/view/account/UILoginBg.h"
#include "Classes/view/account/UILoginMode.h"
#include "Classes/view/base/UILoading.h"
#include "Classes/view/hub/UICubehall.h"
#include "Classes/view/hub/UIUpdateVersion.h"
#include "Classes/view/live/UILiveChallenge.h"
#include "Classes/view/shop/UIShop.h"
#include "engine/app/Director.h"
#include "engine/layout/TreeBuilder.h"
#include "engine/render/TextureCache.h"
#include "engine/text/SystemFonts.h"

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

/// Shows the dialog that `makeDialog` makes over the root screen, unless one with its tag is open there.
template <typename MakeDialog>
Screens::Prompt showOnce(UIBase* root, int tag, MakeDialog makeDialog) {
    if (!root)
        return Screens::Prompt::NoRootScreen;
    if (root->getChildByTag(tag))
        return Screens::Prompt::AlreadyOpen;
    // The dialog is made only after both checks, so an early return builds nothing and leaves
    // whatever the maker captured untouched.
    root->showDialog(makeDialog());
    return Screens::Prompt::Shown;
}

} // namespace

void GameScreens::prepareStart(const qel::QELConfig& config) {
    // The login background depends on the configuration, while the other pictures come from the
    // hub's layout file, so both screens are covered before either is needed.
    std::vector<std::string> pictures{UILoginBg::pictureFor(config)};
    std::ranges::copy(engine::layout::picturesOf(UICubehall::kLayoutFile), std::back_inserter(pictures));
    engine::TextureCache::getInstance().prefetch(pictures);
    engine::prefetchSystemFonts();
}

void GameScreens::showStart(const std::string& caption) {
    const auto scene = createLoginScene();
    Director::getInstance().replaceScene(scene);
    // The caption can be set only if an indicator was actually returned.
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

// `onClose` moves into the dialog only when one is made. With any result but Shown it is dropped
// without being called, so a caller that waits for it must check the result.
Screens::Prompt GameScreens::offerUpdate(std::function<void()> onClose) {
    return showOnce(getRootPanel(), UIUpdateVersion::kTag,
                    [&] { return UIUpdateVersion::create(/*force=*/false, std::move(onClose)); });
}

// Unlike an offer, this must also work before there is a root panel, so it falls back to the
// running scene. The tag check keeps repeated calls from stacking dialogs.
void GameScreens::forceUpdate() {
    Node* host = getRootPanel();
    if (!host)
        host = Director::getInstance().getRunningScene();
    if (host && !host->getChildByTag(UIUpdateVersion::kTag))
        host->addChild(UIUpdateVersion::create(/*force=*/true));
}

Screens::Prompt GameScreens::showChallenge(const LiveMatchChallenge& challenge) {
    return showOnce(getRootPanel(), UILiveChallenge::kTag, [&] { return UILiveChallenge::create(challenge); });
}

// False as well when there is no root panel or no challenge dialog on it.
bool GameScreens::isShowingChallengeFrom(int64_t opponentId) const {
    const UIBase* root = getRootPanel();
    const auto* dialog = root ? root->findDialog<UILiveChallenge>() : nullptr;
    return dialog && dialog->getChallenge().challenger.id == opponentId;
}
