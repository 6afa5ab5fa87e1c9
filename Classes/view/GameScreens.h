/*
 * Declares the screens and dialogs that the game adds to the common ones, as overrides that the
 * logic calls.
 */
#pragma once

#include "Classes/view/base/CommonScreens.h"

/// Opens the screens that the logic asks for.
class GameScreens final : public CommonScreens {
public:
    void prepareStart(const qel::QELConfig& config) override;
    void showStart(const std::string& caption) override;
    void showLogin() override;
    void showHub() override;
    void showShop(UIBase& from, qel::ShopMan& shop, ShopTab tab, engine::Transition transition) override;

    // `onClose` is kept only if the result is Shown; otherwise it is discarded uncalled.
    Prompt offerUpdate(std::function<void()> onClose) override;
    void forceUpdate() override;

    Prompt showChallenge(const LiveMatchChallenge& challenge) override;
    bool isShowingChallengeFrom(int64_t opponentId) const override;
};
