#pragma once

#include "Classes/logic/model/Duel.h"
#include "engine/scene/Transition.h"

#include <functional>
#include <string>

class UIBase;

namespace qel {
class ShopMan;
struct QELConfig;
} // namespace qel

/// The shop's tabs, numbered like the type of their products.
enum class ShopTab { Diamonds = 0, Gold = 2 };

/// A friend's invitation to a live match.
struct LiveMatchChallenge {
    Opponent challenger;
    int bet = 0; ///< As chosen, before the entry fee.
};

/// The screens that the logic opens by itself. The view implements this; texts arrive localized.
class Screens {
public:
    enum class Prompt { Shown, AlreadyOpen, NoRootScreen };

    /// The implementation must stay alive for as long as the game runs.
    static void install(Screens& screens);
    static Screens& getInstance();

    virtual ~Screens() = default;

    /// Starts readying, on other threads, the pictures and fonts that the first scene and the hub open with, while the
    /// services of this configuration start.
    virtual void prepareStart(const qel::QELConfig& /*config*/) {}
    /// Runs the first scene: the login background, under a busy indicator with this caption and no time-out.
    virtual void showStart(const std::string& caption) = 0;
    /// Flips to a new scene with the choice of logins.
    virtual void showLogin() = 0;
    /// Replaces the running scene with the main hub.
    virtual void showHub() = 0;
    /// Switches to that shop, putting `from` on the Back history.
    virtual void showShop(UIBase& from, qel::ShopMan& shop, ShopTab tab, engine::Transition transition) = 0;

    /// Puts the busy indicator on the running scene, with a white caption, for at most that many seconds.
    virtual void showBusy(const std::string& caption, float timeout) = 0;
    /// The same, but the indicator only blocks input and never appears.
    virtual void showBusyUnseen(const std::string& caption, float timeout) = 0;
    /// Stops the busy indicator if there is one.
    virtual void stopBusy() = 0;
    /// Shows a toast on the root screen if there is one.
    virtual void showToast(const std::string& text) = 0;

    /// Opens the optional update prompt on the root screen. `onClose`, which may be empty, runs when it has closed.
    virtual Prompt offerUpdate(std::function<void()> onClose) = 0;
    /// Opens the prompt that never closes, on the root screen or else on the running scene, unless one is open there.
    virtual void forceUpdate() = 0;

    /// Opens the challenge dialog on the root screen.
    virtual Prompt showChallenge(const LiveMatchChallenge& challenge) = 0;
    virtual bool isShowingChallengeFrom(int64_t opponentId) const = 0;

    /// The screen that fills the running scene, or null.
    virtual UIBase* getRootPanel() const = 0;
};
