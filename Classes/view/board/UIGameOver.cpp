/*
 * Chooses the dialog for a won, lost or drawn match and adds the stars or the turning light. Both
 * createResultDialog overloads go through one template, which hands the dialog its copy of the
 * match.
 */
#include "Classes/view/board/UIGameOver.h"

#include "engine/effects/ParticleSystem.h"

namespace {

constexpr float kLightTurnTime = 20;
constexpr float kFullTurn = 360;

// The two kinds of match may have different status enums, so Draw is looked up in the type that
// getStatus returns.
template <typename Match>
RefPtr<UIGameOverBase> createDialogFor(const Match& match) {
    const auto status = match.getStatus();
    RefPtr<UIGameOverBase> dialog;
    if (isWin(status))
        dialog = UIGameWin::create();
    else if (isLoss(status))
        dialog = UIGameLoss::create();
    else if (status == decltype(status)::Draw)
        dialog = UIGameTie::create();
    if (dialog)
        dialog->setMatch(match);
    return dialog;
}

} // namespace

bool UIGameWin::doInit() {
    UIGameOverBase::doInit();
    // If the effect can't be created, the dialog opens without stars.
    if (const auto stars = engine::ParticleSystem::create("Cubehall/particles/gamewin.plist")) {
        stars->setBlendMode(engine::BlendMode::Additive);
        get("ImageView_Back/Panel_Stars").addChild(stars);
    }
    return true;
}

bool UIGameTie::doInit() {
    UIGameOverBase::doInit();
    get("ImageView_Back/ImageView_Light").runAction(repeatForever(engine::rotateBy(kLightTurnTime, kFullTurn)));
    return true;
}

RefPtr<UIGameOverBase> createResultDialog(const GameMatch& match) {
    return createDialogFor(match);
}

RefPtr<UIGameOverBase> createResultDialog(const LiveGameMatch& match) {
    return createDialogFor(match);
}
