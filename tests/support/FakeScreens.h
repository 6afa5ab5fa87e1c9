/*
 * Stands in for the real screens and records what the logic asks of them, so that a test can read
 * it back. Screens, dialogs and toasts pile up in order, while the busy caption and the challenge
 * hold only the current state.
 */
#pragma once

#include "Classes/logic/Screens.h"
#include "tests/support/SandboxTest.h"

namespace test {

/// Notes what the logic asks of the screens.
class FakeScreens : public Screens {
public:
    Lines scenes;
    Lines dialogs;
    Lines toasts;
    std::string busy; ///< The indicator's caption; empty while there is none.
    // Empty until an update has been offered; a test calls it to close that prompt.
    std::function<void()> closeUpdatePrompt;
    std::optional<LiveMatchChallenge> challenge;

    void showStart(const std::string&) override { scenes.emplace_back("start"); }
    void showLogin() override { scenes.emplace_back("login"); }
    void showHub() override { scenes.emplace_back("hub"); }
    void showShop(UIBase&, qel::ShopMan&, ShopTab, engine::Transition) override { scenes.emplace_back("shop"); }

    void showBusy(const std::string& caption, float) override { busy = caption; }
    // Recorded just like showBusy, so a test cannot tell the two apart.
    void showBusyUnseen(const std::string& caption, float) override { busy = caption; }
    void stopBusy() override { busy.clear(); }
    void showToast(const std::string& text) override { toasts.push_back(text); }

    Prompt offerUpdate(std::function<void()> onClose) override {
        dialogs.emplace_back("update");
        closeUpdatePrompt = std::move(onClose);
        return Prompt::Shown;
    }
    void forceUpdate() override { dialogs.emplace_back("forced update"); }

    Prompt showChallenge(const LiveMatchChallenge& next) override {
        // The first challenge stays until a test resets it; later ones are turned away without
        // being noted.
        if (challenge)
            return Prompt::AlreadyOpen;
        challenge = next;
        return Prompt::Shown;
    }
    bool isShowingChallengeFrom(int64_t opponentId) const override {
        return challenge && challenge->challenger.id == opponentId;
    }

    UIBase* getRootPanel() const override { return nullptr; }
};

} // namespace test
