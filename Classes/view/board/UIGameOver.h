#pragma once

#include "Classes/view/board/UIGameOverBase.h"

/// The result of a match that the player has won, under a shower of stars.
class UIGameWin : public UIScreen<UIGameWin, UIGameOverBase> {
public:
    UIGameWin() : UIScreen("Cubehall/GameWin.csb", "audio/win.mp3", {Side::Mine}) {}

private:
    bool doInit() override;
};

/// The result of a match that the player has lost.
class UIGameLoss : public UIScreen<UIGameLoss, UIGameOverBase> {
public:
    UIGameLoss() : UIScreen("Cubehall/GameLoss.csb", "audio/lose.mp3", {Side::Opponent}) {}
};

/// The result of a drawn match, before a turning light.
class UIGameTie : public UIScreen<UIGameTie, UIGameOverBase> {
public:
    UIGameTie() : UIScreen("Cubehall/GameTie.csb", "audio/tie.mp3", {Side::Mine, Side::Opponent}) {}

private:
    bool doInit() override;
};

/// The dialog for a match's status, ready to be shown; null unless the match is won, lost or drawn.
[[nodiscard]] RefPtr<UIGameOverBase> createResultDialog(const GameMatch& match);
[[nodiscard]] RefPtr<UIGameOverBase> createResultDialog(const LiveGameMatch& match);
